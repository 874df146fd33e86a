/*
 * Looks a picture up by name and gives it to the item.
 */
#include "GUItheme.h"

#include "GUIitem.h"
#include "Jov.h"
#include "ResourceManager.h"
#include "Texture.h"

void GUItheme::applyImage(GUIitem* item, const char* name) {
    item->setSkin(static_cast<Texture*>(theJov->resourceManager->find(name, true)));
}
