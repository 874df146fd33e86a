// The vertex buffer and the line functions on a real OpenGL context: draw
// ranges and statistics, the state each draw sets, colour writes and the
// debug overlays.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include "GraphicsEngine.h"
#include "LineDrawing.h"
#include "Texture.h"
#include "VertexBuffer.h"

namespace {

// The tests fill or edit vertex buffers, draw them or plain lines into a real context, then check
// the engine's counters, the cached render state or the pixels read back. fillSquare supplies the
// geometry and expectState the state check. Counters such as statVertices run on through a test,
// so later expectations are totals. With the identity view a point (x, y) lands near pixel (320 +
// x, 240 - y), and a pixel read back holds red in its lowest byte.
const JColor WHITE(255, 255, 255, 255);
const JColor RED(255, 0, 0, 255);

// A square of view units (x0, y0)-(x1, y1) as a 4-vertex triangle strip
// covering the whole of a texture.
void fillSquare(VertexBuffer& buffer, float x0, float y0, float x1, float y1, JColor color) {
    // Each row is u, v, x, y in strip order: top left, top right, bottom left, bottom right when
    // y1 is the larger y. So v grows downward while y grows upward.
    const float corners[4][4] = {{0, 0, x0, y1}, {1, 0, x1, y1}, {0, 1, x0, y0}, {1, 1, x1, y0}};
    // A buffer that already has four vertices keeps its array, so a second call overwrites the
    // first square in place. Writing the vertices directly leaves statVBufferWrites alone.
    buffer.resize(4);
    for (int i = 0; i < 4; ++i) {
        Vertex& v = buffer.vertices[size_t(i)];
        v.u = corners[i][0];
        v.v = corners[i][1];
        v.color = color;
        v.x = corners[i][2];
        v.y = corners[i][3];
        v.z = 0;
    }
}

}  // namespace

class VertexBuffers : public GraphicsEngine {
protected:
    // The three expected values are compared with the engine's cached state, which then goes to
    // the fixture's own check as a whole.
    void expectState(bool texturing, bool blending, GLenum mode) {
        const RenderStateCache& state = graphics()->renderState;
        EXPECT_EQ(state.texturing(), texturing);
        EXPECT_EQ(state.blending(), blending);
        EXPECT_EQ(state.textureMode(), mode);
        expectStateAsRecorded(state);
    }
};

