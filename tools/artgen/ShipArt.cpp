/*
 * Paints the fighter from above and from the side, its flames and shield, a saucer, a cracking egg
 * ship and a missile as cairo shapes, in fixed design units or to a given frame size. Shapes go
 * down back to front, so a later one hides the joints of an earlier one, and reordering the blocks
 * changes the picture. The in-flight view builds on two of the other routines: flames first, then
 * the level fighter over them. Nothing is kept between calls, and even the egg's random cracks
 * start from a constant seed.
 */
#include "ShipArt.h"

#include <algorithm>
#include <cmath>

namespace {
const Rgb kHull = rgb(0xDCE2EA);
const Rgb kDark = rgb(0x1A2030);
const Rgb kCanopy = rgb(0x40C8FF);
}  // namespace

// Wings and fins go first so that the fuselage covers their inner edges; the pods come last and
// lie on top of the wings. bank must stay within -1 to 1, as the spans are linear in it: at 2 a
// span would be 1 - 1.1 = -0.1 and the wing would flip to the other side.
void drawFighter(cairo_t* cr, Rgb trim, double bank) {
    // Banking turns the ship about its long axis: the wing on the inside of the
    // turn shortens and darkens, the body slides towards the outside.
    const double leftSpan = 1.0 - 0.55 * std::max(0.0, -bank) + 0.04 * std::max(0.0, bank);
    // At bank 0.5 the right span is 1 - 0.275 = 0.725 and the left one 1.02, so the tips lie 31.9
    // and 44.88 units from the body's centre line instead of 44.
    const double rightSpan = 1.0 - 0.55 * std::max(0.0, bank) + 0.04 * std::max(0.0, -bank);
    const double shift = bank * 6;
    // side is -1 for the left wing and 1 for the right and mirrors one set of offsets. span scales
    // the outer corners but not the root, which stays 8 to 10 units from the centre line, so a
    // shortened wing remains attached to the hull.
    auto wingSide = [&](double side, double span, double shade) {
        polygonPath(cr, {{50 + shift + side * 8, 34},
                         {50 + shift + side * 44 * span, 70},
                         {50 + shift + side * 44 * span, 80},
                         {50 + shift + side * 10, 76}});
        shadedFill(cr, darker(kHull, shade), 50 + side * 25, 60, 30, 2.0, kDark);
        // Coloured wing tip stripe.
        polygonPath(cr, {{50 + shift + side * 36 * span, 62},
                         {50 + shift + side * 44 * span, 70},
                         {50 + shift + side * 44 * span, 80},
                         {50 + shift + side * 36 * span, 78}});
        fillOutline(cr, darker(trim, shade), 1.2, kDark);
        // Wing cannon.
        roundRectPath(cr, 50 + shift + side * 30 * span - 2, 52, 4, 16, 1.5);
        fillOutline(cr, darker(rgb(0x8890A0), shade), 1.0, kDark);
    };
    wingSide(-1, leftSpan, bank < 0 ? -bank * 0.55 : 0);
    wingSide(1, rightSpan, bank > 0 ? bank * 0.55 : 0);
    // Tail fins.
    for (int s = -1; s <= 1; s += 2) {
        // Parts slide by different multiples of shift, which suggests depth: at full bank the fins
        // move 7.8 units, the canopy 7.2, the hull 6 and the pods 1.8 on top of their closing in.
        trianglePath(cr, 50 + shift * 1.3 + s * 6, 76, 50 + shift * 1.3 + s * 16, 94, 50 + shift * 1.3 + s * 5, 90);
        fillOutline(cr, trim, 1.4, kDark);
    }
    // Fuselage.
    cairo_move_to(cr, 50 + shift, 4);
    cairo_curve_to(cr, 60 + shift, 20, 61 + shift, 60, 58 + shift, 88);
    cairo_line_to(cr, 42 + shift, 88);
    cairo_curve_to(cr, 39 + shift, 60, 40 + shift, 20, 50 + shift, 4);
    cairo_close_path(cr);
    // shift is bank * 6, so the two terms cancel and the shading centre stays at x = 50 while the
    // hull slides past it. A new factor in shift needs the same factor here to keep that.
    shadedFill(cr, kHull, 50 + shift - bank * 6, 45, 40, 2.2, kDark);
    // Nose stripe in the player's colour.
    cairo_move_to(cr, 50 + shift, 4);
    cairo_curve_to(cr, 54 + shift, 10, 56 + shift, 16, 57 + shift, 22);
    cairo_line_to(cr, 43 + shift, 22);
    cairo_curve_to(cr, 44 + shift, 16, 46 + shift, 10, 50 + shift, 4);
    cairo_close_path(cr);
    fillOutline(cr, trim, 1.4, kDark);
    // Canopy.
    ellipsePath(cr, 50 + shift * 1.2, 40, 6, 12);
    shadedFill(cr, kCanopy, 50 + shift * 1.2, 38, 10, 1.6, kDark);
    ellipsePath(cr, 48 + shift * 1.2, 35, 1.8, 4);
    setColor(cr, Rgb{1, 1, 1}, 0.8);
    cairo_fill(cr);
    // Engine pods. The game hangs the flames 10 pixels either side of the
    // centre of a 44-pixel frame (22.7 design units), closing in by a pixel
    // per bank step, so the pods follow the same rule.
    const double pod = 22.7 - 9.1 * std::fabs(bank);
    for (int s = -1; s <= 1; s += 2) {
        // Level flight puts the pods at 27.3 and 72.7. At bank 1 pod is 13.6 and they stand at
        // 38.2 and 65.4. The 9.1 units are 4 pixels at 44 pixels per 100 units.
        const double x = 50 + s * pod + shift * 0.3;
        roundRectPath(cr, x - 4.5, 68, 9, 22, 3.5);
        shadedFill(cr, darker(kHull, 0.15), x, 76, 10, 1.6, kDark);
        roundRectPath(cr, x - 3.5, 86, 7, 6, 2);
        fillOutline(cr, rgb(0x505868), 1.2, kDark);
    }
}

