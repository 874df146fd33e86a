/*
 * Paints small effects and scenery from gradients and paths, with sizes scaled from the arguments.
 * Smoke, bubble and halftone work in a frame starting at (0, 0), the feather and the asteroid are
 * centred on the origin, and the spark goes to a given point. Age drives growth and fading.
 * Nothing is kept between calls, and the asteroid's irregular shape comes from its seed, so equal
 * arguments draw the same thing.
 */
#include "EffectArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

void drawSpark(cairo_t* cr, double cx, double cy, double angle, int age, double size) {
    static const int heads[4] = {0xFFFFF0, 0xFFE070, 0xFF9A30, 0xC03818};
    // Age is a direct index into the four colours, so it must be 0 to 3.
    const Rgb head = rgb(heads[age]);
    // This is half the streak's length: at size 100 it shrinks from 46 when fresh to 25 at age 3.
    const double len = size * (0.46 - 0.07 * age);
    const double dx = std::cos(angle), dy = std::sin(angle);
    glow(cr, cx + dx * len * 0.3, cy + dy * len * 0.3, size * (0.3 - 0.04 * age), head, 0.5 - 0.08 * age);
    // The gradient runs along the streak, from a transparent tail to a bright head on the side
    // angle points to.
    cairo_pattern_t* p = cairo_pattern_create_linear(cx - dx * len, cy - dy * len, cx + dx * len, cy + dy * len);
    cairo_pattern_add_color_stop_rgba(p, 0, head.r, head.g, head.b, 0.0);
    cairo_pattern_add_color_stop_rgba(p, 1, head.r, head.g, head.b, 1.0 - 0.15 * age);
    cairo_set_source(cr, p);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, std::max(1.0, size * (0.16 - 0.025 * age)));
    cairo_move_to(cr, cx - dx * len, cy - dy * len);
    cairo_line_to(cr, cx + dx * len, cy + dy * len);
    cairo_stroke(cr);
    cairo_pattern_destroy(p);
}

