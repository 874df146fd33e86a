#pragma once
// A widget whose looks come from a GUI theme: a nine-slice frame around a
// content size in three looks (normal, focused, disabled), a caption around
// or inside the frame, a hint at the bottom of the view while the mouse is
// over it, and children placed in its frame.
#include <cstdint>

#include "CaptionPlacement.h"
#include "JColor.h"
#include "JString.h"
#include "Renderable.h"

class FontQuad;
class GUItheme;
class StretchSkin;
class Texture;

class GUIitem : public Renderable {
public:
    // Caption places: left of, centred on, right of and above the frame;
    // negative ones inside the left, right and top edges.
    enum : std::int32_t {
        CAPTION_LEFT = CaptionPlacement::LEFT,
        CAPTION_CENTRE = CaptionPlacement::CENTRE,
        CAPTION_RIGHT = CaptionPlacement::RIGHT,
        CAPTION_ABOVE = CaptionPlacement::ABOVE,
        CAPTION_INSIDE_LEFT = CaptionPlacement::INSIDE_LEFT,
        CAPTION_INSIDE_RIGHT = CaptionPlacement::INSIDE_RIGHT,
        CAPTION_INSIDE_TOP = CaptionPlacement::INSIDE_TOP,
    };

    // The theme is not owned and must outlive the item.
    GUIitem(GUItheme* theme, std::int32_t style);
    ~GUIitem() override;

    void setTexts(const JString& newCaption, const JString& newHint, const JString& newDisabledHint);
    void setSize(std::int32_t newWidth, std::int32_t newHeight);
    void setStyle(std::int32_t style);
    // Regions 0, 1 and 2 of the picture become the disabled, normal and
    // focused looks, cut with the item's margins.
    void setSkin(Texture* image);
    // The child is placed in the item's frame.
    void addChild(JovBase* child);

    void tick(double t, double dt) override;
    void render() override;
    void updateVisuals() override;

    StretchSkin* normalLook() const { return looks[LOOK_NORMAL]; }
    StretchSkin* focusedLook() const { return looks[LOOK_FOCUSED]; }
    StretchSkin* disabledLook() const { return looks[LOOK_DISABLED]; }

    std::int32_t captionLocation = CAPTION_CENTRE;
    bool bHover = false;
    JString caption;
    JString disabledHint;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t inset = 0;
    std::int32_t marginLeft = 0;
    std::int32_t marginTop = 0;
    std::int32_t marginBottom = 0;
    std::int32_t marginRight = 0;
    GUItheme* theme;
    double hoverFade = 0.0;
    JColor colorNormal{116, 122, 128, 255};
    JColor colorHover{204, 139, 0, 255};
    JColor textColor{255, 255, 255, 255};
    JColor colorDisabled{116, 122, 128, 128};
    JString hint;
    FontQuad* font = nullptr;  // not owned

private:
    enum { LOOK_DISABLED, LOOK_NORMAL, LOOK_FOCUSED, LOOK_COUNT };

    void copyThemeMetrics();
    void deleteLooks();
    void sizeLooks();
    void drawHint();
    void drawCaption();

    // Owned; the renderable's skin points at one of them and does not own it.
    StretchSkin* looks[LOOK_COUNT] = {};
};
