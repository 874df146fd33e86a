/*
 * Turns the skins of font textures into a symbol table, then measures and draws strings from it.
 * Measuring and drawing both walk the bytes through decodeSymbol and getAdvance, so they agree on
 * where each symbol stands. A draw call ends in drawText, which aligns the pen and then draws
 * glyph by glyph, shows a pre-rendered cache row, or halves a string too wide for a row and calls
 * itself on both parts. Glyphs must be loaded before composites are defined from them. A cache
 * dropped on a mode change is only set aside, and is deleted at the next drawText or in the
 * destructor.
 */
#include "FontQuad.h"

#include <algorithm>

#include "AssertText.h"
#include "ConfigSection.h"
#include "ErrorManager.h"
#include "FontQuadCacheEntry.h"
#include "Jov.h"
#include "JovGraphics.h"
#include "Logger.h"
#include "Quad.h"
#include "Renderable.h"
#include "Texture.h"

JOV_IMPLEMENT_RUNTIME_CLASS(FontQuad, JovBase::staticRuntimeClass(), nullptr)

namespace {

constexpr int AUTO_PLACE = -999;
// Lies above NUMSYMBOLS, so the range tests before each table access turn it away and it ends up
// as a gap of defaultAdvance pixels.
constexpr std::uint16_t NO_SYMBOL = 0xFFFF;
// Rows of a cache texture.
constexpr int CACHE_TEXTURE_SIZE = 256;
// Symbol 32 (the space) never takes a glyph.
constexpr std::uint16_t SPACE = 32;
// A cache entry kept longer than about half an hour of frames is no longer a cache.
constexpr std::int32_t LONGEST_TTL = 100000;

// Stands in for symbols outside the table: no quad and spacing 0, so getAdvance answers plain
// defaultAdvance.
const FontQuad::Symbol EMPTY_SYMBOL;

int truncated(float value) { return static_cast<int>(value); }

// A scratch drawable carrying the frame's transform and colour: everything
// the font draws goes through one, so the text follows its frame.
void adoptFrame(Renderable& scratch, const Renderable& frame) {
    // The frame's transform is taken as it stands. A caller that has just moved the frame must
    // call updateVisuals on it first, as drawTextAt and drawTextShadowed do.
    scratch.bSkipVisibility = 1;
    scratch.color = frame.color;
    scratch.setPostXform(frame.xform);
}

// One accent with the letters it combines with. The longest row has 12 pairs, so the zero-filled
// rest of the array leaves at least one 0 code, and compositeDefinitions skips those.
struct CompositeRow {
    std::uint16_t accent;
    int dy;
    // code, base pairs, ended by a 0 code
    std::uint16_t pairs[13][2];
};

// The codes 0xEC to 0xEF are built on symbol 0x7F instead of 'i', and setCompositeChar counts that
// symbol as lower case. The last row has a dy of 0, so its accent stays at the pen's height
// instead of being lifted over the letter.
const CompositeRow COMPOSITES[] = {
    {0x60,
     AUTO_PLACE,
     {{0xC0, 'A'},
      {0xC8, 'E'},
      {0xCC, 'I'},
      {0xD2, 'O'},
      {0xD9, 'U'},
      {0xE0, 'a'},
      {0xE8, 'e'},
      {0xEC, 0x7F},
      {0xF2, 'o'},
      {0xF9, 'u'}}},
    {0xB4,
     AUTO_PLACE,
     {{0xC1, 'A'},
      {0xC9, 'E'},
      {0xCD, 'I'},
      {0xD3, 'O'},
      {0xDA, 'U'},
      {0xDD, 'Y'},
      {0xE1, 'a'},
      {0xE9, 'e'},
      {0xED, 0x7F},
      {0xF3, 'o'},
      {0xFA, 'u'},
      {0xFD, 'y'}}},
    {0x88,
     AUTO_PLACE,
     {{0xC2, 'A'},
      {0xCA, 'E'},
      {0xCE, 'I'},
      {0xD4, 'O'},
      {0xDB, 'U'},
      {0xE2, 'a'},
      {0xEA, 'e'},
      {0xEE, 0x7F},
      {0xF4, 'o'},
      {0xFB, 'u'}}},
    {0x98, AUTO_PLACE, {{0xC3, 'A'}, {0xD1, 'N'}, {0xD5, 'O'}, {0xE3, 'a'}, {0xF1, 'n'}, {0xF5, 'o'}}},
    {0xA8,
     AUTO_PLACE,
     {{0x9F, 'Y'},
      {0xC4, 'A'},
      {0xCB, 'E'},
      {0xCF, 'I'},
      {0xD6, 'O'},
      {0xDC, 'U'},
      {0xE4, 'a'},
      {0xEB, 'e'},
      {0xEF, 0x7F},
      {0xF6, 'o'},
      {0xFC, 'u'},
      {0xFF, 'y'}}},
    {0xB0, AUTO_PLACE, {{0xC5, 'A'}, {0xE5, 'a'}}},
    {0xB8, 0, {{0xC7, 0x43}, {0xE7, 0x63}}},
};

struct CompositeDef {
    std::uint16_t code, base, accent;
    int dy;
};

// The table in ascending order of the composite symbol.
std::vector<CompositeDef> compositeDefinitions() {
    std::vector<CompositeDef> defs;
    for (const CompositeRow& row : COMPOSITES)
        for (const auto& pair : row.pairs)
            if (pair[0] != 0) defs.push_back({pair[0], pair[1], row.accent, row.dy});
    std::sort(defs.begin(), defs.end(), [](const CompositeDef& a, const CompositeDef& b) { return a.code < b.code; });
    return defs;
}

// Whether a byte may start the second half of a split string.
bool startsSymbol(unsigned char b) { return b == FontQuad::SYMBOL_ESCAPE || b < 0x80; }

}  // namespace