void drawFighterInFlight(cairo_t* cr, double x, double y, double angle, double scale, Rgb trim) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_scale(cr, scale, scale);
    // Cairo applies the last transform to a point first: the design centre (50, 50) goes to the
    // origin, then is scaled, turned and carried to (x, y). Called before the rotation, this step
    // would make the ship swing round a corner of its box.
    cairo_translate(cr, -50, -50);
    for (int s = -1; s <= 1; s += 2) {
        cairo_save(cr);
        // The flame is 10 wide with its axis 5 units in, hence 45: the axis falls 22.7 units
        // either side of 50, where the pods are at bank 0. The save and restore are needed because
        // drawFlame moves the origin.
        cairo_translate(cr, 45 + s * 22.7, 90);
        drawFlame(cr, 10, 40, 1.0, s * 0.5, 0);
        cairo_restore(cr);
    }
    // Drawn after the flames so that the nozzles, which reach down to y = 92, cover the flame
    // roots at 91.
    drawFighter(cr, trim, 0);
    cairo_restore(cr);
}

void drawFighterSide(cairo_t* cr, Rgb trim, bool facingRight) {
    cairo_save(cr);
    if (!facingRight) {
        // Together with the scale this turns x into 160 - x, so the nose tip at 156 lands on 4.
        // With the two calls swapped the ship would end up left of its box.
        cairo_translate(cr, 160, 0);
        cairo_scale(cr, -1, 1);
    }
    // Tail fin.
    polygonPath(cr, {{22, 30}, {10, 6}, {24, 6}, {48, 28}});
    // The fin is painted before the body, which then hides its slanted foot.
    fillOutline(cr, trim, 2.0, kDark);
    // Body.
    cairo_move_to(cr, 14, 26);
    cairo_line_to(cr, 110, 22);
    cairo_curve_to(cr, 136, 24, 152, 30, 156, 34);
    cairo_curve_to(cr, 146, 40, 120, 44, 100, 44);
    cairo_line_to(cr, 14, 42);
    cairo_close_path(cr);
    shadedFill(cr, kHull, 80, 30, 70, 2.2, kDark);
    // Wing seen edge-on.
    polygonPath(cr, {{50, 38}, {92, 38}, {70, 52}, {40, 52}});
    fillOutline(cr, darker(kHull, 0.25), 2.0, kDark);
    // Nose stripe and canopy.
    cairo_move_to(cr, 128, 25);
    cairo_curve_to(cr, 142, 27, 152, 31, 156, 34);
    cairo_curve_to(cr, 150, 37, 140, 39, 128, 40);
    cairo_close_path(cr);
    fillOutline(cr, trim, 1.6, kDark);
    ellipsePath(cr, 102, 22, 16, 7);
    shadedFill(cr, kCanopy, 102, 20, 14, 1.6, kDark);
    // Nozzle.
    roundRectPath(cr, 6, 28, 10, 12, 2);
    fillOutline(cr, rgb(0x505868), 1.6, kDark);
    cairo_restore(cr);
}

