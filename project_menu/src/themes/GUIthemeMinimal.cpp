/*
 * Sets narrow metrics and maps style 1 to the invisible picture and styles 2 to 11 to the generic
 * one.
 */
#include "GUIthemeMinimal.h"

#include "ErrorManager.h"
#include "GUIitem.h"
#include "Global.h"

GUIthemeMinimal::GUIthemeMinimal() {
    spacing = 10;
    captionGap = 1;
    inset = 0;
    marginLeft = marginTop = marginBottom = marginRight = 3;
    font = pGlobal->fontTiny;
}

void GUIthemeMinimal::setStyle(GUIitem* item, std::int32_t style) {
    if (style < 0 || style > 11) JOV_FATAL("Unhandled style");
    // Style 0 applies no picture, so the item keeps whatever looks it has.
    if (style == 0) return;
    applyImage(item, style == 1 ? "gui-invisible" : "gui-minimal-generic");
}
