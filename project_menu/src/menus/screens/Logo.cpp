/*
 * Looks up the picture "logo:0" and takes it as its skin.
 */
#include "Logo.h"

#include "Jov.h"
#include "ResourceManager.h"
#include "Skin.h"

Logo::Logo() {
    setSkinAndXform(static_cast<Skin*>(theJov->resourceManager->find("logo:0", true)), nullptr, nullptr, nullptr);
}

Logo::~Logo() = default;
