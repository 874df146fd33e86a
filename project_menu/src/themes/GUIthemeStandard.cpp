/*
 * Sets the framed theme's metrics and picks the picture from a table by style. A style's special
 * inset or margins go into the item, not the theme, so other items keep the common values.
 */
#include "GUIthemeStandard.h"

#include "ErrorManager.h"
#include "GUIitem.h"
#include "Global.h"

GUIthemeStandard::GUIthemeStandard() {
    spacing = 20;
    captionGap = 3;
    inset = 1;
    marginLeft = marginTop = marginBottom = marginRight = 5;
    font = pGlobal->fontSmall;
}

void GUIthemeStandard::setStyle(GUIitem* item, std::int32_t style) {
    // The index is the style number, so the order matters; the null entry is never applied because
    // style 0 returns early.
    static const char* const images[] = {
        nullptr,
        "gui-invisible",
        "gui-standard-generic",
        "gui-standard-thickframe",
        "gui-standard-thinframe",
        "gui-standard-groove",
        "gui-standard-panel-bevelinner",
        "gui-standard-editbox",
        "gui-standard-button",
        "gui-standard-button-nogroove",
        "gui-standard-tab",
        "gui-standard-tab-selected",
    };
    if (style < 0 || style > 11) JOV_FATAL("Unhandled style");
    if (style == 0) return;
    // The frame becomes 4 larger than the content in each direction, against 2 with the theme's
    // inset of 1.
    if (style == 3) item->inset = 2;
    // A tab's frames are cut with its own borders, so they come first.
    if (style == 10 || style == 11) {
        item->marginLeft = 10;
        item->marginTop = 5;
        item->marginBottom = 5;
        item->marginRight = 10;
    }
    applyImage(item, images[style]);
}
