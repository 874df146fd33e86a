#pragma once
#include "MixerOGG.h"

// A sound decoded whole at construction; any number of channels read it at once.
// It keeps no reference to the memory file once built.
class MixerOGGstatic : public MixerOGG {
public:
    MixerOGGstatic(MemoryFile* file, bool bLoop, int maxPlaybacks);
    // Over bytes the caller keeps (for as long as the source lives, when streaming).
    MixerOGGstatic(const unsigned char* data, size_t size, bool bLoop, int maxPlaybacks);
    ~MixerOGGstatic() override;

    bool refill(int& playCursor, int& playMax) override;
};
