#pragma once
// The files of the data set's sound and music, under the paths the loader asks for.
#include <string>
#include <vector>

#include "Signal.h"

struct SoundFile {
    std::string path;  // below the data root, e.g. "sfx/qro/laser.ogg"
    int channels;      // 1 for effects, 2 (interleaved) for music
    bool loops;        // the end must join the start without a step
    Signal (*make)();
};

const std::vector<SoundFile>& soundSet();
