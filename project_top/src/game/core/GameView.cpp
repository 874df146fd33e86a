/*
 * Reads the size from the device on every call, testing both pointers first.
 */
#include "GameView.h"

#include "Jov.h"
#include "JovGraphics.h"

GameView GameView::get() {
    if (theJov != nullptr && theJov->graphics != nullptr) {
        return GameView{theJov->graphics->fovWidth, theJov->graphics->fovHeight};
    }
    return GameView{640, 480};
}