FontQuad::FontQuad() {
    // Below 0 an entry drawn this frame could be refilled before the frame is shown.
    cacheTTLframes =
        ConfigSection(theJov->config, "FontQuad").readInt("cacheTTLframes", cacheTTLframes, 0, LONGEST_TTL);
}

FontQuad::~FontQuad() {
    JOV_LOG("~FontQuad", "Cache usage: %d textures (%d entries).", cacheTextures.getCount(), cacheEntries.getCount());
    if (!theJov->bRelease) {
        for (BasicLink* node = cacheEntries.head; node != nullptr; node = node->next)
            if (node->isLive())
                JOV_LOG("~FontQuad", "Contents: %s", static_cast<FontQuadCacheEntry*>(node)->text.c_str());
    }
    releaseRetiredCache();
    cacheEntries.deleteChildren();
    cacheTextures.deleteChildren();
}

// The symbol counter lives on between calls, so a set of glyphs may be spread over several
// textures. A skin that falls on symbol 32 is used up without being stored: with start 31 and
// three skins, the first becomes symbol 31, the second is dropped and the third becomes symbol 33.
void FontQuad::addSourceTexture(Texture* texture, std::int16_t start) {
    if (start != CONTINUE) nextSymbolToLoad = static_cast<std::uint16_t>(start);
    for (Skin* skin : texture->skins) {
        if (nextSymbolToLoad == SPACE) {
            nextSymbolToLoad = SPACE + 1;
            continue;
        }
        JOV_ASSERT_TEXT(nextSymbolToLoad < NUMSYMBOLS, "nextSymbolToLoad<NUMSYMBOLS");
        // A texture cut into sub-textures has mosaics for skins; a glyph must be one quad.
        JOV_CHECK(skin->getRuntimeClass()->isKindOf(Quad::staticRuntimeClass()), "A font texture was split.");
        Quad* glyph = static_cast<Quad*>(skin);
        Symbol& symbol = symbolData[nextSymbolToLoad];
        symbol.pQuad = glyph;
        // The spacing is copied here, so a later change of defaultSpacing reaches only glyphs
        // loaded after it.
        symbol.spacing = defaultSpacing;
        glyph->setOrigin(7);
        ++nextSymbolToLoad;
    }
    // A texture may be added more than once, for instance with another start, but is listed once
    // for the checks in canUseCache.
    if (std::find(sourceTextures.begin(), sourceTextures.end(), texture) == sourceTextures.end())
        sourceTextures.push_back(texture);

    int tallest = 0;
    // The whole table is scanned, not just the new glyphs, because lineHeight has to cover the
    // tallest glyph of all textures added so far. Cache rows are sized from it.
    for (const Symbol& symbol : symbolData)
        if (symbol.pQuad != nullptr) tallest = std::max(tallest, truncated(symbol.pQuad->height));
    lineHeight = tallest;
    // The first of these three that has a glyph decides. A font with none of them keeps its
    // previous capHeight.
    for (std::uint16_t c : {std::uint16_t('A'), std::uint16_t('a'), std::uint16_t('0')}) {
        if (symbolData[c].pQuad != nullptr) {
            capHeight = truncated(symbolData[c].pQuad->height);
            break;
        }
    }
}

