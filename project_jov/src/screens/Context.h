#pragma once
// The base of every screen: menus, dialogs, the loader, the game, the screen
// stack and its layers. A screen is an engine object whose children are what
// it shows, with its own clock (the engine's frame step, clamped and
// scaled), its own camera, the mouse position in its world, and the flags
// through which it tells the screen stack how to treat it. Subclasses do
// their work in tickContents and renderContents.
#include "JColor.h"
#include "JovBase.h"
#include "V3.h"

class Camera;

class Context : public JovBase {
    JOV_DECLARE_RUNTIME_CLASS();

public:
    Context();
    RuntimeClass* getRuntimeClass() const override;
    // Deletes the camera and the children; the layers stay alive.
    ~Context() override;

    // Both arguments are ignored: the screen runs on its own clock.
    void tick(double t, double dt) override;
    void render() override;

    virtual void tickContext(double t, double dt);
    virtual void renderContext();
    // The screen stack's calls: becoming the top (bFirst on the first time),
    // and being covered (false) or removed (true).
    virtual void onActivate(bool bFirst);
    virtual void onDeactivate(bool bFinal);
    // The screen's work: by default the object tree's tick and render.
    virtual void tickContents(double t, double dt);
    virtual void renderContents();

    // The mouse step of the tick on its own.
    V3* updateMouseWorld();
    // The point of this screen's world seen at the same place of the field of
    // view, at the same depth, as the given point of the other's world.
    V3 transformFromContext(const Context* other, const V3& point) const;

    // Obeyed by the screen stack, not by the screen itself.
    bool bFinished = false;
    bool bDeleteWhenFinished = false;
    bool bCloseOnEscape = true;
    bool bCloseOnKey = false;
    bool bConfirmOnEscape = false;
    bool bShowPointer = true;
    bool bHideFps = false;
    // When not 0, the screen finishes once its time exceeds it.
    double lifetime = 0.0;
    // 0 (all four bytes) means no clear.
    JColor clearColor;
    // Not owned: ticked and drawn before and after the screen.
    JovBase* pPreLayer = nullptr;
    JovBase* pPostLayer = nullptr;
    JovBase* pPointerLayer = nullptr;
    // Local time, the sum of the steps; it stands still while not ticked.
    double time = 0.0;
    double dt = 0.0;
    double timeScale = 1.0;
    // At depth 0, recomputed every tick.
    V3 mouseWorld;
    V3 prevMouseWorld;
    V3 mouseWorldMotion;
    // Owned; a subclass may put a camera subclass here.
    Camera* pCamera;
    bool bFirstActivation = true;

private:
    void trackMouse();
};
