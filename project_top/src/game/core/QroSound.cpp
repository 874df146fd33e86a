/*
 * Plays a sound either through a channel panned by screen position or directly from the Sound at a
 * random pitch.
 */
#include "QroSound.h"

#include "CameraOffset.h"
#include "Sound.h"
#include "SoundChannel.h"

QroSound::QroSound(Sound* s) : sound(s) {}

QroSound::~QroSound() = default;

// An event at x = 400 with the camera at 80 gives 0, the centre.
float QroSound::panFor(double x, double cameraX) { return static_cast<float>(((x - cameraX) - 320.0) / 1280.0); }

void QroSound::playAt(double x) {
    SoundChannel channel(sound);
    channel.setPan(panFor(x, CameraOffset::get().x), 0.0);
    channel.play();
}

void QroSound::playRandomPitch() { sound->playRandomPitch(); }