// Builds a symbol from the base's quad and a second quad drawn over it. The quad pointers and the
// spacing are copied, so base and accent must already be loaded, and reloading either later does
// not change the composite. A base without a glyph is accepted and counts as 0 wide; a missing
// accent trips the assertion.
void FontQuad::setCompositeChar(std::uint16_t code, std::uint16_t base, std::uint16_t accent, int dx, int dy) {
    JOV_ASSERT(code < NUMSYMBOLS && base < NUMSYMBOLS && accent < NUMSYMBOLS);
    Symbol& symbol = symbolData[code];
    const Symbol& baseSymbol = symbolData[base];
    symbol.pQuad = baseSymbol.pQuad;
    symbol.pAccentQuad = symbolData[accent].pQuad;
    JOV_ASSERT_TEXT(symbol.pAccentQuad != nullptr, "symbolData[c].pAccentQuad!=NULL");
    const float baseWidth = baseSymbol.pQuad != nullptr ? float(truncated(baseSymbol.pQuad->width)) : 0.0f;
    const float accentWidth = float(truncated(symbol.pAccentQuad->width));
    const float accentHeight = float(truncated(symbol.pAccentQuad->height));
    // Centres the accent over the base. A base 9 wide and an accent 4 wide give (1 + 9 - 4) * 0.5
    // = 3.
    if (dx == AUTO_PLACE) dx = truncated((1.0f + baseWidth - accentWidth) * 0.5f);
    if (dy == AUTO_PLACE) {
        const bool lower = (base >= 'a' && base <= 'z') || base == 0x7F;
        const int off = lower ? accentOffsetLower : accentOffsetUpper;
        // With an offset of 2 and an accent 4 high, dy becomes -2 + 4 + 1 = 3.
        dy = truncated(float(-off) + accentHeight + 1.0f);
    }
    symbol.accentDx = dx;
    symbol.accentDy = dy;
    symbol.spacing = baseSymbol.spacing;
}

// No code in the table also serves as a base or an accent, so no composite depends on another
// having been set first.
void FontQuad::defineCompositeChars() {
    for (const CompositeDef& def : compositeDefinitions())
        setCompositeChar(def.code, def.base, def.accent, AUTO_PLACE, def.dy);
}

