// One frame that mixes every way the engine draws, in an order that changes
// the render state at nearly every step: opaque and blended textures, white
// and tinted, rotated and scaled; untextured fills and outlines; a mosaic of
// a split picture; text glyph by glyph, from the string cache and split
// across cache rows; the debug font; and textured quads again after each.
// Every element's pixels are compared, by a digest of its window rectangle,
// with the frame the drawing code gave when these figures were taken, so any
// change of what reaches the screen fails here, naming the element.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "FontDisplay.h"
#include "FontGDI.h"
#include "LineDrawing.h"
#include "QuadMosaic.h"
#include "Renderable.h"

namespace {

using fonttest::FontDisplay;

uint32_t rgba(uint32_t r, uint32_t g, uint32_t b, uint32_t a) { return r | g << 8 | b << 16 | a << 24; }

// Colour bands across, a checker of alpha: blends show the background.
uint32_t blendedPixel(int x, int y) {
    const uint32_t alpha = ((x / 4 + y / 4) % 2) != 0 ? 255u : uint32_t(60 + x * 4);
    return rgba(uint32_t(x * 8), uint32_t(255 - y * 8), 128, alpha);
}

uint32_t opaquePixel(int x, int y) { return rgba(uint32_t(200 - x * 3), uint32_t(y * 7), uint32_t(x * y % 256), 255); }

// A picture wider than one texture: it is split, and its skin is a mosaic.
uint32_t widePixel(int x, int y) { return rgba(uint32_t(x % 256), uint32_t(y * 6), uint32_t(255 - x / 2), 255); }

struct Element {
    const char* name;
    int left, top, right, bottom;  // window pixels, right and bottom outside
    uint64_t digest;
};

// FNV-1a over red, green and blue of every pixel of the rectangle.
uint64_t digestOf(const std::vector<uint32_t>& bottomUp, int height, int width, const Element& e) {
    uint64_t h = 14695981039346656037ull;
    for (int y = e.top; y < e.bottom; ++y) {
        for (int x = e.left; x < e.right; ++x) {
            const uint32_t p = bottomUp[size_t(height - 1 - y) * size_t(width) + size_t(x)];
            for (int shift = 0; shift < 24; shift += 8) {
                h ^= (p >> shift) & 0xFF;
                h *= 1099511628211ull;
            }
        }
    }
    return h;
}

class DrawingPixels : public FontDisplay {
protected:
    Renderable* sprite(Skin* skin, float x, float y, JColor color, float angle = 0.0f, float scale = 1.0f) {
        auto* r = new Renderable();
        r->bSkipVisibility = 1;
        r->color = color;
        const V3 position(x, y, 0.0f), rotation(0.0f, 0.0f, angle), scaling(scale, scale, 1.0f);
        r->setSkinAndXform(skin, &position, &rotation, &scaling);
        root->add(r);
        return r;
    }
};

TEST_F(DrawingPixels, EveryKindOfDrawShowsTheSamePixelsAsBefore) {
    writeTGA("blended.tga", 32, 32, blendedPixel);
    writeTGA("opaque.tga", 32, 32, opaquePixel);
    writeTGA("wide.tga", 300, 40, widePixel);
    auto* blended = new Texture(JString("blended.tga"), 0);
    auto* opaque = new Texture(JString("opaque.tga"), 0);
    opaque->bHasAlpha = false;  // as a JPEG picture would be
    auto* wide = new Texture(JString("wide.tga"), 0);
    root->add(blended);
    root->add(opaque);
    root->add(wide);
    ASSERT_NE(dynamic_cast<QuadMosaic*>(wide->skins[0]), nullptr);
    FontQuad* text = smallFont();
    FontGDI debugFont;

    const JColor white(255, 255, 255, 255), tint(255, 160, 80, 200);
    Renderable* opaqueWhite = sprite(opaque->skins[0], -260, 180, white);
    Renderable* blendedTinted = sprite(blended->skins[0], -240, 170, tint, 0.3f, 1.5f);
    Renderable* opaqueTinted = sprite(opaque->skins[0], -150, 180, JColor(0, 255, 0, 255));
    Renderable* blendedWhite = sprite(blended->skins[0], -100, 180, white, -0.5f);
    Renderable* blendedFaded = sprite(blended->skins[0], -50, 180, JColor(255, 255, 255, 128));
    Renderable* mosaic = sprite(wide->skins[0], 60, 90, JColor(200, 255, 255, 255), 0.1f);
    Renderable* afterText = sprite(blended->skins[0], 200, -100, white);
    Renderable* afterDebugFont = sprite(opaque->skins[0], 250, -200, tint);
    Renderable pen;

    beginFrame(40.0f);
    opaqueWhite->render();
    blendedTinted->render();
    const float fill[4] = {-210, 150, -130, 200};
    drawFilledRect(fill, JColor(0, 0, 255, 100));
    opaqueTinted->render();
    const float outline[4] = {-125, 155, -75, 205};
    drawRect(outline, JColor(255, 255, 0, 255));
    blendedWhite->render();
    const float line[4] = {-80, 150, -20, 210};
    drawLine(line, JColor(255, 0, 0, 255), JColor(0, 255, 0, 128));
    blendedFaded->render();
    mosaic->render();
    pen.position = V3(-300, -60, 0);
    pen.updateVisuals();
    text->drawText(&pen, FontQuad::NO_CACHE, "Glyph by glyph \xC9t\xE9");
    pen.color = JColor(255, 200, 100, 255);
    pen.position = V3(-300, -90, 0);
    pen.updateVisuals();
    text->drawText(&pen, 0, "From the cache \xC9t\xE9");
    pen.color = JColor(120, 255, 255, 160);
    pen.position = V3(-300, -120, 0);
    pen.updateVisuals();
    text->drawText(&pen, 0, "A line of text too wide for one row of the string cache, so it is drawn in halves");
    afterText->render();
    debugFont.print(20, 420, "Debug font %d", 42);
    afterDebugFont->render();
    expectStateAsRecorded(graphics()->renderState);
    const std::vector<uint32_t> shot = readBack();
    keepForPerson(shot, "drawing-pixels");

    const Element elements[] = {
        {"opaque white, blended tinted, fill", 50, 30, 140, 110, 0x3b229514d1f095eeull},
        {"opaque tinted, outline", 150, 30, 250, 110, 0x5488e8f7bc5327a8ull},
        {"blended white turned, line, faded", 200, 30, 310, 110, 0xede036c70b8505d9ull},
        {"mosaic", 200, 110, 560, 190, 0x1d8a869193f23449ull},
        {"text glyph by glyph", 0, 290, 320, 310, 0x637404797398c8feull},
        {"text from the cache", 0, 320, 320, 340, 0x48b2939933ae4cbbull},
        {"text split across rows", 0, 350, 640, 370, 0x730285a692f12083ull},
        {"quad after text", 490, 320, 560, 370, 0x36a8ded90dd87519ull},
        {"debug font", 0, 400, 200, 440, 0xf14b49f56a570310ull},
        {"quad after the debug font", 540, 420, 610, 470, 0xbabc70a3ae555bf5ull},
    };
    const int h = graphics()->screenHeight, w = graphics()->screenWidth;
    for (const Element& e : elements) {
        EXPECT_EQ(digestOf(shot, h, w, e), e.digest) << e.name;
    }
    // Something was drawn in every rectangle: a digest of the bare background
    // would pass for a drawing that vanished.
    for (const Element& e : elements) {
        bool drawn = false;
        for (int y = e.top; y < e.bottom && !drawn; ++y)
            for (int x = e.left; x < e.right && !drawn; ++x) drawn = pixelAt(shot, x, y) != 0x282828u;
        EXPECT_TRUE(drawn) << e.name;
    }
}

}  // namespace
