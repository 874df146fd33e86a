/*
 * Moves a point along a queue of Bezier moves and timed waits, one step per update() call.
 * startWaypoint() takes the head of the queue, copies it into the navigator and works out tStep;
 * update() then advances t from 0 to 1. When a waypoint ends and the queue is empty, onArrive()
 * lets the subclass queue more. Moves may blend in a horizontal sway shared by all navigators.
 */
#include "Navigator.h"

#include <cmath>

#include "AssertText.h"
#include "Jov.h"
#include "NavigatorScript.h"
#include "PingPongCounter.h"

PingPongCounter* Navigator::pFormationSway = nullptr;

namespace {

constexpr double AUTO_HANDLE_LENGTH = 125.0;
// A move without constant speed crosses this many pixels' worth of t per speed unit.
constexpr double FIXED_SPAN = 640.0;

double length(double x, double y) { return std::sqrt(x * x + y * y); }

NavPoint lerp(const NavPoint& a, const NavPoint& b, double t) {
    return NavPoint{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

}  // namespace

Navigator::Navigator() = default;

Navigator::~Navigator() = default;

// The shared counter must be set before a move flagged for sway is flown.
double Navigator::swayOffset() const {
    JOV_ASSERT_TEXT(pFormationSway != nullptr, "pFormationSway!=NULL");
    return pFormationSway->value;
}

void Navigator::reset(double x, double y) {
    end = NavPoint{x, y};
    endHandle = NavPoint{};
    velocity = NavPoint{};
    start = position = end;
    startHandle = endHandle;
    // A t of 1 means idle, so the next update() takes up whatever has been queued since. The
    // zeroed end handle makes a following automatic start handle zero too.
    t = 1.0;
    waypoints.deleteChildren();
}

void Navigator::stop() { reset(position.x, position.y); }

void Navigator::addMove(double x, double y, double startHandleX, double startHandleY, double endHandleX,
                        double endHandleY, int flags) {
    auto* move = new NavigatorScript();
    move->kind = NavigatorScript::KIND_MOVE;
    move->formationFlags = flags;
    move->startHandleX = startHandleX;
    move->startHandleY = startHandleY;
    move->endHandleX = endHandleX;
    move->endHandleY = endHandleY;
    move->targetX = x;
    move->targetY = y;
    // A handle is automatic only if both its coordinates are AUTO_HANDLE. It is resolved when the
    // move starts, because the starting position is not known yet.
    move->autoStartHandle = startHandleX == AUTO_HANDLE && startHandleY == AUTO_HANDLE;
    move->autoEndHandle = endHandleX == AUTO_HANDLE && endHandleY == AUTO_HANDLE;
    waypoints.addTail(move);
}

void Navigator::addWait(double seconds) {
    auto* wait = new NavigatorScript();
    wait->duration = seconds;
    waypoints.addTail(wait);
}

void Navigator::onArrive() {}

// Evaluates a cubic Bezier curve by repeated interpolation. The end handle is subtracted, so it
// points along the direction of travel. From (0, 0) to (300, 0) with both handles (100, 0), the
// control points lie at 100 and 200, and the halfway point is (150, 0).
NavPoint Navigator::getBezierPoint(double at) const {
    const NavPoint p1{start.x + startHandle.x, start.y + startHandle.y};
    const NavPoint p2{end.x - endHandle.x, end.y - endHandle.y};
    const NavPoint a = lerp(start, p1, at);
    const NavPoint b = lerp(p1, p2, at);
    const NavPoint c = lerp(p2, end, at);
    return lerp(lerp(a, b, at), lerp(b, c, at), at);
}

void Navigator::startWaypoint() {
    auto* next = static_cast<NavigatorScript*>(waypoints.head);
    t = 0.0;
    kind = next->kind;
    formationFlags = next->formationFlags;
    if (kind == NavigatorScript::KIND_MOVE) {
        if (next->autoStartHandle) {
            // Continues in the direction the last move ended, avoiding a kink; this must be read
            // before endHandle is overwritten below.
            next->startHandleX = endHandle.x;
            next->startHandleY = endHandle.y;
        }
        if (next->autoEndHandle) {
            const double a = std::atan2(next->targetY - position.y, next->targetX - position.x);
            // Arrives along the straight line from here to the target, with a handle 125 pixels
            // long.
            next->endHandleX = AUTO_HANDLE_LENGTH * std::cos(a);
            next->endHandleY = AUTO_HANDLE_LENGTH * std::sin(a);
        }
        start = position;
        startHandle = NavPoint{next->startHandleX, next->startHandleY};
        endHandle = NavPoint{next->endHandleX, next->endHandleY};
        end = NavPoint{next->targetX, next->targetY};
        const NavPoint p1{start.x + startHandle.x, start.y + startHandle.y};
        const NavPoint p2{end.x - endHandle.x, end.y - endHandle.y};
        const double polygon =
            length(startHandle.x, startHandle.y) + length(p2.x - p1.x, p2.y - p1.y) + length(endHandle.x, endHandle.y);
        if (constantSpeed) {
            // The control polygon is at least as long as the curve, so the average speed never
            // exceeds the one set. Speed 10 over 500 pixels takes 50 steps; a polygon under a
            // pixel finishes in one, avoiding a division by almost zero.
            tStep = polygon < 1.0 ? 1.0 : speed / polygon;
        } else {
            // The duration ignores distance: speed 10 takes 64 steps, however far the target is.
            tStep = speed / FIXED_SPAN;
        }
    } else {
        // A wait of 2 seconds with a period of 0.01 steps by 0.005, which is 200 updates.
        tStep = next->duration > 0.0 ? theJov->timer.period / next->duration : 1.0;
    }
    next->deleteMe();
    arrived = false;
}

void Navigator::update() {
    if (t >= 1.0) {
        if (waypoints.head == nullptr) {
            // Holding a formation slot: the point keeps swaying around end. Returning here also
            // keeps onArrive() from being called again while idle.
            if (formationFlags & SWAY_IN) {
                position = end;
                position.x += swayOffset();
            }
            return;
        }
        startWaypoint();
    }
    if (t < 1.0) {
        t += tStep;
        if (kind == NavigatorScript::KIND_MOVE) {
            const NavPoint previous = position;
            position = getBezierPoint(t);
            if (formationFlags & SWAY_IN) {
                // The sway grows with t, so the move meets the swaying slot without a jump;
                // SWAY_OUT fades it the other way. SWAY_IN wins if both are set.
                position.x += swayOffset() * t;
            } else if (formationFlags & SWAY_OUT) {
                position.x += swayOffset() * (1.0 - t);
            }
            velocity = NavPoint{position.x - previous.x, position.y - previous.y};
        }
    }
    if (t >= 1.0) {
        if (kind == NavigatorScript::KIND_MOVE) {
            // The last step can carry t past 1, so the position is set to the exact end.
            position = end;
            if (formationFlags & SWAY_IN) position.x += swayOffset();
        }
        if (waypoints.head == nullptr) {
            arrived = true;
            // Called last, since the override may queue moves or change state. Waypoints followed
            // by another do not trigger it.
            onArrive();
        }
    }
}
