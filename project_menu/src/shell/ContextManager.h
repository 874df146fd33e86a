#pragma once
// The screen stack, the root screen of every engine frame. It pops finished
// screens, activates the new top, ticks and draws only the top, draws the
// pointer and fader layers above it, closes the top on Escape (asking first
// when the screen wants it) or on a fire key or click, shows the frame rate,
// and tells the main loop through bDone when the program is to end.
#include "Context.h"

class MousePointer;
class RadialFader;

class ContextManager : public Context {
    JOV_DECLARE_RUNTIME_CLASS();

public:
    static constexpr int KEY_ESCAPE = 1;

    ContextManager();
    RuntimeClass* getRuntimeClass() const override;
    // Deletes the two layers and the screens still on the stack that it
    // would delete on popping them; the others are only unlinked.
    ~ContextManager() override;

    // The screen becomes the top at the next tick. A screen is pushed once.
    void pushContext(Context* context);
    // The last screen pushed, finished or not; null on an empty stack.
    Context* getTop() const;

    JovBase* findObjectUnderMouse(int& skip) override;
    void tickContents(double t, double dt) override;
    void renderContents() override;

    bool bDone = false;
    // Owned; pPointerLayer (Context's own field) holds the pointer layer.
    MousePointer* pMousePointer = nullptr;
    Context* pFaderLayer = nullptr;
    RadialFader* pRadialFader = nullptr;
    // Not owned.
    Context* pActiveContext = nullptr;
    Context* pTopContext = nullptr;
    float fpsShown = 0.0f;
    double nextFpsUpdate = 0.0;
    // The quit confirmation's answer: -1 none, 0 yes, 1 no.
    int confirmAnswer = -1;

private:
    // True when the stack ran dry: bDone is set.
    bool popFinished();
    void activateTop();
    void applyClosingRules();
    void drawFps();
    void drawFpsGraph();
    Context* pointerLayer() const;
};
