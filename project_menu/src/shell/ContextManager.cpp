/*
 * Runs the stack as a linked list of child screens whose tail is the top. A tick drops finished
 * tops, activates the new top, ticks the two layers and that screen, and last turns keys or a
 * dialog's answer into bFinished flags, which take effect at the next tick. pTopContext is fixed
 * for the whole tick, so a screen pushed meanwhile waits for the next one, while pActiveContext
 * remembers who last got onActivate. Rendering draws pTopContext and so relies on a tick having
 * run.
 */
#include "ContextManager.h"

#include "ContextDialog.h"
#include "EventManager.h"
#include "FontQuad.h"
#include "Global.h"
#include "Jov.h"
#include "JovGraphics.h"
#include "JovInput.h"
#include "Language.h"
#include "Logger.h"
#include "MenuLook.h"
#include "MousePointer.h"
#include "RadialFader.h"
#include "TimeKeeper.h"
#include "VertexBuffer.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

JOV_IMPLEMENT_RUNTIME_CLASS(ContextManager, Context::staticRuntimeClass(), nullptr)

namespace {
constexpr int FIRE_PLAYER1 = Config::keyIndex(0, Config::ACTION_FIRE);
constexpr int FIRE_PLAYER2 = Config::keyIndex(1, Config::ACTION_FIRE);

// Compares the two key tables, so a key held down in both does not count and one long Escape does
// not close a whole row of screens. The range test comes first because the code is used as an
// index.
bool newlyPressed(const JovInput* input, int code) {
    return code > 0 && code < KEY_CODE_COUNT && input->keys[code] != 0 && input->keysPrev[code] == 0;
}

void clearFocus() {
    if (theJov->eventManager != nullptr) theJov->eventManager->setFocus(nullptr);
}

// The screen's class by its source name: a crash log then tells which screen
// the player was on, and one following a run by its log sees each screen come.
void logShown(const Context* context) {
    const char* mangled = typeid(*context).name();
    int status = 0;
    // __cxa_demangle returns memory from malloc, hence the free; on failure it returns null, the
    // mangled name is logged and free does nothing.
    char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    JOV_LOG("activateTop", "Showing %s.", status == 0 && readable != nullptr ? readable : mangled);
    std::free(readable);
}
}  // namespace

ContextManager::ContextManager() {
    // The layers are kept off the stack, so getTop never returns them and popping never deletes
    // them.
    pPointerLayer = new Context();
    pMousePointer = new MousePointer();
    pPointerLayer->addTail(pMousePointer);
    pFaderLayer = new Context();
    pRadialFader = new RadialFader();
    pFaderLayer->addTail(pRadialFader);
}

ContextManager::~ContextManager() {
    delete pPointerLayer;
    pPointerLayer = nullptr;
    pMousePointer = nullptr;
    delete pFaderLayer;
    pFaderLayer = nullptr;
    pRadialFader = nullptr;
    // The screens the stack would have deleted on popping them are its own:
    // they go now, top first, instead of outliving the program. The others
    // belong to whoever made them.
    while (Context* top = getTop()) {
        remove(top);
        if (top->bDeleteWhenFinished) delete top;
    }
}

Context* ContextManager::pointerLayer() const { return static_cast<Context*>(pPointerLayer); }

void ContextManager::pushContext(Context* context) {
    // A flag already set would make popFinished drop the screen before it was ever shown.
    context->bFinished = false;
    addTail(context);
}

Context* ContextManager::getTop() const { return static_cast<Context*>(tail); }

JovBase* ContextManager::findObjectUnderMouse(int& skip) {
    Context* top = getTop();
    return top != nullptr ? top->findObjectUnderMouse(skip) : nullptr;
}

// Loops because several screens in a row may be finished, such as a dialog and the screen that
// asked; a finished screen under an unfinished one waits until it surfaces.
bool ContextManager::popFinished() {
    for (;;) {
        Context* top = getTop();
        if (top == nullptr) {
            bDone = true;
            return true;
        }
        if (!top->bFinished) return false;
        remove(top);
        top->onDeactivate(true);
        clearFocus();
        // Cleared before the delete so that activateTop does not call onDeactivate on a screen
        // that is gone.
        pActiveContext = nullptr;
        if (top->bDeleteWhenFinished) delete top;
    }
}

void ContextManager::activateTop() {
    pTopContext = getTop();
    if (pTopContext == pActiveContext) return;
    if (pActiveContext != nullptr) pActiveContext->onDeactivate(false);
    clearFocus();
    // Read before the call and cleared after it: a screen that comes back to the top gets false.
    const bool first = pTopContext->bFirstActivation;
    pTopContext->onActivate(first);
    pTopContext->bFirstActivation = false;
    logShown(pTopContext);
    pRadialFader->target = 0.0f;
    pActiveContext = pTopContext;
}

void ContextManager::tickContents(double t, double dt) {
    // With the stack empty, pTopContext may still name a deleted screen, so nothing below may run.
    if (popFinished()) return;
    activateTop();
    JovInput* input = theJov->input;
    if (input != nullptr) input->bPointerScreen = pTopContext->bShowPointer;

    pointerLayer()->tickContext(t, dt);
    pFaderLayer->tickContext(t, dt);
    pTopContext->tickContext(t, dt);
    applyClosingRules();
}

