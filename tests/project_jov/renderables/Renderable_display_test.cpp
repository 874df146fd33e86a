// Renderables drawing on a real OpenGL context, checked by the pixels read
// back: a rotated, scaled and tinted quad lands where its placement puts it,
// its hit test agrees with what was drawn pixel for pixel, a skin drawn
// outside the scene twice shows twice, and the texture mode follows the
// colour for the renderable's own draw only; a world-aligned quad
// repeats its texture texel for texel.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include "GraphicsEngine.h"
#include "MathConstants.h"
#include "Quad.h"
#include "Renderable.h"
#include "Texture.h"

namespace {

uint32_t rgba(uint32_t r, uint32_t g, uint32_t b, uint32_t a) { return r | g << 8 | b << 16 | a << 24; }

// Quadrants: red top-left, green top-right, blue bottom-left, white bottom-right.
uint32_t quadrants(int x, int y) {
    const bool right = x >= 20, bottom = y >= 10;
    if (!right && !bottom) return rgba(255, 0, 0, 255);
    if (right && !bottom) return rgba(0, 255, 0, 255);
    if (!right) return rgba(0, 0, 255, 255);
    return rgba(255, 255, 255, 255);
}

// The world point at the centre of a window pixel (one unit per pixel, y up).
V3 pixelCentre(int column, int row) { return V3(float(column) - 320.0f + 0.5f, 240.0f - float(row) - 0.5f, 0.0f); }

}  // namespace

using RenderableDisplay = GraphicsEngine;

TEST_F(RenderableDisplay, RotatedScaledTintedQuadLandsWhereItsPlacementSays) {
    writeTGA("quads.tga", 40, 20, quadrants);
    Texture texture(JString("quads.tga"), 0);
    Renderable r;
    r.bHasInvXform = 1;
    r.color = JColor(255, 128, 255, 255);
    const V3 position(100, 50, 0), rotation(0, 0, HALF_PI), scale(2, 1, 1);
    r.setSkinAndXform(texture.skins[0], &position, &rotation, &scale);
    graphics()->clear(JColor(0, 0, 0, 255));
    r.render();
    expectStateAsRecorded(graphics()->renderState);
    const std::vector<uint32_t> px = readBack();

    // Scaled to 80 x 20 along its own x, then turned a quarter left: it
    // stands 20 wide and 80 high around (100, 50), the picture's top edge
    // on the left. Window columns 410..429, rows 150..229.
    struct Probe {
        int column, row;
        uint32_t colour;
    } probes[] = {
        {415, 225, 0x0000FFu},  // red, picture top-left: bottom-left on screen
        {415, 155, 0x008000u},  // green tinted half: top-left
        {425, 225, 0xFF0000u},  // blue: bottom-right
        {425, 155, 0xFF80FFu},  // white tinted: top-right
        {409, 190, 0u},        {430, 190, 0u}, {420, 149, 0u}, {420, 230, 0u},
    };
    for (const Probe& p : probes) {
        EXPECT_EQ(pixelAt(px, p.column, p.row), p.colour) << p.column << "," << p.row;
    }

    // The hit test agrees with the drawing at every pixel around it.
    int disagreements = 0;
    for (int row = 140; row < 240; ++row) {
        for (int column = 400; column < 440; ++column) {
            const bool drawn = pixelAt(px, column, row) != 0u;
            if (r.isPointInside(pixelCentre(column, row)) != drawn && disagreements++ < 5)
                ADD_FAILURE() << "pixel " << column << "," << row << (drawn ? " drawn but missed" : " hit but blank");
        }
    }
    EXPECT_EQ(disagreements, 0);
    // The bounds reach the figure's corners.
    EXPECT_TRUE(r.isPointInsideBounds(pixelCentre(411, 151)));
    EXPECT_FALSE(r.isPointInsideBounds(pixelCentre(405, 145)));
}

TEST_F(RenderableDisplay, PostTransformAndCollisionsFollowTheDrawing) {
    writeTGA("dot.tga", 10, 10, [](int, int) { return rgba(255, 255, 255, 255); });
    Texture texture(JString("dot.tga"), 0);
    Renderable a, b;
    a.bHasInvXform = b.bHasInvXform = 1;
    const V3 left(-7, 0, 0);
    a.setSkinAndXform(texture.skins[0], &left, nullptr, nullptr);
    b.setSkinAndXform(texture.skins[0], nullptr, nullptr, nullptr);
    b.setPostXform(Matrix::translation(100, 0, 0));
    graphics()->clear(JColor(0, 0, 0, 255));
    a.render();
    b.render();
    const std::vector<uint32_t> px = readBack();
    EXPECT_EQ(pixelAt(px, 420 - 5, 240), 0xFFFFFFu);
    EXPECT_EQ(pixelAt(px, 420 + 4, 240), 0xFFFFFFu);
    EXPECT_EQ(pixelAt(px, 420 + 5, 240), 0u);
    EXPECT_TRUE(b.isPointInside(pixelCentre(424, 240)));
    EXPECT_FALSE(b.isPointInside(pixelCentre(425, 240)));
    EXPECT_FALSE(a.collide(&b));

    // Moved next to each other the circles (radius about 7.07) overlap.
    b.setPostXform(Matrix());
    EXPECT_TRUE(a.collide(&b));
    b.collisionSensitivity = a.collisionSensitivity = 0.49f;
    EXPECT_FALSE(a.collide(&b));
}

