#pragma once
// The maker's logo on black: it fades in, stands, fades out, and the screen
// ends after a second of black or at once on a fire key or a click.
#include "Context.h"

class ContextOrvLogo : public Context {
public:
    static constexpr double LIFETIME = 3.5;

    // The picture "vezazodide:0" must be registered.
    ContextOrvLogo();
    ~ContextOrvLogo() override;
};