// The origin stays at rootY on return, so a caller that draws on must wrap the call in cairo_save
// and cairo_restore.
void drawFlame(cairo_t* cr, double w, double h, double length, double flicker, double rootY) {
    const double cx = w / 2;
    // The 2 units held back leave a gap of 1 at the root and 1 below the tip. With h 40, rootY 0
    // and length 0.5 len is 19 and the tip is at y = 20. Length 0 still leaves a stub of 3 units.
    const double len = std::max(3.0, (h - rootY - 2) * length);
    cairo_translate(cr, 0, rootY);
    const double half = w / 2 - 0.5;
    auto tongue = [&](double scaleW, double scaleL, Rgb c, double alpha) {
        cairo_move_to(cr, cx - half * scaleW, 1);
        // flicker moves the control points near the tip in full and the tip itself by half, while
        // the root stays put, so the flame sways without leaving its nozzle.
        cairo_curve_to(cr, cx - half * scaleW, 1 + len * scaleL * 0.5, cx - half * 0.2 * scaleW + flicker,
                       1 + len * scaleL * 0.8, cx + flicker * 0.5, 1 + len * scaleL);
        cairo_curve_to(cr, cx + half * 0.2 * scaleW + flicker, 1 + len * scaleL * 0.8, cx + half * scaleW,
                       1 + len * scaleL * 0.5, cx + half * scaleW, 1);
        cairo_close_path(cr);
        setColor(cr, c, alpha);
        cairo_fill(cr);
    };
    // The largest tongue goes first, since it would hide the smaller ones if painted later. For a
    // len of 38 they are 38, 30.4 and 20.9 long.
    tongue(1.0, 1.0, rgb(0xE04010), 0.85);
    tongue(0.75, 0.8, rgb(0xFF9A20), 0.95);
    tongue(0.45, 0.55, rgb(0xFFF0A0), 1.0);
}

void drawShield(cairo_t* cr, double w, double h, double phase) {
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 - 1;
    // The gradient begins at half the radius with zero alpha, and cairo carries that first stop
    // inwards, so the middle of the bubble gets no tint.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, r * 0.5, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(p, 0.0, 0.3, 0.8, 1.0, 0.0);
    cairo_pattern_add_color_stop_rgba(p, 0.75, 0.3, 0.8, 1.0, 0.18 + 0.1 * phase);
    cairo_pattern_add_color_stop_rgba(p, 1.0, 0.7, 0.95, 1.0, 0.75);
    cairo_set_source(cr, p);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // A bright arc that travels round the bubble as the phase runs.
    cairo_set_line_width(cr, 2.0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int k = 0; k < 2; ++k) {
        // k sets the second arc half a turn from the first. Phase 1 adds a full turn, so the arcs
        // end where they began.
        double a = phase * 2 * kPi + k * kPi;
        // cairo_arc draws a line from the current point if there is one; an empty path rules that
        // out.
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, r - 2, a, a + 0.9);
        setColor(cr, Rgb{0.9, 1.0, 1.0}, 0.9);
        cairo_stroke(cr);
    }
    // Hex shimmer.
    setColor(cr, Rgb{0.7, 0.95, 1.0}, 0.12 + 0.12 * phase);
    cairo_set_line_width(cr, 0.8);
    for (int i = 0; i < 6; ++i) {
        double a = i * kPi / 3 + phase * 0.5;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + r * 0.9 * std::cos(a), cy + r * 0.9 * std::sin(a));
    }
    // All six spokes share one stroke. Separate translucent strokes would add up where they meet
    // and leave a bright spot in the centre.
    cairo_stroke(cr);
}

