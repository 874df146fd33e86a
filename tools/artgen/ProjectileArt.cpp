/*
 * Paints the shots straight onto the caller's context, building each from layered cairo paths,
 * broad and faint colours first and bright detail on top. The crystal and the zigzag are centred
 * on the origin, so the caller moves the context first, while the beam starts at its corner.
 * Nothing is saved or restored here, so colour, line width and line style stay changed afterwards.
 */
#include "ProjectileArt.h"

#include <cmath>

void drawCrystal(cairo_t* cr, double length, bool twin) {
    // offset shifts the shard across its length. Its half thickness is 0.22 of the length, the
    // same as the twin offset, so two shards of length 20 fill -8.8 to 0 and 0 to 8.8 and just
    // touch.
    auto shard = [&](double offset) {
        const double l = length / 2, t = length * 0.22;
        glow(cr, 0, offset, length * 0.55, rgb(0x40C0FF), 0.5);
        cairo_move_to(cr, l, offset);
        cairo_line_to(cr, 0, offset - t);
        cairo_line_to(cr, -l, offset);
        cairo_line_to(cr, 0, offset + t);
        cairo_close_path(cr);
        drawWithGradient(cr, cairo_pattern_create_linear(0, offset - t, 0, offset + t),
                         {{0, Rgb{0.85, 1.0, 1.0}}, {0.5, Rgb{0.35, 0.8, 1.0}}, {1, Rgb{0.1, 0.4, 0.9}}},
                         Use::FillPreserve);
        setColor(cr, Rgb{1, 1, 1}, 0.9);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        cairo_move_to(cr, l, offset);
        cairo_line_to(cr, -l, offset);
        setColor(cr, Rgb{1, 1, 1}, 0.8);
        cairo_stroke(cr);
    };
    if (twin) {
        shard(-length * 0.22);
        shard(length * 0.22);
    } else {
        shard(0);
    }
}

void drawLaserColumn(cairo_t* cr, double w, double h, Rgb core, Rgb edge) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, 0);
    cairo_pattern_add_color_stop_rgba(p, 0.0, edge.r, edge.g, edge.b, 0.0);
    cairo_pattern_add_color_stop_rgba(p, 0.25, edge.r, edge.g, edge.b, 0.85);
    cairo_pattern_add_color_stop_rgba(p, 0.5, core.r, core.g, core.b, 1.0);
    cairo_pattern_add_color_stop_rgba(p, 0.75, edge.r, edge.g, edge.b, 0.85);
    cairo_pattern_add_color_stop_rgba(p, 1.0, edge.r, edge.g, edge.b, 0.0);
    cairo_set_source(cr, p);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // Energy rings at a spacing that divides the height, so the repeat is seamless.
    const int rings = 8;
    for (int i = 0; i < rings; ++i) {
        // The half step keeps the gap equal across the join: at height 64 the rings sit at 4, 12
        // and so on to 60, and the next copy starts at 68.
        double y = (i + 0.5) * h / rings;
        ellipsePath(cr, w / 2, y, w / 2, 2.0);
        setColor(cr, Rgb{1, 1, 1}, 0.35);
        cairo_fill(cr);
    }
}

void drawZigzag(cairo_t* cr, double length, double width, Rgb color) {
    const int steps = 6;
    // Stroking consumes the path, so it is rebuilt for each of the three passes. Length 60 and
    // width 20 give x values 0, 10, -10, 10, -10, 10, 0 at y from -30 to 30. The widest pass adds
    // another 0.45 of the width around that line.
    auto bolt = [&] {
        cairo_move_to(cr, 0, -length / 2);
        for (int i = 1; i <= steps; ++i) {
            double y = -length / 2 + length * i / steps;
            double x = (i == steps) ? 0 : ((i % 2) ? width / 2 : -width / 2);
            cairo_line_to(cr, x, y);
        }
    };
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    bolt();
    setColor(cr, color, 0.35);
    cairo_set_line_width(cr, width * 0.9);
    cairo_stroke(cr);
    bolt();
    setColor(cr, color, 0.9);
    cairo_set_line_width(cr, width * 0.42);
    cairo_stroke(cr);
    bolt();
    setColor(cr, lighter(color, 0.8));
    cairo_set_line_width(cr, width * 0.16);
    cairo_stroke(cr);
}