// The caller's loop adds 1 to pos after each call, which is why pos is left on the last byte read
// and not after it.
std::uint16_t FontQuad::decodeSymbol(const JString& text, int& pos) const {
    const unsigned char b = static_cast<unsigned char>(text[pos]);
    if (b != SYMBOL_ESCAPE) return b;
    if (pos + 2 >= static_cast<int>(text.size())) {
        // Leaving pos on the final byte makes the caller's loop end here, so the remains of the
        // cut escape are not read as symbols of their own.
        pos = static_cast<int>(text.size()) - 1;
        return NO_SYMBOL;
    }
    pos += 2;
    const int high = static_cast<unsigned char>(text[pos - 1]) & 0x7F;
    const int low = static_cast<unsigned char>(text[pos]) & 0x7F;
    // Each of the two bytes gives 7 bits. The bytes 0x82 and 0x85 give 2 and 5, so the symbol is
    // 256 + (2 * 128 + 5) = 517. A first value above 5 lands beyond the table.
    const int symbol = 256 + ((high << 7) | low);
    return symbol < NUMSYMBOLS ? static_cast<std::uint16_t>(symbol) : NO_SYMBOL;
}

TextSize FontQuad::getSymbolSize(std::uint16_t symbol) const {
    const Quad* glyph = symbol < NUMSYMBOLS ? symbolData[symbol].pQuad : nullptr;
    if (glyph == nullptr) return {defaultAdvance, 0};
    return {truncated(glyph->width), truncated(glyph->height)};
}

// The spacing is part of the advance, so a text's width includes the gap after its last glyph. A
// glyph 7 wide with spacing 1 advances 8.
int FontQuad::getAdvance(std::uint16_t symbol) const {
    const Symbol& s = symbol < NUMSYMBOLS ? symbolData[symbol] : EMPTY_SYMBOL;
    return s.spacing + (s.pQuad != nullptr ? truncated(s.pQuad->width) : defaultAdvance);
}

TextSize FontQuad::getTextSize(const JString& text, int* limit) const {
    TextSize size;
    const int length = static_cast<int>(text.size());
    for (int pos = 0; pos < length; ++pos) {
        const int first = pos;
        const std::uint16_t symbol = decodeSymbol(text, pos);
        const int advance = getAdvance(symbol);
        size.width += advance;
        size.height = std::max(size.height, symbol < NUMSYMBOLS && symbolData[symbol].pQuad != nullptr
                                                ? truncated(symbolData[symbol].pQuad->height)
                                                : 0);
        // The symbol that crosses the limit is taken back, and its first byte becomes the cut, so
        // an escape is never divided. Three symbols advancing 8 each with a limit of 20 stop at
        // 24, giving width 16 and a limit of 2.
        if (limit != nullptr && size.width > *limit) {
            size.width -= advance;
            *limit = first;
            return size;
        }
    }
    return size;
}

// Works on its own copy of the text, since takeSegment eats it from the front. Each round measures
// the plain part before a marker, then drops the 8 markup characters after it.
TextSize FontQuad::getTextSizeWithMarkup(JString text) const {
    TextSize size;
    JString segment;
    while (!text.empty()) {
        const bool marked = takeSegment(text, segment);
        if (marked && text.size() < static_cast<std::size_t>(MARKUP_LENGTH))
            JOV_FATAL(format("Colour markup cut short in '%s'", text.c_str()));
        const TextSize part = getTextSize(segment);
        size.width += part.width;
        size.height = std::max(size.height, part.height);
        if (marked) text.erase(0, MARKUP_LENGTH);
    }
    return size;
}

// A marker at the very start gives an empty segment and still answers true, so callers must go by
// the result and not by whether the segment is empty.
bool FontQuad::takeSegment(JString& text, JString& segment) {
    const std::size_t marker = text.find(static_cast<char>(MARKUP_MARKER));
    if (marker == JString::npos) {
        segment = text;
        text.clear();
        return false;
    }
    segment = text.substr(0, marker);
    text.erase(0, marker + 1);
    return true;
}

