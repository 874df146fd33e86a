#pragma once
// The base of every front-end widget: a skinned bar with a caption, a value
// part the subclasses draw, a hint line at the bottom of the view while the
// pointer is over it, and a highlight layer that fades in on hover. A screen
// learns of clicks by polling wasClicked after its children have ticked.
#include <cstdint>

#include "CaptionPlacement.h"
#include "JColor.h"
#include "JString.h"
#include "Renderable.h"

class FontQuad;
class Texture;

class MenuItem : public Renderable {
public:
    // Caption places around the bar; the inside ones are not for this family.
    static constexpr std::int32_t CAPTION_LEFT = CaptionPlacement::LEFT;
    static constexpr std::int32_t CAPTION_CENTRE = CaptionPlacement::CENTRE;
    static constexpr std::int32_t CAPTION_RIGHT = CaptionPlacement::RIGHT;
    static constexpr std::int32_t CAPTION_ABOVE = CaptionPlacement::ABOVE;
    // Highlight change per second: a full fade takes a quarter second.
    static constexpr double FADE_RATE = 4.0;
    static constexpr int DEFAULT_WIDTH = 200;

    MenuItem(float x, float y, float z, const JString& caption, const JString& hint);
    ~MenuItem() override;

    void tick(double t, double dt) override;
    void render() override;
    // The value part, drawn after the highlight; nothing here.
    virtual void renderValue(V3 position);
    // Raises the clicked flag and plays the click sound; overrides call it first.
    virtual void onClick();

    // Both layers over frames 0 and 1 of the image, borders in the order
    // left, top, bottom, right; the old skins are deleted.
    void setSkins(Texture* image, int left, int top, int bottom, int right);
    // Both layers' width; the height stays the frame's.
    void setWidth(int width);
    // Read-once: true once per click.
    bool wasClicked();

    // Hovered, enabled and a mouse button went down in this frame.
    bool isClickedNow() const;
    float width() const;
    float height() const;

    std::int32_t captionLocation = CAPTION_LEFT;
    bool bDisabled = false;
    bool bHover = false;
    JString caption;
    JString disabledHint;
    bool bClicked = false;
    double hoverFade = 0.0;
    JColor colorNormal;
    JColor colorHover;
    JColor textColor{255, 255, 255, 255};
    JColor colorDisabled;
    JString hint;
    FontQuad* pFont = nullptr;  // not owned
    Renderable highlightLayer;

protected:
    // The text drawn through a scratch object at a world point with the
    // item's rotation and scale; shadowed unless plain.
    void drawText(V3 worldPosition, JColor color, std::uint32_t flags, const JString& text, bool plain);

private:
    void drawHint();
    void drawCaption();
};
