/*
 * Integrates drift and fade per frame; a zero weightRate leaves the weight unclamped.
 */
#include "CameraMover.h"

#include <algorithm>

void CameraMover::tick(double /*t*/, double dt) {
    position = position + velocity * float(dt);
    if (weightRate != 0.0f) weight = std::clamp(weight + weightRate * float(dt), 0.0f, 1.0f);
}
