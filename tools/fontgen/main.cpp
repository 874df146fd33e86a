// Generates the quad-font textures of the data set: for each font a picture of
// white glyphs (coverage in alpha) and its region file, one region per symbol
// in symbol order. Usage: fontgen <output folder>
//
// Fonts that start at symbol 0 carry a region for every byte, the space
// included: the font skips the region at symbol 32, so it is an empty
// placeholder. The accents the composite letters borrow (grave, circumflex,
// tilde, diaeresis, ring, acute) are cut to their ink, because the font places
// them by their size; the cedilla keeps a full cell since it hangs below.
#include <sys/stat.h>
#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "Codepage1252.h"
#include "FontSheet.h"
#include "GlyphRasterizer.h"
#include "IconPainter.h"
#include "RegionFile.h"
#include "TgaFile.h"

namespace {

const char* const kFontFolder = "/usr/share/fonts/truetype/";

struct FontRecipe {
    const char* name;      // file stem under gfx/font/
    const char* face;      // DejaVu face file
    int pixelSize;         // wanted size; lowered until every glyph fits
    int topMargin;         // room above the capitals, for accents the font places itself
    int firstSymbol;       // symbol of the first region
    int trimRight;         // pixels taken off each advance: the font's own spacing adds them back
    int snugGap;           // 0 or more: glyphs hug their ink with this many columns after it, so
                           // that the fixed narrow word space stays wider than letter gaps
    std::size_t textures;  // how many textures the symbols may spread over, filled in turn
    int accentLift;        // clear rows under each placed accent: the font sets an accent's
                           // foot by its cell, so these raise the ink over every letter
    GlyphRasterizer::Hinting hinting;
};

bool isPlacedAccent(int symbol) {
    switch (symbol) {
        case 0x60:
        case 0x88:
        case 0x98:
        case 0xA8:
        case 0xB0:
        case 0xB4: return true;
        default: return false;
    }
}

// The accent's ink with clear rows under it.
GlyphCell liftedAccent(const GlyphRasterizer& accents, int symbol, int lift) {
    const GlyphCell ink = accents.renderInk(codepage1252ToUnicode(static_cast<unsigned char>(symbol)));
    GlyphCell cell(ink.width, ink.height + lift);
    std::copy(ink.coverage.begin(), ink.coverage.end(), cell.coverage.begin());
    return cell;
}

GlyphCell cellFor(const GlyphRasterizer& raster, const GlyphRasterizer& accents, int symbol,
                  const FontRecipe& recipe) {
    const int trimRight = recipe.trimRight, snugGap = recipe.snugGap;
    if (symbol == 32) return GlyphCell(1, 1);  // never becomes a glyph
    if (isPlacedAccent(symbol)) return liftedAccent(accents, symbol, recipe.accentLift);
    // The narrow stems under accents keep their ink in the middle of the cell,
    // where the composite letters centre the accent.
    if (symbol == 0x7F)
        return raster.renderCell(0x0131, trimRight, snugGap, true);  // dotless i, base of the accented i
    if (symbol == 'I') return raster.renderCell('I', trimRight, snugGap, true);
    if (symbol == 0xA0) return raster.renderCell(' ', trimRight);
    if (symbol == 0xAD) return raster.renderCell('-', trimRight);
    const std::uint32_t code = codepage1252ToUnicode(static_cast<unsigned char>(symbol));
    if (code == 0) return paintIcon(symbol, raster.cellHeight(), raster.capTop(), raster.baseline());
    return raster.renderCell(code, trimRight, snugGap);
}

// Lays out every symbol of one font; empty when it does not fit at this size.
std::vector<FontSheet> layOut(const FontRecipe& recipe, int pixelSize) {
    GlyphRasterizer raster(std::string(kFontFolder) + recipe.face, pixelSize, recipe.topMargin, recipe.hinting);
    // At text sizes the face's accents are a pixel or two; drawn a third
    // larger they read, and the font still places them by their own size.
    GlyphRasterizer accents(std::string(kFontFolder) + recipe.face, pixelSize * 4 / 3, 0, recipe.hinting);
    std::vector<FontSheet> sheets(1, FontSheet(256, 256));
    for (int symbol = recipe.firstSymbol; symbol < 256; ++symbol) {
        const GlyphCell cell = cellFor(raster, accents, symbol, recipe);
        if (sheets.back().add(cell)) continue;
        if (sheets.size() == recipe.textures) return {};
        sheets.emplace_back(256, 256);
        if (!sheets.back().add(cell)) return {};
    }
    if (sheets.size() != recipe.textures) return {};  // the loader expects every texture
    return sheets;
}

void makeFolders(const std::string& path) {
    for (std::size_t i = 1; i < path.size(); ++i)
        if (path[i] == '/') mkdir(path.substr(0, i).c_str(), 0755);
    mkdir(path.c_str(), 0755);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fontgen <output folder>\n");
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/gfx/font/";
    makeFolders(folder);

    using Hinting = GlyphRasterizer::Hinting;
    const std::vector<FontRecipe> fonts = {
        // Cut to the ink like the small font, or its soft-edged letters stand unevenly apart ("pla yers").
        {"font-tiny", "dejavu/DejaVuSans.ttf", 10, 4, 33, 1, 1, 1, 0, Hinting::Vertical},
        // A narrow face: an award's caption and its points share 104 pixels of the HUD. Its
        // letters touch the font's one-pixel spacing, so its three-pixel word space reads.
        {"font-small", "liberation/LiberationSansNarrow-Bold.ttf", 10, 1, 0, 1, 0, 1, 1, Hinting::Face},
        // One accent offset serves capitals and small letters: with the heights
        // on whole pixels the small letters stand as close under it as they can.
        {"font-medium", "dejavu/DejaVuSansCondensed-Bold.ttf", 14, 4, 0, 1, -1, 1, 0, Hinting::Auto},
        {"font-large", "dejavu/DejaVuSansCondensed-Bold.ttf", 28, 8, 0, 1, -1, 2, 0, Hinting::Auto},
    };

    try {
        for (const FontRecipe& recipe : fonts) {
            std::vector<FontSheet> sheets;
            int size = recipe.pixelSize;
            for (; size >= 6 && sheets.empty(); --size) sheets = layOut(recipe, size);
            if (sheets.empty()) throw std::runtime_error(std::string("no size fits ") + recipe.name);
            for (std::size_t i = 0; i < sheets.size(); ++i) {
                const std::string stem = sheets.size() == 1 ? std::string(recipe.name)
                                                            : std::string(recipe.name) + "-" + std::to_string(i + 1);
                const std::string picture = folder + stem + ".tga";
                if (!writeTga(picture, sheets[i].image()) || !writeRegionFile(picture + ".ini", sheets[i].regionList()))
                    throw std::runtime_error("cannot write " + picture);
            }
            std::printf("fontgen: %s at %d px\n", recipe.name, size + 1);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "fontgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
