#pragma once
// An array of vertices drawn straight from memory as one primitive, with one
// texture or none, keeping the resting render state intact around the draw.
#include <cstdint>
#include <memory>

#include "JColor.h"
#include "JovBase.h"
#include "Vertex.h"

class Texture;

class VertexBuffer : public JovBase {
public:
    // Primitive codes of draw.
    enum { POINTS = 0, LINES = 1, LINE_STRIP = 2, TRIANGLES = 3, TRIANGLE_STRIP = 4, TRIANGLE_FAN = 5 };

    explicit VertexBuffer(int n = 0);
    ~VertexBuffer() override;
    JOV_DECLARE_RUNTIME_CLASS();

public:
    RuntimeClass* getRuntimeClass() const override;

    // A new count discards the contents; the same count keeps them.
    void resize(int n);
    // Counts one rewrite of the vertices in the frame statistics.
    void commit();
    void setColor(JColor color, bool force);
    // count < 0 means up to the last vertex; a null texture draws untextured.
    void draw(Texture* texture, int primitive, int first, int count);

    std::unique_ptr<Vertex[]> vertices;
    int32_t vertexCount = 0;
};
