#pragma once
// The base of every game screen (the game itself, the intro story, the warp
// map, the cutscenes, the ending screens). It keeps the local time for
// timeline triggers, saves the shared camera offset when covered and puts
// its own copy back when it is on top again, hides the menu pointer, and
// runs its own per-frame process after its children have rendered.
#include "Context.h"

class QroContext : public Context {
public:
    QroContext();
    ~QroContext() override;

    void onActivate(bool firstTime) override;
    // leaving: popped for good (then onQuit follows), not just covered.
    void onDeactivate(bool leaving) override;
    // The screen's state machine and children, then time takes t.
    void tickContents(double t, double dt) override;
    // The children render (each game object runs its process), then process.
    void renderContents() override;

    virtual void process();
    // Puts the saved camera offset back and opens the screen stack's fader,
    // from fully closed when bFadeIn is set.
    virtual void restoreCameraOffset();
    virtual void saveCameraOffset();
    // Once, when the screen is left for good.
    virtual void onQuit();

    // Whether the local time passed `at` in the last tick: at in
    // (time - dt, time]. Fires once per trigger time while running.
    bool isAtTime(double at) const;

    // The local time as of the last tickContents.
    double time = 0.0;
    // On activation the screen stack's fader starts fully closed.
    bool bFadeIn = false;
    double savedCameraX = 0.0;
    double savedCameraY = 0.0;
};
