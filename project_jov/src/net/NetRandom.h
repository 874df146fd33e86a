#pragma once
// The random generator that the server and every client share: MT19937,
// seeded alike on every side by one remote call, and drawn from only inside
// code that runs on every side, so that all sides draw the same numbers.
#include <cstdint>

class NetRandom {
public:
    static constexpr int N = 624;

    NetRandom() = default;

    void seed(std::uint32_t s);
    // 0 for n 0 (nothing drawn), else a draw modulo n. Only inside a call
    // that runs on the server and the clients alike.
    std::uint32_t getI(std::uint32_t n);
    // 0 for f 0 (nothing drawn), else a draw scaled into [0, f).
    float getF(float f);
    // A raw draw scaled into [0, f), or (f, 0] for a negative f.
    static float scaleToRange(std::uint32_t raw, float f);

    std::uint32_t mt[N];
    // N: regenerate before the next draw; N + 1: never seeded.
    std::int32_t mti = N + 1;

private:
    std::uint32_t nextRaw();
};
