#pragma once
// One row of a font's cache texture holding the pixels of one rendered
// string, drawn as a single quad. The font keeps its entries and textures.
#include <cstdint>

#include "JColor.h"
#include "JString.h"
#include "JovBase.h"
#include "V3.h"

class FontQuad;
class Quad;
class Renderable;
class Texture;

class FontQuadCacheEntry : public JovBase {
    JOV_DECLARE_RUNTIME_CLASS();

public:
    FontQuadCacheEntry(FontQuad* font, Texture* texture, int left, int top, int bottom, int right);
    ~FontQuadCacheEntry() override;
    RuntimeClass* getRuntimeClass() const override;

    // Copies the glyph pixels of the text into the row and uploads the row.
    void fillCache(const JString& newText);
    // The row's top-left corner at the frame's position, in its axes and colour.
    void draw(Renderable* frame);
    void drawAt(V3 position, JColor color);

    std::int32_t lastUsedFrame = -1000;
    JString text;
    FontQuad* pFont = nullptr;  // not owned
    Quad* pQuad = nullptr;      // owned
};
