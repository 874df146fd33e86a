#pragma once
// System 6: the fighter races past a speed-limit sign, smoking.
#include "Cutscene.h"

class CutsceneSpeedLimit : public Cutscene {
public:
    CutsceneSpeedLimit();
    ~CutsceneSpeedLimit() override;

    void process() override;
};
