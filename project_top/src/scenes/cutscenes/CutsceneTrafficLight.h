#pragma once
// System 1: the fighter waits at a red light while a flying saucer hums
// across from left to right, then flies on when the light changes.
#include "ChainTiming.h"
#include "Cutscene.h"
#include "SoundChannel.h"

class Sprite;

class CutsceneTrafficLight : public Cutscene {
public:
    CutsceneTrafficLight();
    ~CutsceneTrafficLight() override;

    void process() override;
    // Silences the hum and puts the shared traffic-light frames back as they
    // were, so the next visit starts the same way.
    void onQuit() override;

    // A child of the scene.
    Sprite* saucer;
    SoundChannel humChannel;

private:
    ChainTiming lightTiming;
};
