#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A glyph cut for a font texture: coverage (0..255) per pixel, top row first.
struct GlyphCell {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;

    GlyphCell() = default;
    GlyphCell(int w, int h) : width(w), height(h), coverage(static_cast<std::size_t>(w) * h, 0) {}
    std::uint8_t& at(int x, int y) { return coverage[static_cast<std::size_t>(y) * width + x]; }
};

// Renders characters of one font face at one pixel size into cells that all
// hang from the same top line, so a string drawn cell by cell shares one
// baseline. The cell's top lies topMargin pixels above the capital letters.
class GlyphRasterizer {
public:
    enum class Hinting {
        Vertical,  // the face's own hints, followed only down: soft stems
        Face,      // the face's own hints, followed across too: stems on whole pixels
        Auto,      // FreeType's own, lightly: capital and x-heights on whole pixels
    };

    GlyphRasterizer(const std::string& fontPath, int pixelSize, int topMargin, Hinting hinting = Hinting::Vertical);
    ~GlyphRasterizer();
    GlyphRasterizer(const GlyphRasterizer&) = delete;
    GlyphRasterizer& operator=(const GlyphRasterizer&) = delete;

    int cellHeight() const { return cellHeightPx; }
    int baseline() const { return baselinePx; }
    int capTop() const { return baselinePx - capHeightPx; }
    int spaceAdvance() const;

    // The full-height cell of a character, as wide as its advance less
    // trimRight (widened where the ink reaches beyond it). With snugGap of 0
    // or more the cell hugs the ink instead: nothing before it (or as much as
    // after it, with snugBothSides), and snugGap columns after its last solid
    // stroke, so every pair of letters is set the same distance apart.
    GlyphCell renderCell(std::uint32_t codePoint, int trimRight, int snugGap = -1, bool snugBothSides = false) const;
    // Only the inked rectangle of a character: the accents that are placed
    // over other letters are measured by their ink.
    GlyphCell renderInk(std::uint32_t codePoint) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
    int cellHeightPx = 0;
    int baselinePx = 0;
    int capHeightPx = 0;
};
