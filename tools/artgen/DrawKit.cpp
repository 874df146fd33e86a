/*
 * Provides the colour arithmetic, path builders and painting steps that drawing code combines on a
 * cairo context. The path functions only add to the current path and the fill functions then
 * consume it, so a caller builds a shape first and paints it next. Text and transformed drawing
 * put the context back as it was, while the fills leave their source, and their line width if they
 * outline, set on it.
 */
#include "DrawKit.h"

#include <algorithm>
#include <cmath>

Rgb rgb(int hex) { return Rgb{((hex >> 16) & 0xFF) / 255.0, ((hex >> 8) & 0xFF) / 255.0, (hex & 0xFF) / 255.0}; }

// t is not clamped, so values outside 0..1 run past the two colours.
Rgb mix(Rgb a, Rgb b, double t) { return Rgb{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

Rgb lighter(Rgb c, double amount) { return mix(c, Rgb{1, 1, 1}, amount); }
Rgb darker(Rgb c, double amount) { return mix(c, Rgb{0, 0, 0}, amount); }

void setColor(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // A zero scale cannot be inverted and would put the context into an error state, after which
    // cairo ignores further drawing.
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    // Without a new sub-path, cairo would join the previous point to the start of the arc with a
    // straight line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_close_path(cr);
    // The path survives the restore but the scale does not, so a later stroke has an even width
    // all round instead of being stretched with the ellipse.
    cairo_restore(cr);
}

void roundRectPath(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // Keeps the corner arcs from overlapping: a 20 x 10 box asked for radius 8 gets 5, which makes
    // its short ends half circles.
    radius = std::min({radius, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - radius, y + radius, radius, -kPi / 2, 0);
    cairo_arc(cr, x + w - radius, y + h - radius, radius, 0, kPi / 2);
    cairo_arc(cr, x + radius, y + h - radius, radius, kPi / 2, kPi);
    cairo_arc(cr, x + radius, y + radius, radius, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void shadedFill(cairo_t* cr, Rgb base, double cx, double cy, double radius, double outline, Rgb outlineColor) {
    // The small inner circle sits up and to the left, which places the highlight. The outer circle
    // reaches 15% past the radius, so the rim of a round shape stops short of the darkest stop.
    cairo_pattern_t* shade =
        cairo_pattern_create_radial(cx - radius * 0.35, cy - radius * 0.4, radius * 0.05, cx, cy, radius * 1.15);
    Rgb hi = lighter(base, 0.45), lo = darker(base, 0.35);
    cairo_pattern_add_color_stop_rgb(shade, 0.0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(shade, 0.55, base.r, base.g, base.b);
    cairo_pattern_add_color_stop_rgb(shade, 1.0, lo.r, lo.g, lo.b);
    cairo_set_source(cr, shade);
    if (outline > 0) {
        cairo_fill_preserve(cr);
        setColor(cr, outlineColor);
        cairo_set_line_width(cr, outline);
        cairo_stroke(cr);
    } else {
        cairo_fill(cr);
    }
    cairo_pattern_destroy(shade);
}

void fillOutline(cairo_t* cr, Rgb fill, double outline, Rgb outlineColor, double alpha) {
    setColor(cr, fill, alpha);
    if (outline > 0) {
        cairo_fill_preserve(cr);
        setColor(cr, outlineColor, alpha);
        cairo_set_line_width(cr, outline);
        cairo_stroke(cr);
    } else {
        cairo_fill(cr);
    }
}

void glow(cairo_t* cr, double cx, double cy, double radius, Rgb c, double alpha) {
    if (radius <= 0) return;
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    cairo_pattern_add_color_stop_rgba(p, 0.0, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 0.4, c.r, c.g, c.b, alpha * 0.45);
    cairo_pattern_add_color_stop_rgba(p, 1.0, c.r, c.g, c.b, 0.0);
    cairo_set_source(cr, p);
    cairo_arc(cr, cx, cy, radius, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

double drawText(cairo_t* cr, const std::string& text, double x, double y, double size, bool bold, Align align, Rgb fill,
                double outline, Rgb outlineColor) {
    cairo_save(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    double startX = x;
    // Alignment goes by the advance, not the inked width, so trailing spaces count too.
    if (align == Align::Centre) startX = x - ext.x_advance / 2;
    if (align == Align::Right) startX = x - ext.x_advance;
    cairo_move_to(cr, startX, y);
    cairo_text_path(cr, text.c_str());
    // The outline is stroked before the fill, which then covers its inner half: an outline of 2.5
    // shows about 1.25 outside the letters, and the letter shapes keep their weight.
    if (outline > 0) {
        setColor(cr, outlineColor);
        cairo_set_line_width(cr, outline);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    setColor(cr, fill);
    cairo_fill(cr);
    cairo_restore(cr);
    return ext.x_advance;
}

void withTransform(cairo_t* cr, double cx, double cy, double angle, double scale, const std::function<void()>& draw) {
    cairo_save(cr);
    // Moving first, then turning, then scaling makes draw's own origin land on (cx, cy) and the
    // turn happen around that point.
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_scale(cr, scale, scale);
    draw();
    cairo_restore(cr);
}

void drawWithGradient(cairo_t* cr, cairo_pattern_t* pattern, std::initializer_list<Stop> stops, Use use) {
    for (const Stop& s : stops)
        cairo_pattern_add_color_stop_rgba(pattern, s.at, s.color.r, s.color.g, s.color.b, s.alpha);
    cairo_set_source(cr, pattern);
    if (use == Use::Fill)
        cairo_fill(cr);
    else if (use == Use::FillPreserve)
        cairo_fill_preserve(cr);
    else
        cairo_paint(cr);
    // Takes over the caller's reference, so a pattern can be created right in the call and must
    // not be used afterwards. The context holds its own reference while the pattern is its source.
    cairo_pattern_destroy(pattern);
}

void trianglePath(cairo_t* cr, double x0, double y0, double x1, double y1, double x2, double y2) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_line_to(cr, x2, y2);
    cairo_close_path(cr);
}

void polygonPath(cairo_t* cr, std::initializer_list<Point> points) {
    bool first = true;
    for (const Point& p : points) {
        if (first)
            cairo_move_to(cr, p.x, p.y);
        else
            cairo_line_to(cr, p.x, p.y);
        first = false;
    }
    cairo_close_path(cr);
}

void starPath(cairo_t* cr, double cx, double cy, double r, double inner) {
    cairo_move_to(cr, cx, cy - r);
    // Ten points, 36 degrees apart and clockwise from the top, alternate between outer and inner
    // radius: odd steps are the notches, so i = 5 is the notch straight below the centre.
    for (int i = 1; i < 10; ++i) {
        double rr = (i % 2) ? r * inner : r;
        cairo_line_to(cr, cx + rr * std::sin(i * kPi / 5), cy - rr * std::cos(i * kPi / 5));
    }
    cairo_close_path(cr);
}
