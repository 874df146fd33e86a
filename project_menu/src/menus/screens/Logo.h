#pragma once
// The game's title picture at the top of the main menu, shown at full
// opacity for as long as it lives; the creator places and scales it.
#include "RenderableTimed.h"

class Logo : public RenderableTimed {
public:
    Logo();
    ~Logo() override;
};
