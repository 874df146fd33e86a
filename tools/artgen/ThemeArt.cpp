#include "ThemeArt.h"

#include <algorithm>

namespace {

struct Palette {
    Rgb edge;
    Rgb fillTop, fillBottom;
    double fillAlpha;
    Rgb light, shade;  // the lit and the shadowed sides of a bevel
};

// The menu widgets' colours: blue glass, brighter when focused, grey and
// fainter when disabled.
Palette paletteFor(ThemeState state) {
    switch (state) {
        case ThemeState::Disabled:
            return {rgb(0x5A6470), Rgb{0.14, 0.15, 0.18}, Rgb{0.08, 0.09, 0.11}, 0.6, rgb(0x7A828C), rgb(0x202428)};
        case ThemeState::Focused:
            return {rgb(0xE0F4FF), Rgb{0.3, 0.55, 0.95}, Rgb{0.1, 0.25, 0.6}, 0.85, rgb(0xF0FAFF), rgb(0x10306A)};
        case ThemeState::Normal: break;
    }
    return {rgb(0x6AA8FF), Rgb{0.08, 0.14, 0.3}, Rgb{0.02, 0.05, 0.15}, 0.85, rgb(0x9CC8FF), rgb(0x0A1430)};
}

// Fills the current path top to bottom; a vertical gradient is the same along
// x, so it stretches sideways cleanly.
void fillDown(cairo_t* cr, double top, double bottom, Rgb from, Rgb to, double alpha, bool preserve = false) {
    drawWithGradient(cr, cairo_pattern_create_linear(0, top, 0, bottom), {{0, from, alpha}, {1, to, alpha}},
                     preserve ? Use::FillPreserve : Use::Fill);
}

void stroke(cairo_t* cr, Rgb c, double width, double alpha = 1.0) {
    setColor(cr, c, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Four trapezoids round a rectangle's edge, `width` deep: top, left, bottom, right.
void bevel(cairo_t* cr, double x, double y, double w, double h, double width, Rgb top, Rgb left, Rgb bottom,
           Rgb right) {
    const double d = width;
    polygonPath(cr, {{x, y}, {x + w, y}, {x + w - d, y + d}, {x + d, y + d}});
    setColor(cr, top);
    cairo_fill(cr);
    polygonPath(cr, {{x, y}, {x + d, y + d}, {x + d, y + h - d}, {x, y + h}});
    setColor(cr, left);
    cairo_fill(cr);
    polygonPath(cr, {{x, y + h}, {x + d, y + h - d}, {x + w - d, y + h - d}, {x + w, y + h}});
    setColor(cr, bottom);
    cairo_fill(cr);
    polygonPath(cr, {{x + w, y}, {x + w, y + h}, {x + w - d, y + h - d}, {x + w - d, y + d}});
    setColor(cr, right);
    cairo_fill(cr);
}

// An etched line: a dark line with a lit one beside it.
void groove(cairo_t* cr, double w, double h, const Palette& p) {
    cairo_rectangle(cr, 0.5, 0.5, w - 2, h - 2);
    stroke(cr, p.shade, 1.0);
    cairo_rectangle(cr, 1.5, 1.5, w - 2, h - 2);
    stroke(cr, p.light, 1.0, 0.8);
}

void button(cairo_t* cr, double x, double y, double w, double h, double radius, const Palette& p) {
    roundRectPath(cr, x, y, w, h, radius);
    fillDown(cr, y, y + h, lighter(p.fillTop, 0.15), p.fillBottom, std::min(1.0, p.fillAlpha + 0.1), true);
    stroke(cr, p.edge, 1.5);
    // Gloss over the upper half, the full width between the rounded corners.
    cairo_rectangle(cr, x + 1, y + 1.5, w - 2, h / 2 - 1.5);
    setColor(cr, Rgb{1, 1, 1}, 0.16);
    cairo_fill(cr);
}

void tab(cairo_t* cr, double w, double h, double radius, bool selected, const Palette& p) {
    cairo_new_path(cr);
    cairo_move_to(cr, 1, h);
    cairo_arc(cr, 1 + radius, 1 + radius, radius, kPi, 1.5 * kPi);
    cairo_arc(cr, w - 1 - radius, 1 + radius, radius, 1.5 * kPi, 2 * kPi);
    cairo_line_to(cr, w - 1, h);
    if (selected) {
        fillDown(cr, 0, h, lighter(p.fillTop, 0.25), p.fillTop, p.fillAlpha, true);
        stroke(cr, p.edge, 1.5);
        // A lit line along the top: this tab is in front.
        cairo_move_to(cr, 1 + radius, 2.5);
        cairo_line_to(cr, w - 1 - radius, 2.5);
        stroke(cr, p.light, 1.0, 0.9);
    } else {
        fillDown(cr, 0, h, p.fillBottom, darker(p.fillBottom, 0.3), p.fillAlpha * 0.8, true);
        stroke(cr, darker(p.edge, 0.3), 1.2);
        // Behind its page: the page's top edge runs across its foot.
        cairo_move_to(cr, 0, h - 0.75);
        cairo_line_to(cr, w, h - 0.75);
        stroke(cr, p.edge, 1.5);
    }
}

}  // namespace

void drawThemeLook(cairo_t* cr, ThemeLook look, ThemeState state, double w, double h, double border) {
    const Palette p = paletteFor(state);
    const double corner = std::max(1.0, border - 2);  // rounded corners stay inside the border
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    switch (look) {
        case ThemeLook::Generic:
            roundRectPath(cr, 1, 1, w - 2, h - 2, corner);
            fillDown(cr, 0, h, p.fillTop, p.fillBottom, p.fillAlpha, true);
            stroke(cr, p.edge, 1.5);
            break;
        case ThemeLook::ThickFrame: {
            const double depth = border - 1;
            bevel(cr, 0, 0, w, h, depth, p.light, mix(p.light, p.edge, 0.5), p.shade, mix(p.shade, p.edge, 0.4));
            cairo_rectangle(cr, depth, depth, w - 2 * depth, h - 2 * depth);
            fillDown(cr, depth, h - depth, p.fillTop, p.fillBottom, p.fillAlpha);
            cairo_rectangle(cr, 0.5, 0.5, w - 1, h - 1);
            stroke(cr, darker(p.shade, 0.4), 1.0);
            break;
        }
        case ThemeLook::ThinFrame:
            cairo_rectangle(cr, 0.5, 0.5, w - 1, h - 1);
            fillDown(cr, 0, h, p.fillTop, p.fillBottom, p.fillAlpha * 0.5, true);
            stroke(cr, p.edge, 1.0);
            break;
        case ThemeLook::Groove: groove(cr, w, h, p); break;
        case ThemeLook::BevelInner:
            cairo_rectangle(cr, 0, 0, w, h);
            fillDown(cr, 0, h, darker(p.fillBottom, 0.3), p.fillBottom, p.fillAlpha);
            // Sunken: shadow on the top and left, light on the bottom and right.
            bevel(cr, 0, 0, w, h, 2, p.shade, p.shade, p.light, p.light);
            break;
        case ThemeLook::EditBox:
            roundRectPath(cr, 1, 1, w - 2, h - 2, std::min(3.0, corner));
            fillDown(cr, 0, h, Rgb{0.01, 0.02, 0.06}, darker(p.fillBottom, 0.2), std::min(1.0, p.fillAlpha + 0.05),
                     true);
            stroke(cr, p.edge, 1.5);
            // The field lies below the surface: a shadow under its top edge.
            cairo_rectangle(cr, 2, 2, w - 4, std::min(4.0, h / 3));
            drawWithGradient(cr, cairo_pattern_create_linear(0, 2, 0, 2 + std::min(4.0, h / 3)),
                             {{0, Rgb{0, 0, 0}, 0.5}, {1, Rgb{0, 0, 0}, 0.0}}, Use::Fill);
            break;
        case ThemeLook::Button:
            groove(cr, w, h, p);
            button(cr, 3, 3, w - 6, h - 6, std::max(1.0, border - 3), p);
            break;
        case ThemeLook::ButtonNoGroove: button(cr, 1, 1, w - 2, h - 2, corner, p); break;
        case ThemeLook::Tab:
        case ThemeLook::TabSelected:
            // A tab's top border is only 5 pixels deep whatever its side borders.
            tab(cr, w, h, std::min(corner, 4.0), look == ThemeLook::TabSelected, p);
            break;
        case ThemeLook::Minimal:
            cairo_rectangle(cr, 0.5, 0.5, w - 1, h - 1);
            setColor(cr, p.fillBottom, p.fillAlpha);
            cairo_fill_preserve(cr);
            stroke(cr, p.edge, 1.0);
            break;
    }
}