TEST_F(RenderableDisplay, SkinDrawnTwiceOutsideTheSceneShowsTwiceUnchanged) {
    writeTGA("dot.tga", 4, 4, [](int, int) { return rgba(255, 255, 255, 255); });
    Texture texture(JString("dot.tga"), 0);
    Skin* skin = texture.skins[0];
    const V3 originBefore = skin->origin;
    graphics()->clear(JColor(0, 0, 0, 255));
    skin->drawAt(V3(-50, 0, 0), JColor(255, 0, 0, 255));
    skin->drawAt(V3(50, 0, 0), JColor(0, 255, 0, 255));
    const std::vector<uint32_t> px = readBack();
    EXPECT_EQ(pixelAt(px, 270, 240), 0x0000FFu);
    EXPECT_EQ(pixelAt(px, 370, 240), 0x00FF00u);
    EXPECT_EQ(pixelAt(px, 320, 240), 0u);
    EXPECT_EQ(skin->origin.x, originBefore.x);
    EXPECT_EQ(skin->width, 4.0f);
    EXPECT_EQ(jov()->statRenderablesDrawn, 2);
}

TEST_F(RenderableDisplay, TextureModeFollowsTheColourForTheRenderablesOwnDraw) {
    const RenderStateCache& state = graphics()->renderState;
    Renderable r;
    r.setTextureMode();
    EXPECT_EQ(state.requestedTextureMode(), GLenum(GL_REPLACE));
    r.color.alpha = 254;
    r.setTextureMode();
    EXPECT_EQ(state.requestedTextureMode(), GLenum(GL_MODULATE));
    r.color = JColor(255, 255, 255, 255);
    r.render();  // no skin: draws nothing, leaves the resting mode asked for
    EXPECT_EQ(state.requestedTextureMode(), GLenum(GL_MODULATE));

    // Drawn outside a renderable after an opaque white one, a blended
    // texture still takes its vertex colour.
    writeTGA("white.tga", 8, 8, [](int, int) { return rgba(255, 255, 255, 255); });
    Texture texture(JString("white.tga"), 0);
    const V3 left(-50, 0, 0);
    r.setSkinAndXform(texture.skins[0], &left, nullptr, nullptr);
    graphics()->clear(JColor(0, 0, 0, 255));
    r.render();
    EXPECT_EQ(state.textureMode(), GLenum(GL_REPLACE));
    VertexBuffer& vertices = texture.skins[0]->vertexBuffer;
    vertices.setColor(JColor(0, 0, 255, 255), false);
    graphics()->loadIdentity();
    vertices.draw(&texture, VertexBuffer::TRIANGLE_STRIP, 0, -1);
    const std::vector<uint32_t> px = readBack();
    EXPECT_EQ(pixelAt(px, 270, 240), 0xFFFFFFu);
    EXPECT_EQ(pixelAt(px, 320, 240), 0xFF0000u);
}

TEST_F(RenderableDisplay, WorldAlignedQuadRepeatsItsTextureByTheTexelInsteadOfStretching) {
    // A texture of exactly the picture's size, each texel telling its column and row.
    graphics()->bSimulate256x256TextureHW = false;
    const auto texel = [](int column, int row) { return rgba(uint32_t(16 * column), uint32_t(32 * row), 255, 255); };
    writeTGA("tile.tga", 16, 8, texel);
    Texture texture(JString("tile.tga"), 0);
    ASSERT_EQ(texture.width, 16);
    ASSERT_EQ(texture.height, 8);
    Quad quad;
    quad.pTexture = &texture;
    quad.bWorldAligned = true;
    quad.worldOffsetX = -5.0f;
    quad.worldOffsetY = 2.0f;
    quad.setSize(40, 20);
    const Vertex* v = quad.vertexBuffer.vertices.get();
    EXPECT_FLOAT_EQ(v[0].u, (-20.0f + 5.0f) / 16.0f);
    EXPECT_FLOAT_EQ(v[0].v, (-10.0f - 2.0f) / 8.0f);
    EXPECT_FLOAT_EQ(v[3].u, (20.0f + 5.0f) / 16.0f);
    EXPECT_FLOAT_EQ(v[3].v, (10.0f - 2.0f) / 8.0f);

    Renderable r;
    r.setSkinAndXform(&quad, nullptr, nullptr, nullptr);
    graphics()->clear(JColor(0, 0, 0, 255));
    r.render();
    const std::vector<uint32_t> px = readBack();
    // Window columns 300..339 and rows 230..249. A pixel at local (x, y)
    // shows texel (x + 5, -y - 2), wrapped: the 16 x 8 picture repeats
    // two and a half times across and two and a half times down.
    int wrong = 0;
    for (int row = 230; row < 250; ++row) {
        for (int column = 300; column < 340; ++column) {
            const int u = column - 315, w = row - 242;
            const uint32_t expected = texel(((u % 16) + 16) % 16, ((w % 8) + 8) % 8) & 0x00FFFFFFu;
            if (pixelAt(px, column, row) != expected && wrong++ < 5)
                ADD_FAILURE() << "pixel " << column << "," << row << " shows " << std::hex << pixelAt(px, column, row)
                              << " not " << expected;
        }
    }
    EXPECT_EQ(wrong, 0);
    for (int row : {229, 250}) EXPECT_EQ(pixelAt(px, 320, row), 0u) << row;
    for (int column : {299, 340}) EXPECT_EQ(pixelAt(px, column, 240), 0u) << column;

    // Switched off, the corners carry the texture rectangle again: the
    // picture is stretched once over the quad.
    quad.bWorldAligned = false;
    quad.setSize(40, 20);
    EXPECT_EQ(v[0].u, 0.0f);
    EXPECT_EQ(v[3].v, 1.0f);
}
