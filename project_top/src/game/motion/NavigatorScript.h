#pragma once
// One queued waypoint of a Navigator: a cubic Bezier move or a timed wait.
// It has no behaviour of its own; the navigator's list owns it until the
// waypoint starts.
#include "QroBase.h"

class NavigatorScript : public QroBase {
public:
    enum { KIND_MOVE = 0, KIND_WAIT = 1 };

    NavigatorScript() = default;
    ~NavigatorScript() override = default;

    int kind = KIND_WAIT;
    int formationFlags = 0;
    double startHandleX = 0.0;
    double startHandleY = 0.0;
    double endHandleX = 0.0;
    double endHandleY = 0.0;
    double targetX = 0.0;
    double targetY = 0.0;
    // Seconds, for a wait.
    double duration = 0.0;
    bool autoStartHandle = false;
    bool autoEndHandle = false;
};