// Asked again for each string of four bytes or more drawn without NO_CACHE, so a change to either
// switch or to a texture's scale takes effect with the next such string.
bool FontQuad::canUseCache() const {
    const JovGraphics* graphics = theJov->graphics;
    if (!bCacheEnabled || graphics == nullptr || !graphics->bEnableFontCache) return false;
    // A cache texture needs at least one row.
    if (lineHeight + 1 > CACHE_TEXTURE_SIZE) return false;
    // Rows are copied from the kept pictures at the glyphs' own pixel
    // rectangles; a halved picture no longer matches them.
    for (const Texture* texture : sourceTextures)
        if (texture->scaleFactor != 1 || texture->pSavedSourceData == nullptr) return false;
    return true;
}

void FontQuad::drawText(Renderable* frame, std::uint32_t flags, const JString& text) {
    if (text.empty()) return;
    // A draw call does not run inside the engine's walk over its objects, so the retired cache can
    // be deleted now.
    releaseRetiredCache();
    const int width = getTextSize(text).width;
    // The pen starts at the frame's origin with y growing upward, and each flag adds its own
    // shift. Centring halves in whole pixels: a width of 51 moves the pen left by 25.
    V3 pen(0.0f, 0.0f, 0.0f);
    if (flags & ALIGN_RIGHT) pen.x -= float(width);
    if (flags & ALIGN_CENTER) pen.x -= float(width / 2);
    if (flags & ALIGN_CENTER_LINE) pen.y += float(lineHeight / 2);
    if (flags & ALIGN_LINE_BOTTOM) pen.y += float(lineHeight);
    if (flags & ALIGN_CAP_BOTTOM) pen.y += float(capHeight);

    Renderable scratch;
    adoptFrame(scratch, *frame);
    scratch.position = pen;
    scratch.updateVisuals();

    if ((flags & NO_CACHE) || text.size() < 4 || !canUseCache()) {
        // Accents come first because they take their start from the scratch's transform, which
        // holds the aligned pen. drawDirect then moves that same scratch from glyph to glyph.
        drawAccents(&scratch, text);
        drawDirect(scratch, pen, text);
    } else if (width <= MAX_CACHED_WIDTH) {
        // Accents are drawn separately on this path too, beside the row that the cache entry
        // shows.
        drawAccents(&scratch, text);
        findCacheEntry(text)->draw(&scratch);
    } else {
        drawSplit(scratch, text);
    }
}

// The pen is counted in the frame's axes, since the scratch was given the frame's transform. A
// symbol without a glyph draws nothing but still moves the pen.
void FontQuad::drawDirect(Renderable& glyphs, V3 pen, const JString& text) {
    const int length = static_cast<int>(text.size());
    for (int pos = 0; pos < length; ++pos) {
        const std::uint16_t symbol = decodeSymbol(text, pos);
        if (symbol < NUMSYMBOLS && symbolData[symbol].pQuad != nullptr) {
            glyphs.setSkinAndXform(symbolData[symbol].pQuad, &pen, nullptr, nullptr);
            glyphs.render();
        }
        pen.x += float(getAdvance(symbol));
    }
}

