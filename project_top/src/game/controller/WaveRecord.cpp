/*
 * Fills the table of wave titles from constant tables of string ids. A wave number is split into a
 * stage, its place in a group of ten, and a system, the group itself. System 5 takes its lines
 * from BELT and the others from titlesFor, which turns to MIDDLE_STAGES for stages 4 to 6. Ids
 * become text through theJov->language, so that object must exist before fillWaveTable runs.
 */
#include "WaveRecord.h"

#include "Jov.h"
#include "Language.h"

namespace {

using L = Language;

struct Line {
    L::StringsEnum text;
    int blink;
};
struct Titles {
    Line middle;
    Line lower;
};

// Stands for an empty line: textOf turns STRING_NULL into an empty JString without asking the
// language object.
constexpr Line NONE{L::STRING_NULL, 0};

// Stages 4 to 6, one row per group of systems.
const Titles MIDDLE_STAGES[6][3] = {
    {{{L::WAVE04, 0}, NONE}, {{L::WAVE05, 0}, NONE}, {{L::WAVE06, 0}, NONE}},
    {{{L::WAVE14, 0}, NONE}, {{L::WAVE15, 0}, {L::WAVE15B, 2}}, {{L::WAVE16, 2}, {L::WAVE16B, 0}}},
    {{{L::WAVE24, 0}, {L::WAVE24B, 0}}, {{L::WAVE25, 0}, NONE}, {{L::WAVE26, 0}, NONE}},
    {{{L::WAVE74, 0}, {L::WAVE74B, 0}}, {{L::WAVE75, 0}, NONE}, {{L::WAVE76, 0}, NONE}},
    {{{L::WAVE34, 0}, {L::WAVE34B, 2}}, {{L::WAVE35, 0}, NONE}, {{L::WAVE36, 0}, NONE}},
    {{{L::WAVE44, 2}, {L::WAVE44B, 0}}, {{L::WAVE45, 0}, NONE}, {{L::WAVE46, 0}, NONE}},
};

const Titles BELT[10] = {
    {{L::WAVE50, 0}, {L::WAVE50B, 2}},
    {{L::WAVE51, 0}, NONE},
    {{L::WAVE52, 0}, NONE},
    {{L::WAVE53, 0}, NONE},
    {{L::WAVE54, 0}, NONE},
    {{L::WAVE55, 0}, NONE},
    {{L::WAVE56, 0}, NONE},
    {{L::WAVE57, 0}, NONE},
    {{L::WAVE58, 0}, NONE},
    {{L::WAVE59, 0}, {L::WAVE59B, 0}},
};

// The row of stages 4 to 6 for a system: y mod 5 picks it, and 2 splits
// into the early systems and system 7.
int middleRow(int system) {
    switch (system % 5) {
        case 0: return 0;
        case 1: return 1;
        case 2: return system < 6 ? 2 : 3;
        case 3: return 4;
        default: return 5;
    }
}

Titles titlesFor(int stage, int system) {
    switch (stage) {
        case 0: return {{system == 0 ? L::WAVE00 : L::WAVEX0, 0}, NONE};
        case 1: return {{L::WAVEX1, 0}, NONE};
        case 2: return {{L::WAVEX2, 0}, NONE};
        case 3: return {{L::WAVEX3, 0}, {L::WAVEX3B, 2}};
        case 7: return {{L::WAVEX7, 0}, {L::WAVEX7B, 0}};
        case 8: return {{L::WAVEX8, 0}, NONE};
        case 9:
            if (system == 3) return {{L::WAVE39, 0}, {L::WAVE39B, 1}};
            if (system == 6) return {{L::WAVE69, 0}, {L::WAVE69B, 0}};
            if (system == 10) return {{L::WAVE109, 0}, {L::WAVE109B, 1}};
            return {{system % 2 == 0 ? L::WAVEX9EVEN : L::WAVEX9ODD, 0}, NONE};
        // Only stages 4 to 6 may get here: stage - 4 then runs from 0 to 2, and another stage
        // would index outside the row.
        default: return MIDDLE_STAGES[middleRow(system)][stage - 4];
    }
}

JString textOf(L::StringsEnum id) { return id == L::STRING_NULL ? JString() : JString(theJov->language->getText(id)); }

}  // namespace

void fillWaveTable(WaveRecord (&waves)[WAVE_COUNT + 1]) {
    for (int w = 1; w <= WAVE_COUNT; ++w) {
        // Wave 1 is stage 0 of system 0, wave 60 is stage 9 of system 5 and wave 110 is stage 9 of
        // system 10.
        const int stage = (w - 1) % 10;
        const int system = (w - 1) / 10;
        WaveRecord& record = waves[w];
        record.upperText = format("%s %d", theJov->language->getText(L::WAVEDEFAULT), w);
        record.scrollSpeed = -1 - stage;
        const bool belt = system == 5;
        const Titles titles = belt ? BELT[stage] : titlesFor(stage, system);
        record.middleText = textOf(titles.middle.text);
        record.middleBlink = titles.middle.blink;
        record.lowerText = textOf(titles.lower.text);
        record.lowerBlink = titles.lower.blink;
        // Outside system 5 the last stage drops back from -10 to -1: wave 10 gets -1, while wave
        // 60 keeps -10.
        if (!belt && stage == 9) record.scrollSpeed = -1;
    }
}
