#pragma once
// A nine-slice skin: one texture region (taken from a source Quad) drawn at
// any size, its four borders keeping their size in pixels while the middle
// stretches. Three horizontal bands of eight vertices, each one triangle
// strip, centred on the skin's origin with y up.
#include <cstdint>

#include "Rect.h"
#include "Skin.h"

class Quad;

class StretchSkin : public Skin {
public:
    // The source is not owned. Call setBorders before anything else.
    explicit StretchSkin(Quad* source);
    ~StretchSkin() override;

    void draw(Renderable* owner) override;
    // The source region's own size in texture pixels.
    virtual void resetSize();

    // Border widths in pixels, in rectangle order; then the source's size.
    void setBorders(int32_t left, int32_t top, int32_t bottom, int32_t right);
    // The width is used as given; a height of 0 or less (or not a number)
    // takes the source's height.
    void setSize(float w, float h);

    Quad* pSource;
    TexCoordRect innerTexCoords;
    int32_t borderLeft = 0;
    int32_t borderTop = 0;
    int32_t borderBottom = 0;
    int32_t borderRight = 0;
};
