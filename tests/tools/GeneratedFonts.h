#pragma once
// The generated font textures built into quad fonts the way the loader builds
// them (same advances, spacings, accent offsets, first symbols and composite
// letters), without a window: each glyph is a quad of its region's size, and
// the texture's alpha is kept beside it so tests can find a glyph's ink.
//
// Header only, for the data tests of this folder.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "FontQuad.h"
#include "LanguageTexts.h"
#include "Quad.h"
#include "TestSupport.h"
#include "TgaRead.h"

namespace fontdata {

// A rectangle in a glyph's own pixels: x right, y down from its top row.
struct Box {
    int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom exclusive
    bool empty() const { return right <= left || bottom <= top; }
    double centreX() const { return (left + right) / 2.0; }
};

struct Glyph {
    int width = 0, height = 0;
    std::vector<int> alpha;  // top row first
    int at(int x, int y) const { return alpha[static_cast<std::size_t>(y * width + x)]; }
    // The box of the pixels that read as ink.
    Box ink(int threshold = 96) const {
        Box b{width, height, -1, -1};
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (at(x, y) > threshold) {
                    b.left = std::min(b.left, x), b.right = std::max(b.right, x + 1);
                    b.top = std::min(b.top, y), b.bottom = std::max(b.bottom, y + 1);
                }
        return b.right < 0 ? Box{} : b;
    }
};

// How the loader configures one font.
struct Recipe {
    const char* name;
    std::vector<const char*> stems;
    int firstSymbol;  // FontQuad::CONTINUE keeps the font's own start
    int advance, spacing, accentUpper, accentLower;
    bool composites;
};

inline const std::vector<Recipe>& recipes() {
    static const std::vector<Recipe> all = {
        {"tiny", {"font-tiny"}, FontQuad::CONTINUE, 3, 1, 0, 0, false},
        {"small", {"font-small"}, 0, 2, 1, 0, 3, true},
        {"medium", {"font-medium"}, 0, 5, 0, 4, 4, true},
        {"large", {"font-large-1", "font-large-2"}, 0, 8, 1, 8, 8, true},
    };
    return all;
}

inline std::vector<Box> readRegions(const std::string& path) {
    const std::string text = testsupport::readWholeFile(path);
    std::map<int, std::map<std::string, int>> sections;
    const std::regex sectionLine(R"(^\[Skin (\d+)\]$)"), keyLine(R"(^(\w+)=(-?\d+)$)");
    int current = -1;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        std::smatch m;
        if (std::regex_match(line, m, sectionLine))
            current = std::stoi(m[1]);
        else if (std::regex_match(line, m, keyLine) && current >= 0)
            sections[current][m[1]] = std::stoi(m[2]);
        start = end + 1;
    }
    std::vector<Box> boxes;
    for (int i = 0; sections.count(i); ++i) {
        auto& s = sections[i];
        boxes.push_back({s["left"], s["top"], s["left"] + s["width"], s["top"] + s["height"]});
    }
    EXPECT_EQ(boxes.size(), sections.size()) << "gap in the Skin sections of " << path;
    return boxes;
}

// One font as the program has it, plus the ink of every glyph it was given.
class BuiltFont {
public:
    explicit BuiltFont(const Recipe& r) : recipe(r) {
        font.defaultAdvance = r.advance;
        font.defaultSpacing = r.spacing;
        font.accentOffsetUpper = r.accentUpper;
        font.accentOffsetLower = r.accentLower;
        int next = r.firstSymbol == FontQuad::CONTINUE ? 33 : r.firstSymbol;
        for (const char* stem : r.stems) {
            const std::string path = std::string(JOV_BINARY_DIR) + "/data-stage/gfx/font/" + stem + ".tga";
            testsupport::TgaPicture picture;
            if (!testsupport::parseTga(testsupport::readWholeFile(path), picture)) {
                ADD_FAILURE() << "cannot read " << path;
                return;
            }
            // Every region becomes the next symbol; the one at the space is passed over.
            for (const Box& region : readRegions(path + ".ini")) {
                if (next == 32) {
                    ++next;
                    continue;
                }
                if (next >= FontQuad::NUMSYMBOLS) break;
                Glyph& g = glyphs[next];
                g.width = region.right - region.left;
                g.height = region.bottom - region.top;
                for (int y = region.top; y < region.bottom; ++y)
                    for (int x = region.left; x < region.right; ++x) g.alpha.push_back(picture.alpha(x, y));
                quads.push_back(std::make_unique<Quad>());
                quads.back()->setSize(static_cast<float>(g.width), static_cast<float>(g.height));
                font.symbolData[next].pQuad = quads.back().get();
                font.symbolData[next].spacing = font.defaultSpacing;
                ++next;
            }
        }
        // What addSourceTexture works out from the same glyphs.
        for (const auto& [s, g] : glyphs) font.lineHeight = std::max(font.lineHeight, g.height);
        if (glyphs.count('A')) font.capHeight = glyphs.at('A').height;
        if (r.composites) font.defineCompositeChars();
    }
    BuiltFont(const BuiltFont&) = delete;
    BuiltFont& operator=(const BuiltFont&) = delete;

    // The ink of the glyph a symbol draws (for a composite letter: its base's).
    const Glyph* glyphOf(int symbol) const {
        const Quad* quad = font.symbolData[symbol].pQuad;
        for (const auto& [s, g] : glyphs)
            if (font.symbolData[s].pQuad == quad && quad != nullptr && ownGlyph(s)) return &g;
        return nullptr;
    }
    const Glyph* accentOf(int symbol) const {
        const Quad* quad = font.symbolData[symbol].pAccentQuad;
        for (const auto& [s, g] : glyphs)
            if (quad != nullptr && font.symbolData[s].pQuad == quad && ownGlyph(s)) return &g;
        return nullptr;
    }
    int width(const char* text) const { return font.getTextSize(JString(text)).width; }

    const Recipe& recipe;
    FontQuad font;

private:
    // Whether a symbol's quad is the one its own region made (composites borrow their base's).
    bool ownGlyph(int s) const { return font.symbolData[s].pAccentQuad == nullptr; }

    std::map<int, Glyph> glyphs;
    std::vector<std::unique_ptr<Quad>> quads;
};

// Every byte of the five language tables' texts that is a letter built from a
// base and an accent.
inline std::vector<int> accentedLettersInUse() {
    bool seen[256] = {};
    for (int i = 0; i < LANGUAGE_TEXT_LANGUAGES * LANGUAGE_TEXT_ROWS; ++i)
        for (const char* p = languageTexts[i]; p != nullptr && *p != 0; ++p) {
            const auto b = static_cast<unsigned char>(*p);
            if (b == 0x1F) {  // an escape's payload is not a letter
                if (p[1] != 0) ++p;
                if (*p != 0 && p[1] != 0) ++p;
                continue;
            }
            seen[b] = true;
        }
    std::vector<int> letters;
    for (int b = 0x9F; b < 256; ++b)
        if (seen[b] && (b == 0x9F || (b >= 0xC0 && b != 0xC6 && b != 0xD0 && b != 0xD7 && b != 0xD8 && b != 0xDE &&
                                      b != 0xDF && b != 0xE6 && b != 0xF0 && b != 0xF7 && b != 0xF8 && b != 0xFE)))
            letters.push_back(b);
    return letters;
}

}  // namespace fontdata
