#pragma once
// Rows of text rising slowly up the view: each row fades in a little above
// the bottom edge, stays opaque through the middle, fades out below the top
// edge and is deleted once well above it. A row is one centred text or a
// left and a right text meeting at the centre line. The credits screen holds
// one as a child.
#include "Context.h"
#include "JColor.h"
#include "JString.h"
#include "V3.h"

class FontQuad;

class ContextScroller : public Context {
public:
    ContextScroller();
    ~ContextScroller() override;

    // A row in the large font, centred; the next row goes below it.
    void addTitle(JString text);
    // A row in the medium font at nextLineY + yOffset; the next row's place
    // stays where it was.
    void placeLine(JString left, JString right, float yOffset, JColor color);
    // A white row in the medium font; the next row goes below it.
    void addLine(JString left, JString right);
    // The game's credits, in the current language.
    void addCredits();

    void tickContents(double t, double dt) override;

    // The rows, in the order added.
    JovBase* pLines = nullptr;
    // View units per second.
    V3 velocity{0.0f, 30.0f, 0.0f};
    float nextLineY = 0.0f;

private:
    void advance(const FontQuad* font);
};
