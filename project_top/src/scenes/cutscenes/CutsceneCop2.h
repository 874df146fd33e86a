#pragma once
// System 9: the chase again, the police car starting below the view and
// climbing twice as fast.
#include "CutscenePolice.h"

class CutsceneCop2 : public CutscenePolice {
public:
    CutsceneCop2();
    ~CutsceneCop2() override;
};
