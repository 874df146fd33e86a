#pragma once
// A piece of music: its compressed file stays in memory and is decoded while it plays,
// on at most one music voice of the mixer at a time. The audio device's music
// operations are its only callers.
#include <cstdint>

#include "JString.h"
#include "JovBase.h"
#include "MemoryFile.h"

class MixerOGGstream;

class SoundStream : public JovBase {
public:
    // Reads the file, even when sound is muted.
    SoundStream(const JString& fileName, bool bLoop);
    // Removes its voice from the mixer before its source goes.
    ~SoundStream() override;

    // Nothing while its voice plays; otherwise starts from the beginning at full volume.
    void play();
    void stop();
    bool isPlaying() const;
    void setVolume(float volume, double rampTime);

    MemoryFile file;
    MixerOGGstream* pSource = nullptr;
    int32_t channelId = -1;
};
