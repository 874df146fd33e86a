/*
 * Chooses a writer by device format, then clamps, scales and truncates each float toward zero
 * before storing it as one or two bytes. Signed formats centre on 0, unsigned ones on 128 or
 * 32768.
 */
#include "MixerFormat.h"

#include <cstdint>

namespace {

// A damaged stream may decode to infinities or NaN; NaN becomes silence.
inline float clampSample(float& v) {
    // Infinities are caught by the first two tests; NaN fails both and is the only value unequal
    // to itself. This must precede the integer casts, which are undefined for such values.
    if (v > 1.0f)
        v = 1.0f;
    else if (v < -1.0f)
        v = -1.0f;
    else if (!(v == v))
        v = 0.0f;
    return v;
}

// Stores one 16-bit value in the byte order asked for, whatever the host's order.
inline void put16(Uint8* out, int value, bool bigEndian) {
    // The conversion wraps modulo 65536 and so keeps the two's complement bits: -32760 becomes
    // 0x8008, stored as 08 80 in little-endian order.
    uint16_t u = static_cast<uint16_t>(value);
    out[bigEndian ? 1 : 0] = static_cast<Uint8>(u & 0xFF);
    out[bigEndian ? 0 : 1] = static_cast<Uint8>(u >> 8);
}

template <bool BigEndian>
void writeSigned16(float* mix, int n, Uint8* out) {
    for (int i = 0; i < n; ++i)
        put16(out + 2 * i, static_cast<int>(static_cast<double>(clampSample(mix[i])) * 32760.0), BigEndian);
}

template <bool BigEndian>
void writeUnsigned16(float* mix, int n, Uint8* out) {
    // The offset maps -1, 0 and 1 to 8, 32768 and 65528.
    for (int i = 0; i < n; ++i)
        put16(out + 2 * i, static_cast<int>(static_cast<double>(clampSample(mix[i])) * 32760.0 + 32768.0), BigEndian);
}

}  // namespace

bool writeMixToDevice(float* mix, int numSamples, Uint16 format, Uint8* out) {
    switch (format) {
        case AUDIO_U8:
            // Results run from 3 to 253, with silence at 128.
            for (int i = 0; i < numSamples; ++i)
                out[i] = static_cast<Uint8>(static_cast<int>(static_cast<double>(clampSample(mix[i])) * 125.0 + 128.0));
            return true;
        case AUDIO_S8:
            for (int i = 0; i < numSamples; ++i)
                out[i] = static_cast<Uint8>(
                    static_cast<Sint8>(static_cast<int>(static_cast<double>(clampSample(mix[i])) * 125.0)));
            return true;
        case AUDIO_S16LSB: writeSigned16<false>(mix, numSamples, out); return true;
        case AUDIO_S16MSB: writeSigned16<true>(mix, numSamples, out); return true;
        case AUDIO_U16LSB: writeUnsigned16<false>(mix, numSamples, out); return true;
        case AUDIO_U16MSB: writeUnsigned16<true>(mix, numSamples, out); return true;
        default: return false;
    }
}
