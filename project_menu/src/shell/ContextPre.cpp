/*
 * Adds a starfield to the layer and, after the base class's tick, shifts the camera's base
 * position toward the mouse.
 */
#include "ContextPre.h"

#include "CameraBlender.h"
#include "Jov.h"
#include "JovGraphics.h"
#include "Starfield.h"

ContextPre::ContextPre() { addTail(new Starfield()); }

ContextPre::~ContextPre() = default;

void ContextPre::tickContents(double t, double dtStep) {
    ContextBlender::tickContents(t, dtStep);
    CameraBlender* camera = static_cast<CameraBlender*>(pCamera);
    const float step = float(dt);
    float w = 640.0f;
    float h = 480.0f;
    if (theJov->graphics != nullptr) {
        w = float(theJov->graphics->fovWidth);
        h = float(theJov->graphics->fovHeight);
    }
    // Speed grows with distance: a pointer 320 units right of the camera in a 640-wide view moves
    // it 50 units per second.
    camera->basePosition.x += ((mouseWorld.x - camera->position.x) / w) * 100.0f * step;
    camera->basePosition.y += ((mouseWorld.y - camera->position.y) / h) * 100.0f * step;
    camera->basePosition.z += 0.0f * step;
}
