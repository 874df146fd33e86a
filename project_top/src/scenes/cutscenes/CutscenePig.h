#pragma once
// System 2: a pig drifts onto the road; the fighter swerves round it with a
// skid, smoke and a horn.
#include "Cutscene.h"

class Sprite;

class CutscenePig : public Cutscene {
public:
    CutscenePig();
    ~CutscenePig() override;

    void process() override;

    // A child of the scene.
    Sprite* pig;
};
