#pragma once
// One rectangle of a texture as a skin: four vertices (top-left, top-right,
// bottom-left, bottom-right) drawn as one triangle strip.
#include "Rect.h"
#include "Skin.h"

class Texture;

class Quad : public Skin {
    JOV_DECLARE_RUNTIME_CLASS();

public:
    Quad();
    ~Quad() override;
    RuntimeClass* getRuntimeClass() const override;

    void draw(Renderable* renderable) override;
    // The size the texture rectangle covers on pTexture, which must be set:
    // the width keeps its sign (mirrored left to right gives a negative
    // width), the height is taken as its absolute value.
    virtual void resetSize();
    // Sets the size in pixels and rewrites the four vertices. With
    // world-aligned mapping (and a texture) the texture coordinates follow
    // the vertex positions in texels, so a quad larger than its texture
    // repeats the picture instead of stretching it.
    void setSize(float w, float h);

    Texture* pTexture = nullptr;  // not owned
    float texLeft = 0.0f;
    float texTop = 0.0f;  // the picture's top: v grows downward in the picture
    float texRight = 1.0f;
    float texBottom = 1.0f;
    // The same rectangle in the texture's pixels; only the texture's skin
    // builders set it, and it has no meaning before.
    Rect pixelRect;
    // Read by setSize only: set them before the size. The offsets, in
    // texels, shift the picture under the vertices.
    bool bWorldAligned = false;
    float worldOffsetX = 0.0f;
    float worldOffsetY = 0.0f;
};
