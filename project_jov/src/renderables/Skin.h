#pragma once
// The figure a Renderable draws: width x height pixels centred on the
// renderable's local origin (x right, y up), with a hotspot (origin) that
// lands on the renderable's position. Skin itself draws nothing; Quad,
// QuadMosaic and the nine-slice stretch skin do.
#include "JColor.h"
#include "JovBase.h"
#include "Matrix.h"
#include "V3.h"
#include "VertexBuffer.h"

class Renderable;

class Skin : public JovBase {
    JOV_DECLARE_RUNTIME_CLASS();

public:
    Skin();
    ~Skin() override;
    RuntimeClass* getRuntimeClass() const override;

    // Moves the matrix being composed by minus the hotspot, so the shift
    // reaches the vertices before the renderable's scale and rotation.
    virtual void applyOrigin(Matrix& xform);
    // p in local space, the hotspot already removed: left and bottom edges
    // inside, right and top edges outside; z is ignored.
    virtual bool isPointInside(V3 p);
    // Draws the vertices in the renderable's colour; nothing in Skin itself.
    virtual void draw(Renderable* renderable);
    virtual V3 getHalfSize();
    virtual V3 local2world(V3 p);
    virtual V3 world2local(V3 p);
    virtual V3 local2worldOld(V3 p);
    virtual V3 world2localOld(V3 p);

    // The hotspot by a numeric-keypad code: 7 top-left ... 3 bottom-right,
    // 5 and 0 the centre; any other code changes nothing. Uses the current
    // size, and replaces any shift a texture-region file gave.
    void setOrigin(int alignment);
    // Draws the skin once at a position, outside any scene object.
    void drawAt(V3 position, JColor color);

    V3 origin;
    VertexBuffer vertexBuffer;
    float width = 0.0f;
    float height = 0.0f;
};