void drawSaucer(cairo_t* cr, double phase) {
    // Dome with a chicken pilot.
    ellipsePath(cr, 60, 26, 24, 20);
    drawWithGradient(cr, cairo_pattern_create_linear(40, 8, 80, 40),
                     {{0, Rgb{0.75, 0.95, 1.0}, 0.9}, {1, Rgb{0.2, 0.5, 0.8}, 0.7}}, Use::Fill);
    ellipsePath(cr, 60, 26, 9, 9);
    setColor(cr, rgb(0xF6D53A));
    cairo_fill(cr);
    ellipsePath(cr, 60, 16, 3, 3.5);
    setColor(cr, rgb(0xD41C24));
    cairo_fill(cr);
    trianglePath(cr, 57, 27, 63, 27, 60, 32);
    setColor(cr, rgb(0xF6A21C));
    cairo_fill(cr);
    for (int s = -1; s <= 1; s += 2) {
        ellipsePath(cr, 60 + s * 3.5, 23, 1.5, 1.5);
        setColor(cr, Rgb{0, 0, 0});
        cairo_fill(cr);
    }
    // The fill used up the dome's path, so it is built again for an outline that lies over the
    // pilot. The disc then covers its lower part.
    ellipsePath(cr, 60, 26, 24, 20);
    setColor(cr, kDark);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Disc.
    ellipsePath(cr, 60, 40, 58, 15);
    shadedFill(cr, rgb(0xA8B0C0), 60, 36, 50, 2.2, kDark);
    ellipsePath(cr, 60, 44, 34, 7);
    setColor(cr, rgb(0x5A6274));
    cairo_fill(cr);
    // Rim lights chase round.
    const int lights = 8;
    for (int i = 0; i < lights; ++i) {
        // A phase running from 0 to 1 carries each light an eighth of a turn, to the place of its
        // neighbour.
        double a = 2 * kPi * (i + phase) / lights;
        double x = 60 + 50 * std::cos(a), y = 41 + 10 * std::sin(a);
        // y grows downwards, so a negative sine is the far side. At phase 0 lights 0 to 4 are
        // drawn, while 5 to 7, with sines of -0.71 and -1, are skipped.
        if (std::sin(a) < -0.2) continue;  // behind the disc
        bool lit = i % 2 == 0;
        Rgb c = lit ? rgb(0xFFE040) : rgb(0xFF4060);
        glow(cr, x, y, 6, c, 0.6);
        ellipsePath(cr, x, y, 3, 2.4);
        setColor(cr, lighter(c, 0.3));
        cairo_fill(cr);
    }
}

