/*
 * Paints pick-ups and food with cairo as layered vector shapes, from back to front, so later
 * shapes hide the joints and edges of earlier ones. The egg, splat, coin and drumstick scale with
 * their arguments, while the gift box, atom, roast chicken and heart use fixed coordinates in a
 * design box that the caller has to scale and place. A path is built first and then consumed by a
 * fill or stroke. Colour, line width and transform live in the shared context, so a setting can
 * outlast the function that made it unless it sits between a save and a restore.
 */
#include "BonusArt.h"

#include <algorithm>
#include <cmath>

namespace {
const Rgb kOutline{0.18, 0.1, 0.06};

void eggPath(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // Narrow top, round bottom.
    cairo_move_to(cr, cx, cy - ry);
    // The curves meet with level handles at top and bottom and upright handles at the sides, which
    // keeps the joints smooth. The widest row lies at cy + ry * 0.25: with ry 40 that is 10 below
    // the centre.
    cairo_curve_to(cr, cx + rx * 0.8, cy - ry, cx + rx, cy + ry * 0.05, cx + rx, cy + ry * 0.25);
    cairo_curve_to(cr, cx + rx, cy + ry * 0.8, cx + rx * 0.55, cy + ry, cx, cy + ry);
    cairo_curve_to(cr, cx - rx * 0.55, cy + ry, cx - rx, cy + ry * 0.8, cx - rx, cy + ry * 0.25);
    cairo_curve_to(cr, cx - rx, cy + ry * 0.05, cx - rx * 0.8, cy - ry, cx, cy - ry);
    cairo_close_path(cr);
}
}  // namespace

void drawEgg(cairo_t* cr, double rx, double ry, bool speckled) {
    eggPath(cr, 0, 0, rx, ry);
    shadedFill(cr, rgb(0xF6EEDC), 0, 0, std::max(rx, ry), std::max(0.8, rx * 0.1), rgb(0x6A5A48));
    if (speckled) {
        // A fixed seed puts the speckles in the same places on every call. Drawing the angle
        // before the distance is part of that pattern.
        Rng rng(77);
        for (int i = 0; i < 22; ++i) {
            // The square root spreads the dots evenly over the area; a plain uniform distance
            // would crowd them at the centre. The factor 0.8 holds them back from the shell's
            // edge.
            double a = rng.range(0, 2 * kPi), d = std::sqrt(rng.uniform()) * 0.8;
            ellipsePath(cr, std::cos(a) * rx * d, std::sin(a) * ry * d + ry * 0.1, rx * 0.05, rx * 0.04);
            setColor(cr, rgb(0xB09070), 0.8);
            cairo_fill(cr);
        }
    }
}

void drawEggSplat(cairo_t* cr, double w, double h, int stage, int stages) {
    // The cast avoids integer division, which would give 0 for every stage before the last. stages
    // must not be 0.
    const double t = static_cast<double>(stage) / stages;  // 0 < t <= 1
    const double cx = w / 2, ground = h * 0.72;
    // White spreads and flattens; the yolk sits in the middle.
    const double spread = w * (0.18 + 0.3 * t);
    // Only the last stage lets the background show through the white and the shell.
    const double alpha = stage == stages ? 0.8 : 1.0;
    ellipsePath(cr, cx, ground, spread, h * (0.22 - 0.1 * t));
    setColor(cr, rgb(0xFAF6EC), alpha);
    cairo_fill(cr);
    for (int i = 0; i < 5; ++i) {
        double a = i * 2 * kPi / 5 + 0.4;
        ellipsePath(cr, cx + std::cos(a) * spread * 0.95, ground + std::sin(a) * h * 0.1, w * 0.06 * t + 0.6,
                    w * 0.04 * t + 0.5);
        setColor(cr, rgb(0xFAF6EC), alpha);
        cairo_fill(cr);
    }
    ellipsePath(cr, cx, ground - h * 0.04 * (1 - t), w * 0.12, h * 0.14 * (1.1 - 0.4 * t));
    shadedFill(cr, rgb(0xF8B818), cx, ground, w * 0.12, 0.6, rgb(0xB06A08));
    // Shell halves, thrown further apart at each stage.
    for (int s = -1; s <= 1; s += 2) {
        // s places the halves on opposite sides and turns them opposite ways. The lift above the
        // ground shrinks to 0 as t reaches 1, so the shell ends up lying on it.
        withTransform(cr, cx + s * spread * 0.9, ground - h * 0.12 * (1 - t), s * (0.6 + t), 1.0, [&] {
            cairo_new_path(cr);
            cairo_move_to(cr, -w * 0.08, 0);
            cairo_line_to(cr, -w * 0.04, -h * 0.12);
            cairo_line_to(cr, 0, -h * 0.04);
            cairo_line_to(cr, w * 0.04, -h * 0.12);
            cairo_line_to(cr, w * 0.08, 0);
            // The arc begins where the last line ended, at (w * 0.08, 0), and runs through the
            // lower half circle to close the bowl under the jagged rim.
            cairo_arc(cr, 0, 0, w * 0.08, 0, kPi);
            cairo_close_path(cr);
            fillOutline(cr, rgb(0xF0E6D0), 0.6, rgb(0x6A5A48), alpha);
        });
    }
}

