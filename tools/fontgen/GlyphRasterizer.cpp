#include "GlyphRasterizer.h"

#include <algorithm>
#include <stdexcept>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_DRIVER_H
#include FT_MODULE_H

namespace {
// Coverage above which an antialiased pixel reads as part of a letter's stroke.
constexpr int kSolidCoverage = 96;
// Coverage up to which a pixel is too faint to see; a snug cell leaves out
// columns with nothing stronger.
constexpr int kFaintCoverage = 24;
}  // namespace

struct GlyphRasterizer::Impl {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Int32 hinting = FT_LOAD_TARGET_NORMAL;

    ~Impl() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }

    // Loads and renders one character; the glyph slot stays valid until the next call.
    FT_GlyphSlot render(std::uint32_t codePoint) const {
        FT_UInt index = FT_Get_Char_Index(face, codePoint);
        if (index == 0) throw std::runtime_error("font has no glyph for U+" + std::to_string(codePoint));
        if (FT_Load_Glyph(face, index, hinting) != 0 || FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0)
            throw std::runtime_error("cannot render U+" + std::to_string(codePoint));
        return face->glyph;
    }
};

GlyphRasterizer::GlyphRasterizer(const std::string& fontPath, int pixelSize, int topMargin, Hinting hinting)
    : impl(std::make_unique<Impl>()) {
    if (FT_Init_FreeType(&impl->library) != 0) throw std::runtime_error("FreeType did not start");
    if (hinting == Hinting::Auto) impl->hinting = FT_LOAD_TARGET_LIGHT | FT_LOAD_FORCE_AUTOHINT;
    if (hinting == Hinting::Face) {
        // The face's own instructions, as written for one-bit screens, fit
        // stems and advances to whole pixels across as well as down; the
        // default interpreter follows them only down.
        FT_UInt version = TT_INTERPRETER_VERSION_35;
        if (FT_Property_Set(impl->library, "truetype", "interpreter-version", &version) != 0)
            throw std::runtime_error("FreeType cannot follow a face's own hinting");
        impl->hinting = FT_LOAD_TARGET_MONO;
    }
    if (FT_New_Face(impl->library, fontPath.c_str(), 0, &impl->face) != 0)
        throw std::runtime_error("cannot open font " + fontPath);
    if (FT_Set_Pixel_Sizes(impl->face, 0, static_cast<FT_UInt>(pixelSize)) != 0)
        throw std::runtime_error("cannot size font " + fontPath);

    FT_GlyphSlot capital = impl->render('H');
    capHeightPx = capital->bitmap_top;
    baselinePx = topMargin + capHeightPx;
    const int descent = static_cast<int>((-impl->face->size->metrics.descender + 63) >> 6);
    cellHeightPx = baselinePx + descent;
}

GlyphRasterizer::~GlyphRasterizer() = default;

int GlyphRasterizer::spaceAdvance() const { return static_cast<int>((impl->render(' ')->advance.x + 32) >> 6); }

GlyphCell GlyphRasterizer::renderCell(std::uint32_t codePoint, int trimRight, int snugGap, bool snugBothSides) const {
    FT_GlyphSlot slot = impl->render(codePoint);
    const FT_Bitmap& bitmap = slot->bitmap;
    const int advance = std::max(1, static_cast<int>((slot->advance.x + 32) >> 6) - trimRight);
    const int inkLeft = slot->bitmap_left;
    const int inkWidth = static_cast<int>(bitmap.width);
    int inkX = std::max(0, inkLeft);  // glyphs that reach left of the pen widen the cell
    int width = std::max(advance + std::max(0, -inkLeft), inkX + inkWidth);
    int firstColumn = 0;  // the bitmap's first column that goes into the cell
    const auto coverage = [&](int col, unsigned row) {
        return bitmap.buffer[row * static_cast<unsigned>(bitmap.pitch) + static_cast<unsigned>(col)];
    };
    if (snugGap >= 0 && inkWidth > 0) {
        // The columns with visible ink, and the last that reads as a stroke, not as antialiasing.
        int firstInk = inkWidth, lastInk = 0, solidRight = 0;
        for (unsigned row = 0; row < bitmap.rows; ++row)
            for (int col = 0; col < inkWidth; ++col) {
                if (coverage(col, row) <= kFaintCoverage) continue;
                firstInk = std::min(firstInk, col);
                lastInk = std::max(lastInk, col + 1);
                if (coverage(col, row) > kSolidCoverage) solidRight = std::max(solidRight, col + 1);
            }
        if (firstInk < lastInk) firstColumn = firstInk;
        inkX = snugBothSides ? std::max(1, snugGap) : 0;
        // Faint ink past the gap is cut: a pale tip after a letter's last stroke
        // widens its gap to the next as much as a blank column does.
        const int end = solidRight > firstColumn ? solidRight + snugGap : lastInk + snugGap;
        width = inkX + std::max(1, end - firstColumn);
    }

    GlyphCell cell(width, cellHeightPx);
    for (unsigned row = 0; row < bitmap.rows; ++row) {
        const int y = baselinePx - slot->bitmap_top + static_cast<int>(row);
        if (y < 0 || y >= cellHeightPx) continue;  // the cell is the line: ink beyond it is cut
        for (int col = firstColumn; col < inkWidth; ++col)
            if (inkX + col - firstColumn < width) cell.at(inkX + col - firstColumn, y) = coverage(col, row);
    }
    return cell;
}

GlyphCell GlyphRasterizer::renderInk(std::uint32_t codePoint) const {
    FT_GlyphSlot slot = impl->render(codePoint);
    const FT_Bitmap& bitmap = slot->bitmap;
    GlyphCell cell(std::max(1, static_cast<int>(bitmap.width)), std::max(1, static_cast<int>(bitmap.rows)));
    for (unsigned row = 0; row < bitmap.rows; ++row)
        for (unsigned col = 0; col < bitmap.width; ++col)
            cell.at(static_cast<int>(col), static_cast<int>(row)) =
                bitmap.buffer[row * static_cast<unsigned>(bitmap.pitch) + col];
    return cell;
}