void drawSmokePuff(cairo_t* cr, double w, double h, double age) {
    const double r = std::min(w, h) / 2 - 1;
    const double size = r * (0.3 + 0.7 * age);
    const double alpha = 0.85 * (1.0 - age) + 0.05;
    const Rgb c = mix(rgb(0xB8B0A8), rgb(0x6A6670), age);
    for (int i = 0; i < 5; ++i) {
        // Five lobes sit 72 degrees apart; adding age turns the whole puff by up to one radian as
        // it grows.
        double a = i * 2 * kPi / 5 + age;
        double d = size * 0.45;
        double x = w / 2 + std::cos(a) * d, y = h / 2 + std::sin(a) * d;
        cairo_pattern_t* p = cairo_pattern_create_radial(x - size * 0.2, y - size * 0.2, 0, x, y, size * 0.6);
        Rgb hi = lighter(c, 0.35);
        cairo_pattern_add_color_stop_rgba(p, 0, hi.r, hi.g, hi.b, alpha);
        cairo_pattern_add_color_stop_rgba(p, 0.7, c.r, c.g, c.b, alpha * 0.8);
        cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
        cairo_set_source(cr, p);
        cairo_arc(cr, x, y, size * 0.6, 0, 2 * kPi);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
}

void drawBubble(cairo_t* cr, double w, double h, double age) {
    // In a 64 x 64 frame the ring grows from radius 10.5 to 30, while its opacity falls from 1 to
    // 0.1.
    const double r = (std::min(w, h) / 2 - 2) * (0.35 + 0.65 * age);
    const double alpha = 1.0 - age * 0.9;
    cairo_arc(cr, w / 2, h / 2, r, 0, 2 * kPi);
    setColor(cr, rgb(0xA0F0FF), alpha * 0.25);
    cairo_fill_preserve(cr);
    setColor(cr, rgb(0xE8FFFF), alpha);
    cairo_set_line_width(cr, 2.0 - age);
    cairo_stroke(cr);
    // Sparkles thrown outwards.
    for (int i = 0; i < 6; ++i) {
        double a = i * kPi / 3 + 0.3;
        double d = r + 2 + 3 * age;
        glow(cr, w / 2 + std::cos(a) * d, h / 2 + std::sin(a) * d, 2.5, rgb(0xFFFFC0), alpha);
    }
    ellipsePath(cr, w / 2 - r * 0.4, h / 2 - r * 0.4, r * 0.22, r * 0.14);
    setColor(cr, Rgb{1, 1, 1}, alpha * 0.8);
    cairo_fill(cr);
}

void drawFeather(cairo_t* cr, double length, double bend) {
    const double l = length / 2;
    cairo_move_to(cr, 0, -l);
    // Bend shifts the control points of both edges by the same amounts, so the vane curls sideways
    // while its top stays at x = 0. The other edge mirrors this one when bend is 0.
    cairo_curve_to(cr, l * 0.45 + bend * l * 0.2, -l * 0.5, l * 0.35 + bend * l * 0.3, l * 0.4, bend * l * 0.2,
                   l * 0.7);
    cairo_curve_to(cr, -l * 0.35 + bend * l * 0.3, l * 0.4, -l * 0.45 + bend * l * 0.2, -l * 0.5, 0, -l);
    cairo_close_path(cr);
    fillOutline(cr, rgb(0xFAF6EE), std::max(0.6, l * 0.06), rgb(0x8A8070));
    // The quill runs on to l while the vane ends at 0.7 l, which leaves a bare stalk at the
    // bottom.
    cairo_move_to(cr, 0, -l * 0.8);
    cairo_curve_to(cr, bend * l * 0.1, 0, bend * l * 0.2, l * 0.5, bend * l * 0.25, l);
    setColor(cr, rgb(0x9A9080));
    cairo_set_line_width(cr, std::max(0.6, l * 0.06));
    cairo_stroke(cr);
}

void drawAsteroid(cairo_t* cr, double r, double angle, uint32_t seed, Rgb tint) {
    Rng rng(seed);
    const int corners = 11;
    std::vector<double> radius(corners);
    // The outline takes its random numbers before the craters do. Changing the order or number of
    // draws gives every existing seed a different rock.
    for (double& v : radius) v = r * rng.range(0.78, 1.0);
    struct Crater {
        double a, d, size;
    };
    std::vector<Crater> craters(5);
    for (Crater& c : craters) c = Crater{rng.range(0, 2 * kPi), rng.range(0.1, 0.6) * r, rng.range(0.1, 0.22) * r};
    // The shading is set up inside the turned context, so the lit side and the craters rotate
    // together with the rock.
    withTransform(cr, 0, 0, angle, 1.0, [&] {
        for (int i = 0; i <= corners; ++i) {
            double a = 2 * kPi * i / corners;
            double rr = radius[i % corners];
            if (i == 0)
                cairo_move_to(cr, rr * std::cos(a), rr * std::sin(a));
            else
                cairo_line_to(cr, rr * std::cos(a), rr * std::sin(a));
        }
        cairo_close_path(cr);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        shadedFill(cr, tint, 0, 0, r, std::max(1.0, r * 0.07), rgb(0x201810));
        for (const Crater& c : craters) {
            double x = std::cos(c.a) * c.d, y = std::sin(c.a) * c.d;
            ellipsePath(cr, x, y, c.size, c.size);
            setColor(cr, darker(tint, 0.4), 0.8);
            cairo_fill(cr);
            // The lighter disc is smaller and shifted down and right, which leaves a dark crescent
            // at the crater's upper left.
            ellipsePath(cr, x + c.size * 0.2, y + c.size * 0.2, c.size * 0.7, c.size * 0.7);
            setColor(cr, lighter(tint, 0.15), 0.5);
            cairo_fill(cr);
        }
    });
}

void drawHalftone(cairo_t* cr, double w, double h, double coverage) {
    const double cell = 4.0;
    const double maxR = cell * 0.72;  // overlapping dots cover the cell fully
    // A dot's area grows with the square of its radius, so the root makes the ink follow coverage
    // until dots overlap: 0.25 gives radius 1.44, half of 2.88. At full coverage 2.88 just passes
    // the 2.83 from a cell's centre to its corner.
    const double r = maxR * std::sqrt(coverage);
    if (r <= 0.05) return;
    setColor(cr, Rgb{0, 0, 0});
    for (double y = cell / 2; y < h; y += cell)
        for (double x = cell / 2; x < w; x += cell) {
            // Separate sub-paths keep lines from joining the dots, and one fill then paints the
            // whole screen.
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, y, r, 0, 2 * kPi);
        }
    cairo_fill(cr);
}