void drawCoin(cairo_t* cr, double r, double angle) {
    // fabs makes the back look like the front. The floor of 0.12 keeps an edge-on coin visible and
    // keeps the horizontal scale below away from 0, which cairo rejects as an invalid matrix. With
    // r 10 the thinnest face is 2.4 wide.
    const double squeeze = std::max(0.12, std::fabs(std::cos(angle)));
    // Edge thickness shows while the coin turns.
    ellipsePath(cr, r * 0.12 * std::sin(angle), 0, r * squeeze, r);
    setColor(cr, rgb(0xA86A10));
    cairo_fill(cr);
    ellipsePath(cr, 0, 0, r * squeeze, r);
    shadedFill(cr, rgb(0xF4C430), 0, 0, r, 1.0, rgb(0x7A4A08));
    cairo_save(cr);
    // The ring is stroked under this scale, so its line narrows together with the coin.
    cairo_scale(cr, squeeze, 1);
    ellipsePath(cr, 0, 0, r * 0.72, r * 0.72);
    setColor(cr, rgb(0xC8901A));
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    starPath(cr, 0, 0, r * 0.5, 0.45);
    setColor(cr, rgb(0xFFE890));
    cairo_fill(cr);
    cairo_restore(cr);
}

void drawGiftBox(cairo_t* cr, Rgb paper, Rgb ribbon, double phase) {
    const double bob = std::sin(phase * 2 * kPi) * 3;
    // This shift is not undone here, so the caller needs its own save and restore around the call.
    // The sine is 0 at phase 0 and 1, so the bob loops without a jump.
    cairo_translate(cr, 0, bob);
    // Box body and lid.
    roundRectPath(cr, 14, 42, 72, 50, 4);
    shadedFill(cr, paper, 40, 55, 50, 2.5, kOutline);
    roundRectPath(cr, 8, 30, 84, 16, 3);
    shadedFill(cr, lighter(paper, 0.1), 40, 34, 50, 2.5, kOutline);
    // Ribbon cross.
    cairo_rectangle(cr, 43, 30, 14, 62);
    fillOutline(cr, ribbon, 1.5, kOutline);
    cairo_rectangle(cr, 14, 58, 72, 10);
    fillOutline(cr, ribbon, 1.5, kOutline);
    // Bow loops that wobble.
    const double wobble = std::sin(phase * 2 * kPi) * 0.18;
    for (int s = -1; s <= 1; s += 2) {
        withTransform(cr, 50, 28, s * (0.5 + wobble), 1.0, [&] {
            ellipsePath(cr, 0, -12, 8, 13);
            fillOutline(cr, ribbon, 2.0, kOutline);
            ellipsePath(cr, 0, -12, 3.5, 7);
            setColor(cr, darker(ribbon, 0.35));
            cairo_fill(cr);
        });
    }
    // The knot comes after the loops to cover the point where they meet.
    ellipsePath(cr, 50, 28, 6, 5);
    fillOutline(cr, lighter(ribbon, 0.15), 1.5, kOutline);
    // A glint that runs across the lid.
    double gx = 12 + 76 * phase;
    polygonPath(cr, {{gx - 4, 32}, {gx + 2, 32}, {gx - 4, 44}, {gx - 10, 44}});
    setColor(cr, Rgb{1, 1, 1}, 0.45);
    cairo_fill(cr);
}

void drawAtom(cairo_t* cr, double phase) {
    glow(cr, 50, 50, 48, rgb(0x60FF90), 0.35);
    for (int k = 0; k < 3; ++k) {
        withTransform(cr, 50, 50, k * kPi / 3, 1.0, [&] {
            ellipsePath(cr, 0, 0, 42, 14);
            setColor(cr, rgb(0xA0FFC0), 0.9);
            cairo_set_line_width(cr, 3.0);
            cairo_stroke(cr);
            // The offset of 2.1 is about a third of a turn, so the electrons sit at different
            // places on their rings. One phase is a full turn, which lets the animation loop.
            double a = phase * 2 * kPi + k * 2.1;
            double ex = 42 * std::cos(a), ey = 14 * std::sin(a);
            glow(cr, ex, ey, 10, rgb(0xFFFFFF), 0.8);
            ellipsePath(cr, ex, ey, 5, 5);
            setColor(cr, rgb(0xE8FFF0));
            cairo_fill(cr);
        });
    }
    ellipsePath(cr, 50, 50, 14, 14);
    shadedFill(cr, rgb(0x30D060), 50, 50, 14, 2.0, rgb(0x0A4018));
}

