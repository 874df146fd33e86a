// The probe program of the clock test, run with a faked wall clock: it
// starts the engine's tick counter and prints "<ticks> <wall seconds>", then
// twice waits until the wall clock has stepped by half an hour or more,
// either way (at most a minute of real time each), and prints the same line
// again.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "Platform.h"

namespace {

std::time_t printReading() {
    const std::time_t wall = std::time(nullptr);
    std::printf("%lu %lld\n", static_cast<unsigned long>(getTicksMs()), static_cast<long long>(wall));
    std::fflush(stdout);
    return wall;
}

}  // namespace

int main() {
    startTicks();
    std::time_t last = printReading();
    for (int step = 0; step < 2; ++step) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (std::abs(std::time(nullptr) - last) < 1800 && std::chrono::steady_clock::now() < giveUp) {
            usleep(10 * 1000);
        }
        last = printReading();
    }
    return 0;
}
