// The nine-slice skin: its vertex layout, and by the pixels read back its
// borders keeping their size in pixels while the middle stretches, at
// several sizes.
#include "StretchSkin.h"

#include <gtest/gtest.h>

#include <memory>

#include "GraphicsEngine.h"
#include "Quad.h"
#include "Renderable.h"
#include "Texture.h"

namespace {

// The border's size both in the texture and on the screen. Two borders need 32 pixels, so the
// sizes compared by pixels below stay above that in both directions.
constexpr int BORDER = 16;

// The slice (0, 1, 2) a coordinate of a frame with 16-pixel borders lies in.
int slice(int at, int size) { return at < BORDER ? 0 : (at >= size - BORDER ? 2 : 1); }

// Each of the nine cells of the frame in its own colour: red by column, green by row.
uint32_t cellColour(int column, int row) {
    // Each channel is 60, 140 or 220, so no two cells share a colour and none can be mistaken for
    // the black background.
    return uint32_t(60 + 80 * column) | uint32_t(60 + 80 * row) << 8 | 0xFF000000u;
}

}  // namespace

class StretchSkins : public GraphicsEngine {
protected:
    // Nearest filtering, so that every stretched pixel shows one texel.
    void configure() override { jov()->config->setBool("JovGraphics", "bBilinearFilter", false); }

    void SetUp() override {
        GraphicsEngine::SetUp();
        writeTGA("frame.tga", 64, 64, [](int x, int y) { return cellColour(slice(x, 64), slice(y, 64)); });
        texture = std::make_unique<Texture>(JString("frame.tga"), 0);
    }
    void TearDown() override {
        texture.reset();
        GraphicsEngine::TearDown();
    }
    Quad* source() const { return static_cast<Quad*>(texture->skins[0]); }

    std::unique_ptr<Texture> texture;
};

TEST_F(StretchSkins, VerticesLayThreeBandsOfBordersAndMiddle) {
    StretchSkin skin(source());
    skin.setBorders(BORDER, BORDER, BORDER, BORDER);
    EXPECT_EQ(skin.width, 64.0f) << "first as large as its source";
    EXPECT_EQ(skin.height, 64.0f);
    EXPECT_FLOAT_EQ(skin.innerTexCoords.left, 16.0f / 256.0f);
    EXPECT_FLOAT_EQ(skin.innerTexCoords.bottom, 48.0f / 256.0f);
    skin.setSize(200, 40);
    // 200 x 40 centred on the origin runs from -100 to 100 and from 20 down to -20; 16 in from
    // each edge gives 84 and 4. The frame is square with equal borders, so one table serves both u
    // and v.
    const float xs[4] = {-100, -84, 84, 100}, ys[4] = {20, 4, -4, -20};
    const float us[4] = {0, 16.0f / 256, 48.0f / 256, 64.0f / 256};
    for (int band = 0; band < 3; ++band) {
        for (int i = 0; i < 4; ++i) {
            for (int k = 0; k < 2; ++k) {
                // Eight vertices a band, in pairs of upper and lower for each of the four x. Band
                // 1, i = 2, k = 1 is vertex 13: x 84, y -4, u and v both 48/256.
                const Vertex& v = skin.vertexBuffer.vertices[size_t(8 * band + 2 * i + k)];
                SCOPED_TRACE(testing::Message() << band << " " << i << " " << k);
                EXPECT_EQ(v.x, xs[i]);
                EXPECT_EQ(v.y, ys[band + k]);
                EXPECT_FLOAT_EQ(v.u, us[i]);
                EXPECT_FLOAT_EQ(v.v, us[band + k]);
            }
        }
    }
    // A height of zero or less falls back to the source's 64, not to the 40 set before.
    skin.setSize(-5, -1);
    EXPECT_EQ(skin.width, -5.0f) << "a width is used as given";
    EXPECT_EQ(skin.height, 64.0f);
    skin.setSize(30, 0);
    EXPECT_EQ(skin.height, 64.0f);
}

TEST_F(StretchSkins, BordersKeepTheirSizeAtEverySize) {
    StretchSkin skin(source());
    skin.setBorders(BORDER, BORDER, BORDER, BORDER);
    Renderable owner;
    const struct Size { int w, h; } sizes[] = {{200, 40}, {100, 100}, {64, 64}, {40, 34}, {300, 200}};
    for (const Size& s : sizes) {
        SCOPED_TRACE(testing::Message() << s.w << "x" << s.h);
        skin.setSize(float(s.w), float(s.h));
        owner.setSkinAndXform(&skin, nullptr, nullptr, nullptr);
        graphics()->clear(JColor(0, 0, 0, 255));
        owner.render();
        const std::vector<uint32_t> px = readBack();
        // The sizes are even, so the halves are whole pixels: 200 x 40 starts at column 220, row
        // 220.
        const int left = 320 - s.w / 2, top = 240 - s.h / 2;
        int wrong = 0;
        // Two pixels more on each side also catch a frame drawn too large.
        for (int y = top - 2; y < top + s.h + 2; ++y) {
            for (int x = left - 2; x < left + s.w + 2; ++x) {
                const bool inside = x >= left && x < left + s.w && y >= top && y < top + s.h;
                const uint32_t expected =
                    inside ? cellColour(slice(x - left, s.w), slice(y - top, s.h)) & 0xFFFFFFu : 0u;
                // The increment is reached only after a mismatch, so it counts wrong pixels alone;
                // the first four are reported one by one, the rest only counted.
                if (pixelAt(px, x, y) != expected && wrong++ < 4) ADD_FAILURE() << "pixel " << x << "," << y;
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

TEST_F(StretchSkins, WithoutTopAndBottomBordersOnlyTheMiddleBandIsDrawn) {
    StretchSkin skin(source());
    // The two zeros are the top and bottom borders. With both at zero a single band of 8 vertices
    // is drawn, the middle one, which starts at index 8.
    skin.setBorders(BORDER, 0, 0, BORDER);
    skin.setSize(100, 20);
    Renderable owner;
    owner.color = JColor(255, 255, 255, 128);
    owner.setSkinAndXform(&skin, nullptr, nullptr, nullptr);
    jov()->statVertices = 0;
    owner.render();
    EXPECT_EQ(jov()->statVertices, 8);
    EXPECT_EQ(skin.vertexBuffer.vertices[8].color, owner.color) << "drawn in the owner's colour";
    // One of the two borders is enough to bring back all three bands, 3 * 8 = 24 vertices,
    // including the band of zero height.
    skin.setBorders(BORDER, BORDER, 0, BORDER);
    jov()->statVertices = 0;
    owner.render();
    EXPECT_EQ(jov()->statVertices, 24);
}
