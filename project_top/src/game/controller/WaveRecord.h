#pragma once
// The title lines and the star drift of one wave, and the table of all of
// them. The texts are copied in the language current when the table is
// filled, so a later change of language leaves a game's titles alone.
#include <cstdint>

#include "JString.h"

struct WaveRecord {
    JString upperText;
    JString middleText;
    JString lowerText;
    // Frames; 0 is steady.
    std::int32_t upperBlink = 0;
    std::int32_t middleBlink = 0;
    std::int32_t lowerBlink = 0;
    // The background's target vertical drift, pixels per frame.
    std::int32_t scrollSpeed = -1;
};

constexpr int WAVE_COUNT = 110;

// Entries 1 to WAVE_COUNT by wave number; entry 0 keeps the defaults.
void fillWaveTable(WaveRecord (&waves)[WAVE_COUNT + 1]);
