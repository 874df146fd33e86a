/*
 * Draws a frame stretched to a fixed size and, if the title is not empty, a heading over it. The
 * heading's place is computed from the current position and skin height at each draw.
 */
#include "MenuGroup.h"

#include "FontQuad.h"
#include "Global.h"
#include "Jov.h"
#include "MenuLook.h"
#include "Quad.h"
#include "ResourceManager.h"
#include "StretchSkin.h"

MenuGroup::MenuGroup(float x, float y, float z, const JString& title_, float width, float height) : title(title_) {
    const V3 at(x, y, z);
    setSkinAndXform(nullptr, &at, nullptr, nullptr);
    bOwnsSkin = 1;
    // The stretched skin belongs to this panel, while the quad inside it comes from the resource
    // manager.
    StretchSkin* skin = new StretchSkin(static_cast<Quad*>(theJov->resourceManager->find("gui-game-button:0", true)));
    skin->setBorders(BORDER, BORDER, BORDER, BORDER);
    skin->setSize(width, height);
    setSkinAndXform(skin, nullptr, nullptr, nullptr);
}

MenuGroup::~MenuGroup() = default;

V3 MenuGroup::titlePosition() const {
    // y grows upwards: a panel 300 high at y = 0 has its top at 150 and its heading at 120.
    return V3(position.x, position.y + pSkin->height / 2.0f - TITLE_DROP, position.z);
}

void MenuGroup::render() {
    Renderable::render();
    if (!title.empty()) {
        pGlobal->fontMedium->drawTextAt(titlePosition(), menulook::COLOR_PANEL_TITLE,
                                        FontQuad::ALIGN_CENTER | FontQuad::ALIGN_CENTER_LINE, title);
    }
}
