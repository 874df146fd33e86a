// artgen: draws every picture of the game's data set, with its region file,
// and writes the static configuration and the help page.
//   artgen --stage <folder to pack> --data <folder the game runs from> [--contact-sheet <png>]
#include "ContactSheet.h"
#include "ImageFiles.h"
#include "LooseFiles.h"
#include "PictureRecipe.h"
#include "RegionFile.h"
#include "TgaFile.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The size test comes first because the subtraction would wrap around for a string shorter than
// the tail.
bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

void writeText(const std::string& path, const std::string& text) {
    makeParentFolders(path);
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + path);
}

// Gives each region's painter its own coordinates, with 0,0 at the region's top-left corner,
// though all regions share one surface.
std::unique_ptr<Picture> paint(const PictureRecipe& recipe) {
    auto picture = std::make_unique<Picture>(recipe.layout.width, recipe.layout.height);
    picture->regions = recipe.layout.regions;
    cairo_t* cr = picture->context();
    for (size_t i = 0; i < picture->regions.size(); ++i) {
        const Region& r = picture->regions[i];
        cairo_save(cr);
        cairo_translate(cr, r.left, r.top);
        cairo_rectangle(cr, 0, 0, r.width, r.height);
        // The clip keeps a painter's strokes out of neighbouring regions; the restore below lifts
        // it together with the shift.
        cairo_clip(cr);
        cairo_new_path(cr);
        recipe.paint(cr, static_cast<int>(i), r.width, r.height);
        cairo_restore(cr);
    }
    // A Cairo context keeps its first error and ignores later drawing, so one test after the loop
    // covers every region.
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("drawing failed for " + recipe.path + ": " + cairo_status_to_string(cairo_status(cr)));
    return picture;
}

int usage() {
    std::fprintf(stderr, "usage: artgen --stage <folder> --data <folder> [--contact-sheet <file.png>]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string stage, data, sheet;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Each option needs a value, so an option in last place ends in the usage text. A repeated
        // option keeps its last value.
        if (i + 1 >= argc) return usage();
        if (arg == "--stage")
            stage = argv[++i];
        else if (arg == "--data")
            data = argv[++i];
        else if (arg == "--contact-sheet")
            sheet = argv[++i];
        else
            return usage();
    }
    // An empty value counts as not given; any one of the three outputs is enough to run.
    if (stage.empty() && data.empty() && sheet.empty()) return usage();
    try {
        std::vector<std::unique_ptr<Picture>> pictures;
        std::vector<std::string> names;
        // The pictures are painted even when only --data is given, so a drawing error stops the
        // run before the texts are written.
        for (const PictureRecipe& recipe : pictureCatalogue()) {
            std::unique_ptr<Picture> picture = paint(recipe);
            if (!stage.empty()) {
                const std::string path = stage + "/" + recipe.path;
                makeParentFolders(path);
                if (endsWith(recipe.path, ".jpg"))
                    writeJpeg(*picture, path, 92);
                else if (!writeTga(path, straightRgba(*picture)))
                    throw std::runtime_error("cannot write " + path);
                // The suffix goes after the full name: a.tga gets a.tga.ini.
                if (!writeRegionFile(path + ".ini", picture->regions))
                    throw std::runtime_error("cannot write " + path + ".ini");
            }
            // The move leaves picture null, so it must follow the writing above. Both lists grow
            // together, which keeps each name at its picture's index.
            if (!sheet.empty()) {
                pictures.push_back(std::move(picture));
                names.push_back(recipe.path);
            }
        }
        if (!data.empty()) {
            writeText(data + "/Dodazed.cfg.static", staticConfigurationText());
            writeText(data + "/readme.htm", helpPageHtml());
        }
        if (!sheet.empty()) writeContactSheet(pictures, names, sheet);
        // Let Cairo drop its font caches so a leak checker sees only real leaks.
        pictures.clear();
        // Cairo allows this only once none of its objects are alive, hence the clear just before.
        cairo_debug_reset_static_data();
    } catch (const std::exception& e) {
        // Files written before the failure stay on disk.
        std::fprintf(stderr, "artgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
