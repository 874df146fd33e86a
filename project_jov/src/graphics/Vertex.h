#pragma once
// The renderer's one vertex layout, OpenGL's interleaved GL_T2F_C4UB_V3F.
#include "JColor.h"

struct Vertex {
    float u;
    float v;
    JColor color;
    float x;
    float y;
    float z;
};

static_assert(sizeof(Vertex) == 24, "Vertex must match GL_T2F_C4UB_V3F");
