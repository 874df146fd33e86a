#pragma once
// Follows a first-in, first-out queue of waypoints, cubic Bezier moves and
// timed waits, one step per update. Its owner calls update once per frame,
// follows position, and hears through onArrive (or by polling arrived) when
// the queue has run out. Enemies and scripted ships fly by it.
#include "JovListOwner.h"

class PingPongCounter;

struct NavPoint {
    double x = 0.0;
    double y = 0.0;
};

class Navigator {
public:
    // A handle with both coordinates at this value is placed when the move
    // starts: a start handle continues the previous move's arrival, an end
    // handle points 125 pixels along the straight line to the target.
    static constexpr double AUTO_HANDLE = -32768.0;
    // formationFlags bits.
    enum { SWAY_IN = 1, SWAY_OUT = 2 };

    Navigator();
    Navigator(const Navigator&) = delete;
    Navigator& operator=(const Navigator&) = delete;
    virtual ~Navigator();

    virtual void update();
    // Stands still at (x, y) with nothing pending; arrived, the speed rule
    // and the flags keep their values. onArrive is not called.
    virtual void reset(double x, double y);
    virtual void addMove(double x, double y, double startHandleX, double startHandleY, double endHandleX,
                         double endHandleY, int formationFlags);
    // Once, in the frame in which the last waypoint ends.
    virtual void onArrive();

    void addWait(double seconds);
    // De Casteljau over start, start + start handle, end - end handle, end;
    // values of t above 1 extrapolate.
    NavPoint getBezierPoint(double t) const;
    void stop();

    NavPoint position;
    // New point minus previous point in the last move frame.
    NavPoint velocity;
    NavPoint start;
    NavPoint end;
    NavPoint startHandle;
    NavPoint endHandle;
    double speed = 10.0;
    // 1 or more: nothing in progress.
    double t = 1.0;
    double tStep = 0.0;
    // Moves at speed pixels per frame along the control polygon; otherwise
    // every move takes 640 / speed frames.
    bool constantSpeed = true;
    int kind = 1;
    int formationFlags = 0;
    JovListOwner waypoints;
    bool arrived = false;

    // The formation's sway counter of the game in progress, whose value the
    // sway flags add to x; the game sets it while it runs. A sway flag with
    // none set is fatal.
    static PingPongCounter* pFormationSway;

private:
    void startWaypoint();
    double swayOffset() const;
};
