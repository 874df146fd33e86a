#pragma once
// A font whose glyphs are quads cut from font textures. It measures strings,
// draws them aligned in the frame of a Renderable, cuts them with "..." and
// draws drop shadows. Strings of four bytes or more normally come from a
// cache of pre-rendered rows (FontQuadCacheEntry) instead of glyph by glyph.
//
// Text is single-byte; 0x1F, b1, b2 reaches the symbols 256 to 1023.
#include <cstdint>
#include <vector>

#include "JColor.h"
#include "JString.h"
#include "JovBase.h"
#include "V3.h"

class FontQuadCacheEntry;
class Quad;
class Renderable;
class Texture;

struct TextSize {
    std::int32_t width = 0;
    std::int32_t height = 0;
};

class FontQuad : public JovBase {
    JOV_DECLARE_RUNTIME_CLASS();

public:
    static constexpr int NUMSYMBOLS = 1024;
    static constexpr unsigned char SYMBOL_ESCAPE = 0x1F;
    static constexpr unsigned char MARKUP_MARKER = 30;
    static constexpr int MARKUP_LENGTH = 8;
    // Alignment flags of the draw calls. With no flag the text starts at x
    // and hangs down from y; ALIGN_TOP and ALIGN_LEFT only say so at the call
    // and move nothing.
    enum : std::uint32_t {
        ALIGN_TOP = 1,
        ALIGN_LEFT = 2,
        ALIGN_CENTER = 4,
        ALIGN_RIGHT = 8,
        ALIGN_CENTER_LINE = 0x10,
        ALIGN_LINE_BOTTOM = 0x20,
        ALIGN_CAP_BOTTOM = 0x40,
        NO_CACHE = 0x80,
    };
    // A symbol given to the loader as "keep counting where the last texture ended".
    static constexpr std::int16_t CONTINUE = -1;
    // The widest string one cache row holds.
    static constexpr int MAX_CACHED_WIDTH = 255;

    struct Symbol {
        Quad* pQuad = nullptr;        // not owned: a skin of its texture
        Quad* pAccentQuad = nullptr;  // not owned
        std::int32_t spacing = 0;
        std::int32_t accentDx = 0;
        std::int32_t accentDy = 0;  // y up, relative to the pen
    };

    FontQuad();
    ~FontQuad() override;
    RuntimeClass* getRuntimeClass() const override;

    // Every skin of the texture becomes the next symbol; symbol 32 (the
    // space) is never given a glyph, its skin is passed over.
    void addSourceTexture(Texture* texture, std::int16_t start = CONTINUE);
    // dx or dy of -999 places the accent automatically.
    void setCompositeChar(std::uint16_t code, std::uint16_t base, std::uint16_t accent, int dx, int dy);
    void defineCompositeChars();

    // pos ends on the symbol's last byte. An escape cut short by the end of
    // the text or beyond the table reads as a symbol without glyph.
    std::uint16_t decodeSymbol(const JString& text, int& pos) const;
    TextSize getSymbolSize(std::uint16_t symbol) const;
    int getAdvance(std::uint16_t symbol) const;
    // With a limit: the longest prefix no wider than *limit; *limit becomes its byte length.
    TextSize getTextSize(const JString& text, int* limit = nullptr) const;
    // Moves the text before the first colour marker into segment and drops the
    // marker, so that text begins with the markup; false when there is no
    // marker (segment is then the whole text and text is left empty).
    static bool takeSegment(JString& text, JString& segment);
    // Colour markers and their 8 characters do not count; a marker cut short is fatal.
    TextSize getTextSizeWithMarkup(JString text) const;

    void drawText(Renderable* frame, std::uint32_t flags, const JString& text);
    void drawTextEllipsis(Renderable* frame, std::uint32_t flags, const JString& text, int maxWidth);
    void drawTextShadowed(Renderable* frame, std::uint32_t flags, const JString& text, V3 offset, JColor shadowColor);
    void drawTextAt(V3 position, JColor color, std::uint32_t flags, const JString& text);
    void drawTextShadowedAt(V3 position, JColor color, std::uint32_t flags, const JString& text, V3 offset,
                            JColor shadowColor);
    void drawAccents(Renderable* frame, const JString& text);

    void onJOVmodeChange(std::int32_t oldMode, std::int32_t newMode) override;

    // The string cache.
    FontQuadCacheEntry* createCacheTexture();
    FontQuadCacheEntry* getFreeCacheEntry();
    FontQuadCacheEntry* findCacheEntry(const JString& text);
    // Whether a string may come from the cache now: the cache is on, the
    // rows fit a cache texture, and every glyph's pixels can be copied from
    // an unhalved copy of its picture.
    bool canUseCache() const;

    std::int32_t defaultAdvance = 4;
    std::int32_t defaultSpacing = 1;
    std::int32_t lineHeight = 0;
    std::int32_t capHeight = 0;
    std::int32_t accentOffsetUpper = 0;
    std::int32_t accentOffsetLower = 0;
    bool bCacheEnabled = true;
    bool bCacheClearWhite = false;
    Symbol symbolData[NUMSYMBOLS];
    JovBase cacheTextures;
    JovBase cacheEntries;
    std::int32_t cacheTTLframes = 2;
    std::uint16_t nextSymbolToLoad = 33;

private:
    // The scratch carries the frame's transform; pen is where the first glyph goes.
    void drawDirect(Renderable& scratch, V3 pen, const JString& text);
    void drawSplit(Renderable& scratch, const JString& text);
    // The cache dropped on a lost presentation waits here until the engine's
    // walk over every object is over: deleting objects during that walk would
    // pull nodes out from under it.
    void releaseRetiredCache();

    std::vector<Texture*> sourceTextures;  // not owned
    JovBase retiredCache;
};
