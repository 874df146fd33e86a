/*
 * Turns a caption location code into an offset from the frame's centre and the font flags that
 * make the text run away from that point on the proper side. The outside places move the point
 * past the edge by the gap, the inside ones draw it back from the edge by the gap.
 */
#include "CaptionPlacement.h"

#include "FontQuad.h"

bool placeCaption(std::int32_t location, float halfWidth, float halfHeight, float gap, CaptionPlacement& placement) {
    switch (location) {
        case CaptionPlacement::LEFT:
            // A half width of 100 and a gap of 5 give x = -105. The text is right-aligned there,
            // so a longer caption grows to the left and not into the frame.
            placement.offset = V3(-halfWidth - gap, 0.0f, 0.0f);
            placement.flags = FontQuad::ALIGN_RIGHT | FontQuad::ALIGN_CENTER_LINE;
            break;
        case CaptionPlacement::CENTRE:
            placement.offset = V3(0.0f, 0.0f, 0.0f);
            placement.flags = FontQuad::ALIGN_CENTER | FontQuad::ALIGN_CENTER_LINE;
            break;
        case CaptionPlacement::RIGHT:
            placement.offset = V3(halfWidth + gap, 0.0f, 0.0f);
            placement.flags = FontQuad::ALIGN_LEFT | FontQuad::ALIGN_CENTER_LINE;
            break;
        case CaptionPlacement::ABOVE:
            placement.offset = V3(0.0f, halfHeight + gap, 0.0f);
            placement.flags = FontQuad::ALIGN_CENTER | FontQuad::ALIGN_LINE_BOTTOM;
            break;
        case CaptionPlacement::INSIDE_LEFT:
            placement.offset = V3(gap - halfWidth, 0.0f, 0.0f);
            placement.flags = FontQuad::ALIGN_LEFT | FontQuad::ALIGN_CENTER_LINE;
            break;
        case CaptionPlacement::INSIDE_RIGHT:
            placement.offset = V3(halfWidth - gap, 0.0f, 0.0f);
            placement.flags = FontQuad::ALIGN_RIGHT | FontQuad::ALIGN_CENTER_LINE;
            break;
        case CaptionPlacement::INSIDE_TOP:
            placement.offset = V3(0.0f, halfHeight - gap, 0.0f);
            placement.flags = FontQuad::ALIGN_TOP | FontQuad::ALIGN_CENTER;
            break;
        default: return false;
    }
    // The inside codes are the negative ones, so the sign decides. An unknown code has already
    // returned, which is why nothing is written before the switch.
    placement.inside = location < 0;
    return true;
}
