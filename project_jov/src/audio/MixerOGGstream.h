#pragma once
#include "MixerOGG.h"

// Music: decoded one chunk at a time into a fixed buffer while its single channel plays.
// The memory file must outlive the source.
class MixerOGGstream : public MixerOGG {
public:
    MixerOGGstream(MemoryFile* file, bool bLoop, int maxPlaybacks);
    // Over bytes the caller keeps (for as long as the source lives, when streaming).
    MixerOGGstream(const unsigned char* data, size_t size, bool bLoop, int maxPlaybacks);
    ~MixerOGGstream() override;

    bool refill(int& playCursor, int& playMax) override;
    void rewind() override;

    static const int BUFFER_FLOATS = 65536;
};