void ContextManager::applyClosingRules() {
    const JovInput* input = theJov->input;
    if (input != nullptr && pTopContext->bCloseOnEscape && newlyPressed(input, KEY_ESCAPE)) {
        if (pTopContext->bConfirmOnEscape) {
            // The dialog itself never asks, so a second Escape cannot stack another.
            ContextDialog::askYesNo(this, JString(), menulook::text(Language::CONFIRM), &confirmAnswer);
        } else {
            pTopContext->bFinished = true;
        }
    }
    if (input != nullptr && pTopContext->bCloseOnKey && pGlobal != nullptr) {
        const Config& config = pGlobal->config;
        if (newlyPressed(input, config.keyCodes[FIRE_PLAYER1]) || newlyPressed(input, config.keyCodes[FIRE_PLAYER2]) ||
            input->isMouseButtonPressed()) {
            pTopContext->bFinished = true;
        }
    }
    // The answer arrives while the dialog is still pTopContext, so its prev is the screen that
    // asked. That screen is flagged here; once the dialog is finished too, popFinished removes
    // both in one tick. Resetting to -1 keeps the same answer from closing another screen at the
    // next tick.
    if (confirmAnswer == 0) {
        Context* below = static_cast<Context*>(pTopContext->prev);
        if (below != nullptr) below->bFinished = true;
        confirmAnswer = -1;
    }
}

void ContextManager::renderContents() {
    // getTop is tested as well because an emptied stack leaves pTopContext pointing at the popped
    // screen.
    if (getTop() == nullptr || pTopContext == nullptr) return;
    pTopContext->renderContext();
    if (pTopContext->bShowPointer) pointerLayer()->renderContext();
    pFaderLayer->renderContext();
    if (!pTopContext->bHideFps && pGlobal != nullptr && pGlobal->config.bShowFps) drawFps();
    if (theJov->debugLevel & 4) drawFpsGraph();
}

void ContextManager::drawFps() {
    if (pGlobal->fontSmall == nullptr || theJov->graphics == nullptr) return;
    const double now = theJov->timeKeeper->getTime();
    if (now > nextFpsUpdate) {
        nextFpsUpdate = now + 0.125;
        // The measured rate, from one render's end to the next: the engine's
        // fps is only the inverse of the frame's work and runs far above it.
        fpsShown = float(theJov->forcedFps);
    }
    const JovGraphics* graphics = theJov->graphics;
    pGlobal->fontSmall->drawTextAt(V3(float(graphics->fovWidth / 2 - 2), float(graphics->fovHeight / 2 - 2), 0.0f),
                                   JColor(255, 255, 255, 255), FontQuad::ALIGN_RIGHT | FontQuad::NO_CACHE,
                                   format("%.1lf", double(fpsShown)));
}

void ContextManager::drawFpsGraph() {
    JovGraphics* graphics = theJov->graphics;
    if (graphics == nullptr) return;
    const int halfW = graphics->fovWidth / 2;
    const int halfH = graphics->fovHeight / 2;
    VertexBuffer graph(Jov::FPS_HISTORY_SIZE);
    // Newest sample first; a counter that has wrapped round to negative
    // values still names a slot of the ring.
    int k = theJov->frameCount % Jov::FPS_HISTORY_SIZE;
    // The remainder keeps the sign of the counter: -3 stays -3, and adding the size names the
    // third slot from the end.
    if (k < 0) k += Jov::FPS_HISTORY_SIZE;
    for (int i = 0; i < Jov::FPS_HISTORY_SIZE; ++i) {
        int j = k - i;
        if (j < 0) j += Jov::FPS_HISTORY_SIZE;
        const int s = theJov->fpsHistory[j];
        JColor color(0, 0x80, 0, 0xFF);
        if (s <= 30) {
            color = JColor(0x80, 0, 0, 0xFF);
        } else if (s <= 60) {
            color = JColor(0xC0, 0xC0, 0, 0xFF);
        }
        // The newest sample sits at the right edge and each older one a unit further left; a value
        // of 60 stands 15 units above the bottom edge.
        graph.vertices[i] = Vertex{0.0f, 0.0f, color, float(halfW - i), float(-halfH + s / 4), 0.0f};
    }
    graph.commit();
    graphics->loadIdentity();
    graph.draw(nullptr, VertexBuffer::LINE_STRIP, 0, -1);

    const int rate = pGlobal != nullptr ? pGlobal->config.updateRate : 25;
    // Same quarter scale as the samples, so the curve can be read against this line; a rate of 25
    // gives 6 by integer division.
    const float y = float(-halfH + rate / 4);
    VertexBuffer target(2);
    target.vertices[0] = Vertex{0.0f, 0.0f, JColor(0xFF, 0, 0, 0xFF), float(halfW) - 512.0f, y, 0.0f};
    target.vertices[1] = Vertex{0.0f, 0.0f, JColor(0xFF, 0, 0, 0xFF), float(halfW), y, 0.0f};
    target.commit();
    target.draw(nullptr, VertexBuffer::LINES, 0, -1);
}
