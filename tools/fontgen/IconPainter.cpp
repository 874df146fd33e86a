#include "IconPainter.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <cairo.h>

bool isIconSymbol(int symbol) { return symbol >= 1 && symbol <= 10; }

namespace {

using SurfacePtr = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using ContextPtr = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// An arrow pointing right in the unit box, turned by the given angle about its centre.
void arrowPath(cairo_t* cr, double angle) {
    cairo_save(cr);
    cairo_translate(cr, 0.5, 0.5);
    cairo_rotate(cr, angle);
    cairo_translate(cr, -0.5, -0.5);
    cairo_move_to(cr, 0.05, 0.38);
    cairo_line_to(cr, 0.50, 0.38);
    cairo_line_to(cr, 0.50, 0.12);
    cairo_line_to(cr, 0.95, 0.50);
    cairo_line_to(cr, 0.50, 0.88);
    cairo_line_to(cr, 0.50, 0.62);
    cairo_line_to(cr, 0.05, 0.62);
    cairo_close_path(cr);
    cairo_restore(cr);
    cairo_fill(cr);
}

// A solid triangle pointing right in the unit box, or left when mirrored: the
// number widget's arrows, plainer than the key arrows so the two never mix.
void pointerPath(cairo_t* cr, bool left) {
    const double tip = left ? 0.08 : 0.92, base = left ? 0.78 : 0.22;
    cairo_move_to(cr, base, 0.08);
    cairo_line_to(cr, tip, 0.50);
    cairo_line_to(cr, base, 0.92);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void drawIcon(cairo_t* cr, int symbol, double lineWidth) {
    constexpr double kPi = 3.14159265358979323846;
    cairo_set_line_width(cr, lineWidth);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    switch (symbol) {
        case 1:  // on: a bold tick
            cairo_set_line_width(cr, lineWidth * 1.7);
            cairo_move_to(cr, 0.10, 0.55);
            cairo_line_to(cr, 0.38, 0.85);
            cairo_line_to(cr, 0.90, 0.12);
            cairo_stroke(cr);
            break;
        case 2:  // quit: a cross in a ring
            cairo_arc(cr, 0.5, 0.5, 0.42, 0, 2 * kPi);
            cairo_stroke(cr);
            cairo_move_to(cr, 0.32, 0.32);
            cairo_line_to(cr, 0.68, 0.68);
            cairo_move_to(cr, 0.68, 0.32);
            cairo_line_to(cr, 0.32, 0.68);
            cairo_stroke(cr);
            break;
        case 3: arrowPath(cr, kPi); break;       // left
        case 4: arrowPath(cr, 0); break;         // right
        case 5: arrowPath(cr, -kPi / 2); break;  // up
        case 6: arrowPath(cr, kPi / 2); break;   // down
        case 7: pointerPath(cr, true); break;    // fewer
        case 8: pointerPath(cr, false); break;   // more
        case 9:                                  // back: a hooked arrow returning to the left
            cairo_arc(cr, 0.55, 0.55, 0.30, -kPi / 2, kPi / 2);
            cairo_line_to(cr, 0.30, 0.85);
            cairo_stroke(cr);
            cairo_move_to(cr, 0.05, 0.25);
            cairo_line_to(cr, 0.42, 0.02);
            cairo_line_to(cr, 0.42, 0.48);
            cairo_close_path(cr);
            cairo_fill(cr);
            cairo_move_to(cr, 0.40, 0.25);
            cairo_line_to(cr, 0.56, 0.25);
            cairo_stroke(cr);
            break;
        case 10:  // next: two chevrons
            for (double x : {0.10, 0.48}) {
                cairo_move_to(cr, x, 0.12);
                cairo_line_to(cr, x + 0.38, 0.50);
                cairo_line_to(cr, x, 0.88);
            }
            cairo_stroke(cr);
            break;
        default:  // a byte with no character: a hollow box, visibly "not a letter"
            cairo_rectangle(cr, 0.15, 0.05, 0.70, 0.90);
            cairo_stroke(cr);
            break;
    }
}

}  // namespace

GlyphCell paintIcon(int symbol, int cellHeight, int capTop, int baseline) {
    const int size = std::max(3, baseline - capTop);
    const int width = isIconSymbol(symbol) ? size + 2 : std::max(3, size * 2 / 3 + 1);
    SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_A8, width, cellHeight), &cairo_surface_destroy);
    ContextPtr cr(cairo_create(surface.get()), &cairo_destroy);

    cairo_translate(cr.get(), 1.0, capTop);
    cairo_scale(cr.get(), width - 2.0, size);
    cairo_set_source_rgba(cr.get(), 1, 1, 1, 1);
    drawIcon(cr.get(), symbol, std::max(1.2, size / 7.0) / size);
    cairo_surface_flush(surface.get());

    GlyphCell cell(width, cellHeight);
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < cellHeight; ++y)
        for (int x = 0; x < width; ++x) cell.at(x, y) = data[y * stride + x];
    return cell;
}
