#pragma once
// System 8: the fighter races past a police car, which follows it with its
// siren on.
#include "CutscenePolice.h"

class CutsceneCop1 : public CutscenePolice {
public:
    CutsceneCop1();
    ~CutsceneCop1() override;
};
