// A texture's skins on a real OpenGL context, checked by the pixels they
// draw: regions from the region file with their half-pixel and adjustment
// shifts, hotspots by keypad code, a 640 x 480 picture split into
// sub-textures and drawn back without seams (also after a lost
// presentation), and malformed region files ending through the fatal path.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <string>

#include "GraphicsEngine.h"
#include "Quad.h"
#include "QuadMosaic.h"
#include "Renderable.h"
#include "Skin.h"
#include "TestSupport.h"
#include "Texture.h"

namespace {

constexpr uint32_t BACKGROUND = 0x000000u;

uint32_t rgba(uint32_t r, uint32_t g, uint32_t b, uint32_t a) { return r | g << 8 | b << 16 | a << 24; }

// Every pixel tells its own position.
uint32_t positional(int x, int y) { return rgba(uint32_t(x & 0xFF), uint32_t(y & 0xFF), uint32_t(x >> 8), 255); }

uint32_t opaqueGrey(int, int) { return rgba(200, 200, 200, 255); }

}  // namespace

class TextureRegions : public GraphicsEngine {
protected:
    // Draws a skin at a position, as a scene object does, on a black screen.
    std::vector<uint32_t> drawSkin(Skin* skin, const V3& at) {
        graphics()->clear(JColor(0, 0, 0, 255));
        Renderable r;
        r.setSkinAndXform(skin, &at, nullptr, nullptr);
        r.render();
        return readBack();
    }

    // The window rectangle of non-background pixels: left, top, right, bottom (inclusive).
    struct Box {
        int left = 9999, top = 9999, right = -1, bottom = -1;
    };
    Box coveredBox(const std::vector<uint32_t>& px) const {
        Box box;
        for (int y = 0; y < 480; ++y) {
            for (int x = 0; x < 640; ++x) {
                if (pixelAt(px, x, y) == BACKGROUND) continue;
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
            }
        }
        return box;
    }
    void expectBox(const std::vector<uint32_t>& px, int left, int top, int right, int bottom) const {
        const Box box = coveredBox(px);
        EXPECT_EQ(box.left, left);
        EXPECT_EQ(box.top, top);
        EXPECT_EQ(box.right, right);
        EXPECT_EQ(box.bottom, bottom);
    }
};

TEST_F(TextureRegions, RegionsLandOnWholePixelsShiftedByTheirAdjustments) {
    writeTGA("sheet.tga", 64, 64, opaqueGrey);
    testsupport::writeWholeFile("sheet.tga.ini",
                                "[Skin 0]\nleft=0\ntop=0\nwidth=33\nheight=20\norigin_adjust_x=2\n"
                                "[Skin 1]\nleft=1\ntop=30\nwidth=10\nheight=21\norigin_adjust_y=3\n"
                                "[Skin 2]\nleft=40\ntop=40\nwidth=24\nheight=24\n");
    Texture texture(JString("sheet.tga"), 0);
    ASSERT_EQ(texture.skins.size(), 3u);
    EXPECT_NE(logText().find("loadSkins(): Texture contains 3 skins."), std::string::npos);
    Quad* first = static_cast<Quad*>(texture.skins[0]);
    EXPECT_EQ(first->origin.x, -2.5f);
    EXPECT_EQ(first->origin.y, 0.0f);
    EXPECT_EQ(first->width, 33.0f);
    EXPECT_EQ(first->height, 20.0f);
    EXPECT_EQ(first->pixelRect.bottom, 20);
    EXPECT_EQ(first->pixelRect.right, 33);
    EXPECT_FLOAT_EQ(first->texRight, 33.0f / 256.0f);

    // 33 wide, drawn 2 right of centre and half a pixel over: x -14..19.
    expectBox(drawSkin(texture.skins[0], V3(0, 0, 0)), 320 - 14, 240 - 10, 320 + 19 - 1, 240 + 10 - 1);
    // 21 high, half a pixel up and 3 down: y -14..7, screen rows 233..253.
    expectBox(drawSkin(texture.skins[1], V3(0, 0, 0)), 320 - 5, 240 - 7, 320 + 5 - 1, 240 + 14 - 1);

    // Keypad hotspots replace the file's shifts.
    Skin* square = texture.skins[2];
    struct Case {
        int code, left, top;
    } cases[] = {
        {7, 320, 240}, {3, 320 - 24, 240 - 24}, {5, 320 - 12, 240 - 12}, {6, 320 - 24, 240 - 12}, {8, 320 - 12, 240}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        square->setOrigin(c.code);
        expectBox(drawSkin(square, V3(0, 0, 0)), c.left, c.top, c.left + 23, c.top + 23);
    }
}