void drawDrumstick(cairo_t* cr, double length) {
    const double l = length / 2;
    // Bone with two knuckles.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, l * 0.78, 0);
    // The bone is stroked twice on the same line, dark and wide, then light and narrow. The
    // difference leaves a rim of l * 0.05 per side: 1 pixel for length 40.
    setColor(cr, kOutline);
    cairo_set_line_width(cr, l * 0.26);
    cairo_stroke(cr);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, l * 0.78, 0);
    setColor(cr, rgb(0xF4EEDC));
    cairo_set_line_width(cr, l * 0.16);
    cairo_stroke(cr);
    for (int s = -1; s <= 1; s += 2) {
        ellipsePath(cr, l * 0.86, s * l * 0.1, l * 0.13, l * 0.13);
        // The lower limit keeps the outline visible on very small drumsticks.
        fillOutline(cr, rgb(0xF4EEDC), std::max(0.6, l * 0.04), kOutline);
    }
    // Meat.
    ellipsePath(cr, -l * 0.3, 0, l * 0.62, l * 0.42);
    shadedFill(cr, rgb(0xC0642A), -l * 0.3, 0, l * 0.62, std::max(0.7, l * 0.05), kOutline);
    ellipsePath(cr, -l * 0.45, -l * 0.15, l * 0.22, l * 0.1);
    setColor(cr, rgb(0xF0A060), 0.7);
    cairo_fill(cr);
}

void drawRoastChicken(cairo_t* cr) {
    ellipsePath(cr, 50, 62, 48, 14);
    shadedFill(cr, rgb(0xE8ECF0), 50, 58, 48, 2.0, rgb(0x40485A));
    ellipsePath(cr, 50, 60, 38, 9);
    setColor(cr, rgb(0xC8CED8));
    cairo_fill(cr);
    // Legs sticking up with paper frills.
    for (int s = -1; s <= 1; s += 2) {
        withTransform(cr, 50 + s * 22, 34, s * 0.7, 1.0, [&] {
            ellipsePath(cr, 0, 0, 9, 12);
            shadedFill(cr, rgb(0xB85A22), 0, 0, 12, 2.0, kOutline);
            roundRectPath(cr, -3, -22, 6, 12, 2);
            fillOutline(cr, rgb(0xF4EEDC), 1.2, kOutline);
            for (int i = 0; i < 3; ++i) {
                cairo_move_to(cr, -4 + 4 * i, -22);
                cairo_line_to(cr, -2 + 4 * i, -27);
            }
            setColor(cr, Rgb{1, 1, 1});
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
        });
    }
    // The body follows the legs so that it covers their lower ends.
    ellipsePath(cr, 50, 44, 34, 20);
    shadedFill(cr, rgb(0xC8702C), 50, 44, 34, 2.2, kOutline);
    ellipsePath(cr, 42, 36, 12, 5);
    setColor(cr, rgb(0xF6B070), 0.7);
    cairo_fill(cr);
    // Garnish.
    for (int i = 0; i < 4; ++i) {
        // The extra 2 moves the right-hand pair, giving centres at 12, 37, 64 and 89.
        ellipsePath(cr, 12 + i * 25 + (i > 1 ? 2 : 0), 64, 5, 3);
        setColor(cr, rgb(0x3AA040));
        cairo_fill(cr);
    }
}

void drawHeart(cairo_t* cr, Rgb color) {
    cairo_move_to(cr, 50, 86);
    // The two lobes mirror each other about x = 50, so a left point at x has its partner at 100 -
    // x. A change on one side has to be repeated on the other.
    cairo_curve_to(cr, 20, 64, 2, 46, 4, 26);
    cairo_curve_to(cr, 6, 6, 36, 0, 50, 22);
    cairo_curve_to(cr, 64, 0, 94, 6, 96, 26);
    cairo_curve_to(cr, 98, 46, 80, 64, 50, 86);
    cairo_close_path(cr);
    shadedFill(cr, color, 50, 40, 46, 7.0, darker(color, 0.6));
    ellipsePath(cr, 28, 24, 10, 7);
    setColor(cr, Rgb{1, 1, 1}, 0.6);
    cairo_fill(cr);
}