void drawMotherEgg(cairo_t* cr, int stage) {
    auto eggPath = [&] {
        cairo_move_to(cr, 75, 6);
        cairo_curve_to(cr, 120, 6, 144, 90, 144, 122);
        cairo_curve_to(cr, 144, 162, 114, 186, 75, 186);
        cairo_curve_to(cr, 36, 186, 6, 162, 6, 122);
        cairo_curve_to(cr, 6, 90, 30, 6, 75, 6);
        cairo_close_path(cr);
    };
    eggPath();
    shadedFill(cr, rgb(0xECE4D0), 75, 100, 90, 3.0, kDark);
    // Armour bands, rivets and portholes make it a ship, not a breakfast.
    cairo_save(cr);
    // cairo_clip uses up the path, so the egg is traced afresh for each use. The clip trims the
    // straight bands to the shell and keeps the cracks inside it.
    eggPath();
    cairo_clip(cr);
    for (double y : {70.0, 140.0}) {
        cairo_rectangle(cr, 0, y, 150, 12);
        setColor(cr, rgb(0x8A92A4));
        cairo_fill(cr);
        for (int i = 0; i < 9; ++i) {
            ellipsePath(cr, 12 + i * 16, y + 6, 2, 2);
            setColor(cr, rgb(0x3A4050));
            cairo_fill(cr);
        }
    }
    for (int i = 0; i < 3; ++i) {
        double x = 45 + 30 * i;
        ellipsePath(cr, x, 108, 9, 9);
        fillOutline(cr, rgb(0x30E0FF), 3.0, rgb(0x4A5264));
        ellipsePath(cr, x - 3, 105, 2.5, 2.5);
        setColor(cr, Rgb{1, 1, 1}, 0.9);
        cairo_fill(cr);
    }
    // Hen emblem at the top.
    ellipsePath(cr, 75, 40, 15, 15);
    fillOutline(cr, rgb(0xD41C24), 2.0, kDark);
    ellipsePath(cr, 75, 42, 8, 7);
    setColor(cr, Rgb{1, 1, 1});
    cairo_fill(cr);
    trianglePath(cr, 72, 42, 78, 42, 75, 47);
    setColor(cr, rgb(0xF6A21C));
    cairo_fill(cr);
    // Cracks: each stage adds a branch; the last ones glow from inside.
    Rng rng(1234);
    // The seed is constant and each crack makes the same random calls whatever the stage, so stage
    // 3 shows the cracks of stage 2 unchanged plus one more. A random call that depended on stage
    // would make the cracks jump between frames.
    for (int c = 0; c < stage; ++c) {
        double x = rng.range(30, 120), y = rng.range(20, 170);
        cairo_move_to(cr, x, y);
        double dx = rng.range(-1, 1), dy = rng.range(-1, 1);
        for (int s = 0; s < 6; ++s) {
            x += dx * 12 + rng.range(-7, 7);
            y += dy * 12 + rng.range(-7, 7);
            cairo_line_to(cr, x, y);
        }
        // From stage 5 every crack glows, the early ones too. The path is kept for the dark line,
        // which is 2.4 wide over 6 and leaves 1.8 units of orange on each side.
        if (stage >= 5) {
            setColor(cr, rgb(0xFFB020), 0.8);
            cairo_set_line_width(cr, 6.0);
            cairo_stroke_preserve(cr);
        }
        setColor(cr, kDark);
        cairo_set_line_width(cr, 2.4);
        cairo_stroke(cr);
    }
    // The clip has to go before the outline is drawn, or the outer half of its 3-unit stroke would
    // be cut away.
    cairo_restore(cr);
    eggPath();
    setColor(cr, kDark);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// The origin is the middle of the missile, not a corner, so a caller can rotate it in place.
void drawMissile(cairo_t* cr) {
    for (int s = -1; s <= 1; s += 2) {
        polygonPath(cr, {{-10, 0}, {-18, s * 10.0}, {-12, s * 10.0}, {-2, s * 3.0}});
        fillOutline(cr, rgb(0xD83030), 1.4, kDark);
    }
    roundRectPath(cr, -16, -4.5, 30, 9, 4);
    shadedFill(cr, rgb(0xE8ECF0), 0, -2, 16, 1.6, kDark);
    // The nose starts 2 units inside the body's end at x = 14 and so covers its rounded corners.
    cairo_move_to(cr, 12, -4.5);
    cairo_curve_to(cr, 18, -4, 22, -1, 23, 0);
    cairo_curve_to(cr, 22, 1, 18, 4, 12, 4.5);
    cairo_close_path(cr);
    fillOutline(cr, rgb(0xD83030), 1.4, kDark);
    glow(cr, -19, 0, 7, rgb(0xFFB030), 0.9);
}