TEST_F(TextureRegions, PictureWithoutARegionFileIsOneSkin) {
    writeTGA("plain.tga", 100, 50, opaqueGrey);
    Texture texture(JString("plain.tga"), 0);
    ASSERT_EQ(texture.skins.size(), 1u);
    const Quad* whole = static_cast<Quad*>(texture.skins[0]);
    EXPECT_FLOAT_EQ(whole->texRight, 100.0f / 256.0f);
    EXPECT_FLOAT_EQ(whole->texBottom, 50.0f / 256.0f);
    EXPECT_EQ(whole->width, 100.0f);
    expectBox(drawSkin(texture.skins[0], V3(10, 0, 0)), 280, 215, 379, 264);

    writeTGA("screen.tga", 640, 480, opaqueGrey);
    Texture shrunk(JString("screen.tga"), Texture::TEXTURE_SHRINK);
    const Quad* halved = static_cast<Quad*>(shrunk.skins[0]);
    EXPECT_FLOAT_EQ(halved->texRight, 0.625f);
    EXPECT_FLOAT_EQ(halved->texBottom, 0.46875f);
    EXPECT_EQ(halved->width, 640.0f);
    EXPECT_EQ(halved->height, 480.0f);

    Texture empty(32, 16, 0);
    ASSERT_EQ(empty.skins.size(), 1u);
    EXPECT_EQ(empty.skins[0]->width, 32.0f);
}

TEST_F(TextureRegions, SplitPictureDrawsBackWithoutSeams) {
    writeTGA("screen.tga", 640, 480, positional);
    testsupport::writeWholeFile("screen.tga.ini",
                                "[Skin 0]\nleft=0\ntop=0\nwidth=640\nheight=480\n"
                                "[Skin 1]\nleft=240\ntop=244\nwidth=31\nheight=20\n");
    Texture texture(JString("screen.tga"), 0);
    ASSERT_EQ(texture.pSubTextures->getCount(), 6);
    ASSERT_EQ(texture.skins.size(), 2u);
    auto* whole = dynamic_cast<QuadMosaic*>(texture.skins[0]);
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->columns, 3);
    EXPECT_EQ(whole->rows, 2);
    EXPECT_EQ(whole->width, 640.0f);
    EXPECT_EQ(whole->height, 480.0f);
    const Quad* topLeft = whole->tiles[0];
    EXPECT_EQ(topLeft->pTexture, texture.pSubTextures->getNth(0));
    EXPECT_EQ(topLeft->pixelRect.left, 1);
    EXPECT_EQ(topLeft->pixelRect.bottom, 255);
    EXPECT_FLOAT_EQ(topLeft->texLeft, 1.0f / 256.0f);
    EXPECT_FLOAT_EQ(topLeft->texRight, 255.0f / 256.0f);
    EXPECT_EQ(whole->tiles[5]->width, 132.0f);
    EXPECT_EQ(whole->tiles[5]->height, 226.0f);
    // The tiles live in their sub-textures' skin lists, after each one's own skin.
    EXPECT_EQ(static_cast<Texture*>(texture.pSubTextures->getNth(5))->skins.back(), whole->tiles[5]);

    auto expectPicture = [&](const std::vector<uint32_t>& px, int left, int top, int w, int h, int atX, int atY) {
        int wrong = 0;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                if (pixelAt(px, atX + x, atY + y) != (positional(left + x, top + y) & 0xFFFFFFu) && wrong++ < 5)
                    ADD_FAILURE() << "picture pixel " << left + x << "," << top + y;
            }
        }
        EXPECT_EQ(wrong, 0);
    };
    expectPicture(drawSkin(whole, V3(0, 0, 0)), 0, 0, 640, 480, 0, 0);
    // A region across the inner corner of four sub-textures, odd wide: its
    // half-pixel shift keeps it on whole pixels.
    const std::vector<uint32_t> part = drawSkin(texture.skins[1], V3(0, 0, 0));
    expectBox(part, 320 - 15, 240 - 10, 320 + 15, 240 + 9);
    expectPicture(part, 240, 244, 31, 20, 305, 230);

    // The tiles are filled again from the file; the skins stay as they were.
    notifyModeStep(3, 2);
    notifyModeStep(2, 1);
    ASSERT_TRUE(graphics()->restorePresentation());
    graphics()->setGlobalRenderState();
    notifyModeStep(1, 2);
    expectPicture(drawSkin(whole, V3(0, 0, 0)), 0, 0, 640, 480, 0, 0);
}

TEST_F(TextureRegions, MalformedRegionFilesAreFatalAndNameTheFile) {
    writeTGA("pic.tga", 64, 32, opaqueGrey);
    writeTGA("big.tga", 300, 40, opaqueGrey);
    struct Case {
        const char* picture;
        const char* regions;
        const char* message;
    } cases[] = {
        {"pic.tga", "[Skin 1]\nleft=0\ntop=0\nwidth=1\nheight=1\n",
         "Error: Texture-region file 'pic.tga.ini': Key 'left' could not be found in section 'Skin 0'.\n Function: "
         "loadSkins()"},
        {"pic.tga", "[Skin 0]\nleft=0\ntop=0\nwidth=1\n", "'pic.tga.ini': Key 'height' could not be found"},
        {"pic.tga", "[Skin 0]\nleft=60\ntop=0\nwidth=5\nheight=1\n", "'pic.tga.ini': Section 'Skin 0'"},
        {"big.tga", "[Skin 0]\nleft=0\ntop=0\nwidth=300\nheight=40\n[Skin 1]\nleft=290\ntop=0\nwidth=20\nheight=4\n",
         "'big.tga.ini': Section 'Skin 1' (left 290, top 0, width 20, height 4) leaves the 300x40 picture."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.regions);
        testsupport::writeWholeFile(std::string(c.picture) + ".ini", c.regions);
        EXPECT_JOV_FATAL_TEXT(Texture(JString(c.picture), 0), c.message);
    }
}
