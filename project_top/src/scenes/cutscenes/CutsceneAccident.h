#pragma once
// System 7: as the fighter races up, a flying saucer skids to a halt across
// its path, honks, and speeds away.
#include "Cutscene.h"
#include "SoundChannel.h"

class Sprite;

class CutsceneAccident : public Cutscene {
public:
    CutsceneAccident();
    ~CutsceneAccident() override;

    void process() override;
    // Silences the hum, then fades the music.
    void onQuit() override;

    // A child of the scene.
    Sprite* saucer;
    // Pixels per frame to the right.
    double saucerSpeed;
    SoundChannel humChannel;
};
