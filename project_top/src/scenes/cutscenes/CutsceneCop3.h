#pragma once
// System 10: pulled over, the fighter stands next to the police car.
#include "Cutscene.h"

class CutsceneCop3 : public Cutscene {
public:
    CutsceneCop3();
    ~CutsceneCop3() override;

    void process() override;
};
