/*
 * Keeps the pointer on the current screen's mouse position and turns the state of two mouse
 * buttons into a frame of its picture. Each tick moves the pointer first, then raises or lowers a
 * clamped press level, then swaps the skin if that level selects another frame.
 */
#include "MousePointer.h"

#include "Context.h"
#include "InputSource.h"
#include "Jov.h"
#include "ResourceManager.h"
#include "Skin.h"
#include "Texture.h"

namespace {
// A full press runs through every frame in an eighth of a second.
constexpr float PRESS_RATE = 8.0f;
}  // namespace

MousePointer::MousePointer() {
    pImage = static_cast<Texture*>(theJov->resourceManager->find("mousePointer", true));
    setSkinAndXform(pImage->skins.empty() ? nullptr : pImage->skins[0], nullptr, nullptr, nullptr);
}

MousePointer::~MousePointer() = default;

void MousePointer::tick(double t, double dt) {
    Renderable::tick(t, dt);
    const Context* screen = theJov->currentContext;
    if (screen != nullptr) {
        position = V3(screen->mouseWorld.x, screen->mouseWorld.y, 0.0f);
        updateVisuals();
    }
    const InputSource* input = InputSource::get();
    const bool held = input != nullptr && (input->isMouseButtonDown(0) || input->isMouseButtonDown(1));
    pressLevel += (held ? PRESS_RATE : -PRESS_RATE) * float(dt);
    if (pressLevel < 0.0f) pressLevel = 0.0f;
    if (pressLevel > 1.0f) pressLevel = 1.0f;

    const int frames = int(pImage->skins.size());
    if (frames == 0) return;
    // The level is clamped to 0..1, so the index stays in range. With 5 frames, level 0.6 gives
    // int(2.4), frame 2.
    const int frame = int(pressLevel * float(frames - 1));
    if (pImage->skins[size_t(frame)] != pSkin) setSkinAndXform(pImage->skins[size_t(frame)], nullptr, nullptr, nullptr);
}
