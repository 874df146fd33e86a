/*
 * Draws rectangles and lines for overlays: each call lists its corners, copies them into a
 * short-lived VertexBuffer, commits it and then draws it with no texture given. theJov and its
 * graphics device must exist before the first call.
 */
#include "LineDrawing.h"

#include "Jov.h"
#include "JovGraphics.h"
#include "VertexBuffer.h"

namespace {

struct Corner {
    float x;
    float y;
    JColor color;
};

// A temporary buffer per call: these serve overlays, not bulk drawing.
void drawCorners(const Corner* corners, int count, int primitive) {
    VertexBuffer buffer(count);
    for (int i = 0; i < count; ++i) {
        Vertex& v = buffer.vertices[size_t(i)];
        v.u = v.v = 0;
        v.color = corners[i].color;
        v.x = corners[i].x;
        v.y = corners[i].y;
        v.z = 0;
    }
    buffer.commit();
    theJov->graphics->loadIdentity();
    buffer.draw(nullptr, primitive, 0, -1);
}

bool isZero(const JColor& c) { return c.getWord() == 0; }

}  // namespace

void drawFilledRect(const float r[4], JColor color) {
    // A strip wants its corners in zigzag order: {0, 0, 10, 5} gives (0,0), (10,0), (0,5), (10,5),
    // two triangles that share a diagonal.
    const Corner corners[4] = {{r[0], r[1], color}, {r[2], r[1], color}, {r[0], r[3], color}, {r[2], r[3], color}};
    drawCorners(corners, 4, VertexBuffer::TRIANGLE_STRIP);
}

void drawRect(const float r[4], JColor color) {
    // The first corner comes again at the end because a line strip does not close itself.
    const Corner corners[5] = {
        {r[0], r[1], color}, {r[2], r[1], color}, {r[2], r[3], color}, {r[0], r[3], color}, {r[0], r[1], color}};
    drawCorners(corners, 5, VertexBuffer::LINE_STRIP);
}

void drawLine(const float l[4], JColor color0, JColor color1) {
    const Corner corners[2] = {{l[0], l[1], color0}, {l[2], l[3], isZero(color1) ? color0 : color1}};
    drawCorners(corners, 2, VertexBuffer::LINE_STRIP);
}
