#pragma once
// A sound effect played where it happens on the playfield: its pan follows
// the event's x. The sound itself belongs to the resource manager.
#include "JovBase.h"

class Sound;

class QroSound : public JovBase {
public:
    explicit QroSound(Sound* sound);
    ~QroSound() override;

    // Once, panned by the game x of the event less the camera offset; the
    // voice plays on in the mixer.
    void playAt(double x);
    // Once, centred, at a random pitch within the sound's range.
    void playRandomPitch();

    // x = 0 plays a quarter left and x = 640 a quarter right of centre; the
    // channel clamps what lies beyond full left or right.
    static float panFor(double x, double cameraX);

    Sound* sound;
};
