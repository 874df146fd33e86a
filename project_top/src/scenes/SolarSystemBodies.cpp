#include "SolarSystemBodies.h"

#include <cmath>

namespace {

// Distance from the Sun in astronomical units, Pluto first, the Sun last.
constexpr double DISTANCE[SolarSystemBodies::COUNT] = {39.5, 30.1, 19.2, 9.5, 5.2, 3.0, 1.5, 1.0, 0.67, 0.39, 0.0};

}  // namespace

SolarSystemBodies::SolarSystemBodies() {
    for (int i = 0; i < COUNT; ++i) {
        positions[i] = static_cast<int>(320.0 - (500.0 * std::log(DISTANCE[i] + 1.0) + 100.0));
    }
    // The formula would leave the Sun at 220, off the middle of the view.
    positions[SUN] = 320;
}