TEST_F(VertexBuffers, RangesAndCountsOfADraw) {
    VertexBuffer buffer(4);
    fillSquare(buffer, -10, -10, 10, 10, RED);
    // A negative count means everything from the start index on: 4 - 2 = 2 vertices. The -7 below
    // gives the same 2, so the total is 4 before the strip adds its own 4.
    buffer.draw(nullptr, VertexBuffer::POINTS, 2, -1);
    EXPECT_EQ(jov()->statVertices, 2);
    buffer.draw(nullptr, VertexBuffer::POINTS, 2, -7);
    EXPECT_EQ(jov()->statVertices, 4);
    buffer.draw(nullptr, VertexBuffer::TRIANGLE_STRIP, 0, 4);
    EXPECT_EQ(jov()->statVertices, 8);
    expectState(false, true, GL_MODULATE);

    VertexBuffer empty(0);
    Texture texture(16, 16, 0);
    jov()->frameCount = 1;
    // With no vertices the draw must end before it touches the texture or the totals, hence still
    // 8 vertices.
    empty.draw(&texture, VertexBuffer::TRIANGLES, 0, -1);
    EXPECT_EQ(jov()->statVertices, 8);
    EXPECT_EQ(jov()->statTexturesUsed, 0) << "an empty buffer binds nothing";
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(VertexBuffers, OpaqueTextureIgnoresVertexColoursAndTheNextBlendedDrawModulates) {
    writeTGA("white.tga", 256, 256, [](int, int) { return 0xFFFFFFFFu; });
    Texture texture(JString("white.tga"), 0);
    // The file is loaded first and the flag then overridden: without alpha the draw turns blending
    // off and selects replace mode.
    texture.bHasAlpha = false;  // as a JPEG picture
    VertexBuffer buffer;
    fillSquare(buffer, -20, -20, 20, 20, RED);
    graphics()->clear(JColor(0, 0, 0, 255));
    graphics()->loadIdentity();
    buffer.draw(&texture, VertexBuffer::TRIANGLE_STRIP, 0, -1);
    expectState(true, false, GL_REPLACE);
    std::vector<uint32_t> px = readBack();
    EXPECT_EQ(pixelAt(px, 320, 240), 0xFFFFFFu) << "replace mode: the red vertices do not tint it";

    texture.bHasAlpha = true;
    // Same buffer, same place: only the flag has changed, so the switch back to modulate must
    // reach OpenGL for white times red to show red.
    buffer.draw(&texture, VertexBuffer::TRIANGLE_STRIP, 0, -1);
    expectState(true, true, GL_MODULATE);
    px = readBack();
    EXPECT_EQ(pixelAt(px, 320, 240), 0x0000FFu) << "modulate mode: the texture takes the vertex colour";
}

TEST_F(VertexBuffers, UntexturedDrawThenTexturedDrawShowsTheTexture) {
    writeTGA("green.tga", 256, 256, [](int, int) { return 0xFF00FF00u; });
    Texture texture(JString("green.tga"), 0);
    VertexBuffer buffer;
    graphics()->clear(JColor(0, 0, 0, 255));
    graphics()->loadIdentity();
    fillSquare(buffer, -30, -5, -20, 5, RED);
    buffer.draw(nullptr, VertexBuffer::TRIANGLE_STRIP, 0, -1);
    // The buffer is reused, so the first draw must have taken its vertices by now. The squares
    // centre on x = -25 and x = 25, which are columns 295 and 345 below.
    fillSquare(buffer, 20, -5, 30, 5, WHITE);
    buffer.draw(&texture, VertexBuffer::TRIANGLE_STRIP, 0, -1);
    expectState(true, true, GL_MODULATE);
    const std::vector<uint32_t> px = readBack();
    EXPECT_EQ(pixelAt(px, 295, 240), 0x0000FFu);
    EXPECT_EQ(pixelAt(px, 345, 240), 0x00FF00u) << "white vertices: the texture's own green";
}

TEST_F(VertexBuffers, SetColorWritesOnlyWhatChanged) {
    VertexBuffer buffer;
    fillSquare(buffer, 0, 0, 1, 1, WHITE);
    buffer.setColor(RED, false);
    EXPECT_EQ(jov()->statVBufferWrites, 1);
    // The vertices are already red, so nothing is written or counted; passing true below forces
    // the write even for an equal colour.
    buffer.setColor(RED, false);
    EXPECT_EQ(jov()->statVBufferWrites, 1);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(buffer.vertices[size_t(i)].color, RED);
    buffer.setColor(RED, true);
    EXPECT_EQ(jov()->statVBufferWrites, 2);

    // With this flag set, setColor changes just the first vertex and counts no buffer write, so
    // the total stays at 2.
    graphics()->bTFACTORSupport = true;
    fillSquare(buffer, 0, 0, 1, 1, WHITE);
    buffer.setColor(RED, false);
    EXPECT_EQ(buffer.vertices[0].color, RED);
    for (int i = 1; i < 4; ++i) EXPECT_EQ(buffer.vertices[size_t(i)].color, WHITE);
    EXPECT_EQ(jov()->statVBufferWrites, 2);
}

TEST_F(VertexBuffers, ResizeKeepsTheSameCountAndDiscardsOthers) {
    VertexBuffer buffer(4);
    buffer.vertices[3].x = 42;
    // An equal count must keep the very same array and its contents, whereas a count of 0 leaves a
    // null array.
    Vertex* before = buffer.vertices.get();
    buffer.resize(4);
    EXPECT_EQ(buffer.vertices.get(), before);
    EXPECT_EQ(buffer.vertices[3].x, 42.0f);
    buffer.resize(24);
    EXPECT_EQ(buffer.vertexCount, 24);
    buffer.resize(0);
    EXPECT_EQ(buffer.vertexCount, 0);
    EXPECT_EQ(buffer.vertices, nullptr);
    // The object is made through the runtime class, cast to BasicLink first and then down to its
    // real type. The test owns it and deletes it.
    VertexBuffer* made =
        static_cast<VertexBuffer*>(static_cast<BasicLink*>(VertexBuffer::staticRuntimeClass()->createObject()));
    EXPECT_EQ(made->vertexCount, 0);
    EXPECT_STREQ(made->getRuntimeClass()->name.c_str(), "VertexBuffer");
    delete made;
}

TEST_F(VertexBuffers, OverdrawDebugLeavesEveryVertexOpaqueWhite) {
    Texture texture(16, 16, 0);
    jov()->statVBufferWrites = 0;  // the texture's whole-picture skin wrote its vertices
    VertexBuffer buffer;
    fillSquare(buffer, -5, -5, 5, 5, RED);
    jov()->debugLevel = 0x40 | 0x08;
    buffer.draw(&texture, VertexBuffer::TRIANGLE_STRIP, 0, -1);
    // Cleared before the checks, so that nothing after this draw runs with the overlays on.
    jov()->debugLevel = 0;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(buffer.vertices[size_t(i)].color, WHITE);
    EXPECT_EQ(jov()->statVBufferWrites, 2);
    EXPECT_EQ(jov()->statVertices, 4 * 3) << "the draw, the overdraw and the outline";
    expectStateAsRecorded(graphics()->renderState);
}

TEST_F(VertexBuffers, UnknownPrimitiveIsFatal) {
    VertexBuffer buffer(4);
    fillSquare(buffer, 0, 0, 1, 1, RED);
    // OpenGL itself knows mode 6 as a triangle fan, but draw refuses it, as it does a negative
    // type.
    EXPECT_JOV_FATAL_TEXT(buffer.draw(nullptr, 6, 0, -1), "Error: Unknown primitive type 6\n Function: draw()");
    EXPECT_JOV_FATAL_TEXT(buffer.draw(nullptr, -1, 0, -1), "Unknown primitive type -1");
}

TEST_F(VertexBuffers, LinesAndRectanglesLandOnTheirPixels) {
    graphics()->clear(JColor(0, 0, 0, 255));
    const float filled[4] = {-100, 100, -60, 60};  // corners in either order
    drawFilledRect(filled, RED);
    const float outline[4] = {-10, -10, 10, 10};
    drawRect(outline, JColor(0, 255, 0, 255));
    const float line[4] = {100, -50, 200, -50};
    drawLine(line, JColor(0, 0, 255, 255), JColor());
    GLfloat modelView[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, modelView);
    // Indices 0, 5, 10 and 15 are the diagonal: the line functions must leave the model view as
    // the identity.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(modelView[i], (i % 5 == 0) ? 1.0f : 0.0f);

    const std::vector<uint32_t> px = readBack();
    // Column 240, row 160 is the point (-80, 80), the middle of the filled rectangle.
    EXPECT_EQ(pixelAt(px, 240, 160), 0x0000FFu);  // inside the filled rectangle
    EXPECT_EQ(pixelAt(px, 320, 240), 0u);         // the outline's inside stays empty
    int outlinePixels = 0, linePixels = 0;
    // The outline spans columns 310 to 330 and rows 230 to 250. The scan adds 5 pixels on each
    // side, and 4 * 20 = 80 is allowed to be 10 off for rasterisation.
    for (int y = 225; y <= 255; ++y)
        for (int x = 305; x <= 335; ++x) outlinePixels += pixelAt(px, x, y) == 0x00FF00u;
    // The line runs from column 420 to 520 near row 290, about 100 pixels, of which 95 must be
    // blue.
    for (int x = 400; x <= 540; ++x)
        for (int y = 285; y <= 295; ++y) linePixels += pixelAt(px, x, y) == 0xFF0000u;
    EXPECT_GE(outlinePixels, 70) << "four sides of about 20 pixels";
    EXPECT_LE(outlinePixels, 90);
    EXPECT_GE(linePixels, 95) << "the second end took the first colour";
}
