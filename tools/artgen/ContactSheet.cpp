/*
 * Lays pictures out in rows on one sheet of fixed width, draws each with its name and region
 * outlines, and saves the sheet as a PNG. The first pass only works out positions, because the
 * sheet's height is known only once the last row is placed; the second pass draws at the stored
 * positions. Pictures and names are read by the same index, so names needs an entry for every
 * picture.
 */
#include "ContactSheet.h"

#include "DrawKit.h"
#include "ImageFiles.h"

#include <algorithm>
#include <stdexcept>

namespace {
constexpr int kSheetWidth = 1400;
constexpr int kLabel = 16;
constexpr int kPad = 10;

struct Placement {
    int x, y;
};
}  // namespace

void writeContactSheet(const std::vector<std::unique_ptr<Picture>>& pictures, const std::vector<std::string>& names,
                       const std::string& path) {
    // Shelf-pack the pictures, then draw them.
    std::vector<Placement> at;
    int x = kPad, y = kPad, shelf = 0;
    for (const auto& p : pictures) {
        int w = std::max(p->width(), 120), h = p->height() + kLabel;
        // A picture that would cross the right margin starts a new row below the tallest one so
        // far. With two pictures 700 wide, the second would start at 720 and need 1430, more than
        // 1400, so it wraps.
        if (x + w + kPad > kSheetWidth) {
            x = kPad;
            y += shelf + kPad;
            shelf = 0;
        }
        at.push_back(Placement{x, y});
        x += w + kPad;
        shelf = std::max(shelf, h);
    }
    const int height = y + shelf + kPad;
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSheetWidth, height);
    cairo_t* cr = cairo_create(sheet);
    setColor(cr, rgb(0x303038));
    cairo_paint(cr);
    for (size_t i = 0; i < pictures.size(); ++i) {
        Picture& p = *pictures[i];
        const int px = at[i].x, py = at[i].y + kLabel;
        drawText(cr, names[i], px, at[i].y + 12, 11, false, Align::Left, rgb(0xE0E0E8));
        // Checkerboard shows what is transparent.
        for (int cy = 0; cy < p.height(); cy += 8)
            for (int cx = 0; cx < p.width(); cx += 8) {
                cairo_rectangle(cr, px + cx, py + cy, std::min(8, p.width() - cx), std::min(8, p.height() - cy));
                setColor(cr, ((cx + cy) / 8) % 2 ? rgb(0x5A5A64) : rgb(0x46464E));
                cairo_fill(cr);
            }
        cairo_set_source_surface(cr, p.surface(), px, py);
        cairo_paint(cr);
        cairo_set_line_width(cr, 1.0);
        for (const Region& r : p.regions) {
            // For whole-number regions the half-unit offset puts the line on the pixels just
            // outside, so it stays sharp and hides none of the region.
            cairo_rectangle(cr, px + r.left - 0.5, py + r.top - 0.5, r.width + 1, r.height + 1);
            setColor(cr, rgb(0xFF40FF), 0.55);
            cairo_stroke(cr);
        }
    }
    cairo_destroy(cr);
    makeParentFolders(path);
    cairo_status_t status = cairo_surface_write_to_png(sheet, path.c_str());
    cairo_surface_destroy(sheet);
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + path);
}
