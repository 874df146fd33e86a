/*
 * Fills the camera's visible rectangle with copies of one picture, moving this single object from
 * cell to cell and rendering it at each stop. A key combination replaces the tiles with a black
 * rectangle for one frame.
 */
#include "Starfield.h"

#include "Camera.h"
#include "Context.h"
#include "Jov.h"
#include "JovGraphics.h"
#include "JovInput.h"
#include "ResourceManager.h"
#include "Skin.h"

namespace {
constexpr int KEY_F9 = 67;
constexpr int KEY_RSHIFT = 54;

// The first grid line at or below a coordinate: truncation, one cell lower
// for negative values.
int firstCell(float edge, float cell) {
    // For edge -400 and cell 256, int(-1.56) is -1, and the extra step gives -2, so tiling starts
    // at -512 and leaves no gap.
    int n = int(edge / cell);
    if (edge < 0.0f) n -= 1;
    return n;
}
}  // namespace

Starfield::Starfield() {
    setSkinAndXform(static_cast<Skin*>(theJov->resourceManager->find("starfield:0", true)), nullptr, nullptr, nullptr);
}

Starfield::~Starfield() = default;

void Starfield::render() {
    const Context* screen = theJov->currentContext;
    if (screen == nullptr || screen->pCamera == nullptr || pSkin == nullptr) return;
    const ViewRect rect = screen->pCamera->getVisibleRect(0.0f);

    const JovInput* input = theJov->input;
    // Comparing with the previous key state limits the black frame to the moment the key goes
    // down.
    if (input != nullptr && input->keys[KEY_F9] && !input->keysPrev[KEY_F9] && input->keys[KEY_RSHIFT]) {
        if (theJov->graphics == nullptr) return;
        const float corners[4][2] = {
            {rect.left, rect.top}, {rect.right, rect.top}, {rect.left, rect.bottom}, {rect.right, rect.bottom}};
        for (int i = 0; i < 4; ++i) {
            Vertex& v = blackout.vertices[i];
            v = Vertex{0.0f, 0.0f, JColor(0, 0, 0, 255), corners[i][0], corners[i][1], 0.0f};
        }
        blackout.commit();
        theJov->graphics->loadIdentity();
        blackout.draw(nullptr, VertexBuffer::TRIANGLE_STRIP, 0, -1);
        return;
    }

    const float w = pSkin->width;
    const float h = pSkin->height;
    // A zero size would divide by zero in firstCell and keep the loops from advancing.
    if (w <= 0.0f || h <= 0.0f) return;
    for (float y = float(firstCell(rect.bottom, h)) * h; y < rect.top; y += h) {
        for (float x = float(firstCell(rect.left, w)) * w; x < rect.right; x += w) {
            position = V3(x, y, 0.0f);
            updateVisuals();
            Renderable::render();
        }
    }
}
