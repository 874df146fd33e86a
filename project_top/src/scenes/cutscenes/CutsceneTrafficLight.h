#pragma once
// System 1: the fighter waits at a red light while a flying saucer hums
// across from left to right, then flies on when the light changes.
#include "Cutscene.h"
#include "SoundChannel.h"

class Sprite;

class CutsceneTrafficLight : public Cutscene {
public:
    CutsceneTrafficLight();
    ~CutsceneTrafficLight() override;

    void process() override;
    // Silences the hum. The retimed light stays as it is: the chain is shared
    // with the catalogue, and the next visit writes the same timing anyway.
    void onQuit() override;

    // A child of the scene.
    Sprite* saucer;
    SoundChannel humChannel;
};
