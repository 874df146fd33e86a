#pragma once
// Where the engine clock reads its milliseconds and sleeps. The program runs
// on the platform's monotonic tick counter; tests hand the time keeper a
// virtual clock so that every duration the clock and the frame pacer see is
// scripted.
#include <cstdint>

class TickSource {
public:
    virtual ~TickSource() = default;

    // Milliseconds since some fixed origin; wraps after 2^32 ms.
    virtual std::uint32_t getTicksMs() = 0;
    virtual void delayMs(std::uint32_t milliseconds) = 0;

    // The platform's millisecond counter and sleep; lives for the whole program.
    static TickSource& system();
};
