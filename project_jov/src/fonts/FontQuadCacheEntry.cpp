/*
 * Composes a string once into its row of a cache texture, so that afterwards the whole string is
 * drawn as a single quad. fillCache wipes the pixels of the previous text, blits the glyphs from
 * their saved source images into the saved image of the cache texture, fits the quad to the result
 * and uploads the row. The two draw methods use just that quad, so the row must be filled before
 * they can show the text. Both of them stamp the current frame number into lastUsedFrame.
 */
#include "FontQuadCacheEntry.h"

#include <algorithm>

#include "AssertText.h"
#include "FontQuad.h"
#include "Jov.h"
#include "MemoryImageFile.h"
#include "Quad.h"
#include "Renderable.h"
#include "Texture.h"

JOV_IMPLEMENT_RUNTIME_CLASS(FontQuadCacheEntry, JovBase::staticRuntimeClass(), nullptr)

namespace {

// Keeps the texel rectangle, the texture coordinates and the size of the quad in step. The quad's
// pTexture must already be set, because it converts texels to coordinates.
void setPixelRect(Quad& quad, const Rect& rect) {
    quad.pixelRect = rect;
    const TexCoordRect tex = quad.pTexture->getTexCoordRect(rect);
    quad.texLeft = tex.left;
    quad.texTop = tex.top;
    quad.texRight = tex.right;
    quad.texBottom = tex.bottom;
    quad.resetSize();
}

}  // namespace

FontQuadCacheEntry::FontQuadCacheEntry(FontQuad* font, Texture* texture, int left, int top, int bottom, int right)
    : pFont(font), pQuad(new Quad()) {
    pQuad->pTexture = texture;
    pQuad->resetSize();
    setPixelRect(*pQuad, Rect(left, top, bottom, right));
}

FontQuadCacheEntry::~FontQuadCacheEntry() { delete pQuad; }

void FontQuadCacheEntry::fillCache(const JString& newText) {
    Texture* texture = pQuad->pTexture;
    // The area of the previous text, or the constructor's rectangle on the first fill.
    const Rect used = pQuad->pixelRect;
    texture->clear(&used, pFont->bCacheClearWhite);
    text = newText;
    MemoryImageFile* pDestMIF = texture->pSavedSourceData;
    JOV_ASSERT_TEXT(pDestMIF != nullptr, "pDestMIF!=NULL");

    const int left = used.left, top = used.top;
    // With an empty text the loop does not run and the quad shrinks to zero width and height.
    int x = left, right = left, bottom = top;
    const int length = static_cast<int>(text.size());
    for (int pos = 0; pos < length; ++pos) {
        const std::uint16_t symbol = pFont->decodeSymbol(text, pos);
        const TextSize size = pFont->getSymbolSize(symbol);
        // The spacing after the last symbol stays outside the quad. From x = 0, widths 10 and 8
        // with spacing 2 give right = 10, then x = 12 and right = 20.
        right = x + size.width;
        bottom = std::max(bottom, top + size.height);
        // Numbers from NUMSYMBOLS up have no symbolData entry; they move x on by their width but
        // draw nothing.
        const Quad* glyph = symbol < FontQuad::NUMSYMBOLS ? pFont->symbolData[symbol].pQuad : nullptr;
        if (glyph != nullptr) {
            const MemoryImageFile* pSrcMIF = glyph->pTexture->pSavedSourceData;
            JOV_ASSERT_TEXT(pSrcMIF != nullptr, "pSrcMIF!=NULL");
            const Point at(x, top);
            pDestMIF->blit(pSrcMIF, &glyph->pixelRect, &at);
        }
        x += size.width + (symbol < FontQuad::NUMSYMBOLS ? pFont->symbolData[symbol].spacing : 0);
    }
    setPixelRect(*pQuad, Rect(left, top, bottom, right));
    pQuad->setOrigin(7);

    // Spans the whole texture width and not just the new text, so that cleared pixels of a longer
    // previous text reach the texture too.
    const Rect upload(left, top, top + pFont->lineHeight, texture->realWidth);
    const Point at(left, top);
    texture->copyImageData(pDestMIF, &upload, &at);
}

void FontQuadCacheEntry::draw(Renderable* frame) {
    Renderable row;
    row.bSkipVisibility = 1;
    row.color = frame->color;
    row.setPostXform(frame->xform);
    row.setSkinAndXform(pQuad, nullptr, nullptr, nullptr);
    row.render();
    lastUsedFrame = theJov->frameCount;
}

void FontQuadCacheEntry::drawAt(V3 position, JColor color) {
    pQuad->drawAt(position, color);
    lastUsedFrame = theJov->frameCount;
}
