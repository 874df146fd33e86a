#pragma once
// System 3: the fighter stops at a gas pump, fills up and flies on.
#include "Cutscene.h"

class CutsceneGas : public Cutscene {
public:
    CutsceneGas();
    ~CutsceneGas() override;

    void process() override;
};
