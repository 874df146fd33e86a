#pragma once
// The files of the data set's sound and music, under the paths the loader asks for.
#include <string>
#include <vector>

#include "Signal.h"

// How loud each kind of sound plays, as the RMS of its body in dBFS (see bodyRms). The game
// plays effects at full volume and mixes them by adding, so these levels are the mix: big events
// above the steady gunfire, small interface ticks below it. The peak ceiling still applies, so
// an explosion whose noise already peaks at the ceiling sits a little under its aim.
namespace loudness {
constexpr float TICK = -27.0f;    // clicks
constexpr float BLEEP = -24.0f;   // interface bleeps and pops
constexpr float SHOT = -23.0f;    // shots and the small sounds heard many times a second
constexpr float VOICE = -20.0f;   // chicken calls, splats, engines
constexpr float JINGLE = -19.0f;  // jingles and the cutscenes' street sounds
constexpr float EVENT = -17.0f;   // rare big moments: a boss's call, the shell cracking, a missile
constexpr float BLAST = -12.0f;   // explosions: as loud as the ceiling allows
constexpr float MUSIC = -20.0f;
}  // namespace loudness

struct SoundFile {
    std::string path;  // below the data root, e.g. "sfx/qro/laser.ogg"
    int channels;      // 1 for effects, 2 (interleaved) for music
    bool loops;        // the end must join the start without a step
    float loudness;    // body RMS to aim for, dBFS
    Signal (*make)();
};

const std::vector<SoundFile>& soundSet();
