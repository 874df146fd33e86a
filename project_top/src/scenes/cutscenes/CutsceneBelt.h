#pragma once
// System 5: the fighter stops at a sign, then flies on.
#include "Cutscene.h"

class CutsceneBelt : public Cutscene {
public:
    CutsceneBelt();
    ~CutsceneBelt() override;

    void process() override;
};
