#include "NetRandom.h"

#include <cmath>

#include "AssertText.h"
#include "JovNetwork.h"
#include "NetRole.h"

namespace {

constexpr int M = 397;

// Draws keep every side in step only when every side makes them.
bool drawAllowed() {
    const NetRole* const role = JovNetwork::getCurrentRole();
    return role != nullptr && role->bExecutesOnServer && role->bExecutesOnClient;
}

}  // namespace

void NetRandom::seed(std::uint32_t s) {
    mt[0] = s;
    for (int i = 1; i < N; ++i) {
        mt[i] = 1812433253u * (mt[i - 1] ^ (mt[i - 1] >> 30)) + static_cast<std::uint32_t>(i);
    }
    mti = N;
}

std::uint32_t NetRandom::nextRaw() {
    if (mti >= N) {
        if (mti == N + 1) {
            seed(5489u);
        }
        for (int k = 0; k < N; ++k) {
            const std::uint32_t y = (mt[k] & 0x80000000u) | (mt[(k + 1) % N] & 0x7FFFFFFFu);
            mt[k] = mt[(k + M) % N] ^ (y >> 1) ^ ((y & 1u) != 0 ? 0x9908B0DFu : 0u);
        }
        mti = 0;
    }
    std::uint32_t y = mt[mti++];
    y ^= y >> 11;
    y ^= (y << 7) & 0x9D2C5680u;
    y ^= (y << 15) & 0xEFC60000u;
    y ^= y >> 18;
    return y;
}

std::uint32_t NetRandom::getI(std::uint32_t n) {
    JOV_ASSERT_TEXT(drawAllowed(), "THEROLE->bExecutesOnServer && THEROLE->bExecutesOnClient");
    if (n == 0) {
        return 0;
    }
    return nextRaw() % n;
}

float NetRandom::getF(float f) {
    JOV_ASSERT_TEXT(drawAllowed(), "THEROLE->bExecutesOnServer && THEROLE->bExecutesOnClient");
    if (f == 0.0f) {
        return 0.0f;
    }
    return scaleToRange(nextRaw(), f);
}

float NetRandom::scaleToRange(std::uint32_t raw, float f) {
    const double range = f;
    const float result = static_cast<float>(std::fmod(range * static_cast<double>(raw) / 4294967295.0, range));
    // The largest raw numbers land within half a float step of f, and the
    // conversion to float would round them onto f itself.
    if (std::fabs(result) >= std::fabs(f)) {
        return std::nextafter(f, 0.0f);
    }
    return result;
}
