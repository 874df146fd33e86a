/*
 * Builds the screen around one timed picture, which carries its own fade times while the screen
 * carries its lifetime.
 */
#include "ContextOrvLogo.h"

#include "Jov.h"
#include "RenderableTimed.h"
#include "ResourceManager.h"
#include "Skin.h"

ContextOrvLogo::ContextOrvLogo() {
    bDeleteWhenFinished = true;
    bCloseOnKey = true;
    bShowPointer = false;
    lifetime = LIFETIME;
    clearColor = JColor(0, 0, 0, 255);

    RenderableTimed* logo = new RenderableTimed();
    logo->delay = 0.0;
    // The picture's 2.5 seconds end one second before the 3.5 of LIFETIME.
    logo->duration = 2.5;
    logo->fadeIn = 0.25;
    logo->fadeOut = 0.5;
    logo->setSkinAndXform(static_cast<Skin*>(theJov->resourceManager->find("vezazodide:0", true)), nullptr, nullptr,
                          nullptr);
    addTail(logo);
}

ContextOrvLogo::~ContextOrvLogo() = default;