// Cuts near the middle byte without dividing an escape. From the middle it looks back for a byte
// that may start a symbol, then decodes from the front to find the symbol end at or after that
// place. For 'a', 'b', 0x1F, 0x82, 0x85, 'c' the middle is 3, the look back stops at 2, and the
// second half begins with the whole escape.
void FontQuad::drawSplit(Renderable& scratch, const JString& text) {
    const int length = static_cast<int>(text.size());
    const int middle = length / 2;
    int split = middle;
    if (!startsSymbol(static_cast<unsigned char>(text[middle]))) {
        for (int i = middle - 1; i >= 0; --i) {
            if (startsSymbol(static_cast<unsigned char>(text[i]))) {
                split = i;
                break;
            }
        }
        // A cut at 0 would leave the first half empty, so the middle is used and the decoding
        // below moves it to the end of the symbol there.
        if (split == 0) split = middle;
    }
    // Keep escapes whole: move the split to the end of the symbol it falls in.
    int boundary = 0;
    for (int pos = 0; pos < length; ++pos) {
        decodeSymbol(text, pos);
        if (pos + 1 >= split) {
            boundary = pos + 1;
            break;
        }
    }
    split = boundary;
    if (split >= length) {
        // One symbol alone wider than a cache row.
        drawAccents(&scratch, text);
        drawDirect(scratch, scratch.position, text);
        return;
    }
    // The halves are placed in the frame's axes: the scratch holds the pen.
    Renderable halves;
    adoptFrame(halves, scratch);
    // The cut now lies between 1 and length - 1, so both halves are shorter than the text. The
    // recursion therefore ends, at the latest when a half has fewer than 4 bytes and is drawn
    // directly.
    const JString first = text.substr(0, split);
    const JString second = text.substr(split);
    // The caller's alignment is already in the scratch's position, so passing its flags on would
    // shift the halves a second time.
    drawText(&halves, ALIGN_LEFT, first);
    // The first half's width includes the spacing after its last glyph, so the seam looks like any
    // other gap between letters.
    halves.position.x += float(getTextSize(first).width);
    halves.updateVisuals();
    drawText(&halves, ALIGN_LEFT, second);
}

// The pen counts from 0, so the frame passed in must already stand at the start of the text,
// alignment included.
void FontQuad::drawAccents(Renderable* frame, const JString& text) {
    Renderable accents;
    adoptFrame(accents, *frame);
    float penX = 0.0f;
    const int length = static_cast<int>(text.size());
    for (int pos = 0; pos < length; ++pos) {
        const std::uint16_t symbol = decodeSymbol(text, pos);
        if (symbol < NUMSYMBOLS && symbolData[symbol].pAccentQuad != nullptr) {
            const Symbol& s = symbolData[symbol];
            const V3 at(penX + float(s.accentDx), float(s.accentDy), 0.0f);
            accents.setSkinAndXform(s.pAccentQuad, &at, nullptr, nullptr);
            accents.render();
        }
        penX += float(getAdvance(symbol));
    }
}

void FontQuad::drawTextEllipsis(Renderable* frame, std::uint32_t flags, const JString& text, int maxWidth) {
    if (getTextSize(text).width <= maxWidth) {
        drawText(frame, flags, text);
        return;
    }
    static const JString DOTS("...");
    // Room is kept for the dots: with dots 12 wide and a maxWidth of 100, the text may take 88.
    // When nothing is left, the dots are drawn alone, even if they are wider than maxWidth.
    int limit = maxWidth - getTextSize(DOTS).width;
    JString cut;
    if (limit > 0) {
        // The text is wider than maxWidth and so wider than limit. The measuring therefore stops
        // early and turns limit from pixels into a byte count.
        getTextSize(text, &limit);
        cut = text.substr(0, static_cast<std::size_t>(limit));
    }
    cut += DOTS;
    drawText(frame, flags, cut);
}

// Draws the text twice through the same frame, the shadow first so that the text lies over it. The
// frame is borrowed for the shadow: its position and colour are put back, and its transform
// refreshed, before the second draw.
void FontQuad::drawTextShadowed(Renderable* frame, std::uint32_t flags, const JString& text, V3 offset,
                                JColor shadowColor) {
    const JovGraphics* graphics = theJov->graphics;
    if (graphics != nullptr && graphics->bTextShadows) {
        const V3 position = frame->position;
        const JColor color = frame->color;
        frame->position = position + offset;
        frame->updateVisuals();
        frame->color = shadowColor;
        drawText(frame, flags, text);
        frame->position = position;
        frame->updateVisuals();
        frame->color = color;
    }
    drawText(frame, flags, text);
}

void FontQuad::drawTextAt(V3 position, JColor color, std::uint32_t flags, const JString& text) {
    Renderable at;
    at.position = position;
    at.updateVisuals();
    at.color = color;
    drawText(&at, flags, text);
}

