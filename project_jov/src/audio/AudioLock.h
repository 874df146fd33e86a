#pragma once
// Holds SDL's audio lock for a scope: the audio thread's callback takes it
// for each buffer it mixes, so the voices stand still meanwhile. Without an
// open device SDL makes it a no-op.
#include <SDL_audio.h>

struct AudioLock {
    AudioLock() { SDL_LockAudio(); }
    ~AudioLock() { SDL_UnlockAudio(); }
    AudioLock(const AudioLock&) = delete;
    AudioLock& operator=(const AudioLock&) = delete;
};
