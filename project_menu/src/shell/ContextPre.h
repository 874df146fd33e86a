#pragma once
// The menus' shared background layer: a starfield whose camera drifts toward
// the mouse pointer. One object serves every menu page, so the drift carries
// on unbroken from page to page.
#include "ContextBlender.h"

class ContextPre : public ContextBlender {
public:
    // The picture "starfield:0" must be registered.
    ContextPre();
    ~ContextPre() override;

    void tickContents(double t, double dt) override;
};