void FontQuad::drawTextShadowedAt(V3 position, JColor color, std::uint32_t flags, const JString& text, V3 offset,
                                  JColor shadowColor) {
    Renderable at;
    at.position = position;
    at.updateVisuals();
    at.color = color;
    drawTextShadowed(&at, flags, text, offset, shadowColor);
}

void FontQuad::onJOVmodeChange(std::int32_t oldMode, std::int32_t newMode) {
    // Only the change from mode 2 to mode 1 drops the cache. Both lists are empty afterwards, so
    // the next string that wants the cache builds a new texture.
    if (oldMode != 2 || newMode != 1) return;
    // The engine is walking every object: set the cache aside whole, entries
    // first, and delete it once the walk is over.
    for (JovBase* holder : {&cacheEntries, &cacheTextures}) {
        while (holder->head != nullptr) {
            // The head is read afresh each round because the node leaves this list before it joins
            // the other. The joining order matters, as releaseRetiredCache deletes from the head.
            BasicLink* node = holder->head;
            holder->BasicLink::remove(node);
            retiredCache.addTail(node);
        }
    }
}

void FontQuad::releaseRetiredCache() {
    // Entries before the textures their quads show.
    while (retiredCache.head != nullptr) retiredCache.head->deleteMe();
}

// Cuts a new texture into full-width rows and adds an entry for each. A lineHeight of 15 gives
// rows of 16 pixels and 16 entries. canUseCache has to be asked first: it keeps the row height
// within 256, so there is at least one row and the result is not null.
FontQuadCacheEntry* FontQuad::createCacheTexture() {
    Texture* texture = new Texture(CACHE_TEXTURE_SIZE, CACHE_TEXTURE_SIZE, Texture::TEXTURE_KEEPSOURCE);
    cacheTextures.addTail(texture);
    const int rowHeight = lineHeight + 1;
    const int rows = CACHE_TEXTURE_SIZE / rowHeight;
    JOV_LOG("createCacheTexture", "Creating new cache texture (%d cache entries).", rows);
    texture->clear(nullptr, bCacheClearWhite);
    FontQuadCacheEntry* first = nullptr;
    for (int i = 0; i < rows; ++i) {
        auto* entry = new FontQuadCacheEntry(this, texture, 0, i * rowHeight, (i + 1) * rowHeight, CACHE_TEXTURE_SIZE);
        cacheEntries.addTail(entry);
        if (first == nullptr) first = entry;
    }
    return first;
}

// Takes the first entry in list order that has rested long enough, not the oldest. With
// cacheTTLframes at 2, an entry last used in frame 10 is free from frame 13. Even at 0 it stays
// untouched for the rest of frame 10. When no entry is free the cache grows by a texture.
FontQuadCacheEntry* FontQuad::getFreeCacheEntry() {
    const std::int32_t frame = theJov->frameCount;
    for (BasicLink* node = cacheEntries.head; node != nullptr; node = node->next) {
        if (!node->isLive()) continue;
        auto* entry = static_cast<FontQuadCacheEntry*>(node);
        // In 64 bits: the sum passes the 32-bit range near the end of either count.
        if (std::int64_t{frame} > std::int64_t{entry->lastUsedFrame} + cacheTTLframes) return entry;
    }
    return createCacheTexture();
}

// The text alone is the key. Colour and place are left out because they come from the scratch at
// draw time, so one row serves the same string in different colours, such as a text and its
// shadow.
FontQuadCacheEntry* FontQuad::findCacheEntry(const JString& text) {
    for (BasicLink* node = cacheEntries.head; node != nullptr; node = node->next) {
        if (!node->isLive()) continue;
        auto* entry = static_cast<FontQuadCacheEntry*>(node);
        if (entry->text == text) return entry;
    }
    FontQuadCacheEntry* entry = getFreeCacheEntry();
    entry->fillCache(text);
    return entry;
}
