/*
 * Takes a snapshot of the running device's view geometry, keeping the struct's defaults when there
 * is no engine object or no device.
 */
#include "DeviceView.h"

#include "Jov.h"
#include "JovGraphics.h"

DeviceView DeviceView::current() {
    DeviceView view;
    const JovGraphics* graphics = theJov != nullptr ? theJov->graphics : nullptr;
    if (graphics != nullptr) {
        view.fovWidth = static_cast<float>(graphics->fovWidth);
        view.aspect = graphics->aspect;
        view.offsetX = graphics->screenCentreOffset[0];
        view.offsetY = graphics->screenCentreOffset[1];
    }
    return view;
}
