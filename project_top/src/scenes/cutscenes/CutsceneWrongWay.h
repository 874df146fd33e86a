#pragma once
// System 4: the fighter races up past a wrong-way sign, skids, comes back
// and leaves to the right.
#include "Cutscene.h"

class CutsceneWrongWay : public Cutscene {
public:
    CutsceneWrongWay();
    ~CutsceneWrongWay() override;

    void process() override;
};
