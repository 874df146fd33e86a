/*
 * Paints the larger scene pictures: planets, signs, vehicles, the burger joint, and the opening
 * and ending images. Each function works back to front on the caller's context, so a later shape
 * hides the joins of earlier ones, and reordering the steps changes the picture. Signs, car, pig
 * and pump use fixed pixel coordinates and take no size, while the others derive at least part of
 * their geometry from w and h. Functions with a state argument repaint the whole picture for that
 * state. Random detail comes from generators seeded with constants inside the function, so
 * repeated calls start from the same sequence.
 */
#include "SceneArt.h"

#include "BonusArt.h"
#include "ChickenArt.h"
#include "ShipArt.h"
#include "SkyArt.h"

#include <algorithm>
#include <cmath>

namespace {
const Rgb kInk{0.1, 0.08, 0.08};
}

// The radius stops one pixel short of the nearer frame edge. Numbers outside 0 to 9 fall through
// to the Sun.
void drawBody(cairo_t* cr, int body, double w, double h) {
    const double cx = w / 2, cy = h / 2;
    const double r = std::min(w, h) / 2 - 1;
    switch (body) {
        case 0:  // Pluto
            drawPlanetDisc(cr, cx, cy, r, rgb(0xC8B8A0), rgb(0x8A7A68), 3, 0);
            break;
        case 1:  // Neptune
            drawPlanetDisc(cr, cx, cy, r, rgb(0x3A60E0), rgb(0x6A90FF), 5, 0);
            break;
        case 2:  // Uranus
            drawPlanetDisc(cr, cx, cy, r, rgb(0x90E0E8), rgb(0xB8F0F0), 4, 0);
            break;
        case 3: {  // Saturn with its rings
            const double pr = h / 2 - 3;
            // Called twice around the globe: first clipped to the half above the centre line, then
            // to the half below it, so the rings pass behind and in front. The save and restore
            // pair keeps one half's clip from limiting the globe or the other half. Rings are
            // sized from the width and the globe from the height, so the frame must be wider than
            // tall for them to stand clear.
            auto ring = [&](bool front) {
                cairo_save(cr);
                cairo_rectangle(cr, 0, front ? cy : 0, w, front ? h - cy : cy);
                cairo_clip(cr);
                for (int i = 0; i < 3; ++i) {
                    ellipsePath(cr, cx, cy, w / 2 - 2 - i * 5, (w / 2 - 2 - i * 5) * 0.22);
                    setColor(cr, i == 1 ? rgb(0xB8A070) : rgb(0xE0CC98), 0.9);
                    cairo_set_line_width(cr, 3.5);
                    cairo_stroke(cr);
                }
                cairo_restore(cr);
            };
            ring(false);
            drawPlanetDisc(cr, cx, cy, pr, rgb(0xE2C47E), rgb(0xC09A5A), 6, 0);
            ring(true);
            break;
        }
        case 4:  // Jupiter
            drawPlanetDisc(cr, cx, cy, r, rgb(0xD8B488), rgb(0x9A6440), 7, 0);
            ellipsePath(cr, cx + r * 0.3, cy + r * 0.3, r * 0.18, r * 0.1);
            setColor(cr, rgb(0xB04828), 0.85);
            cairo_fill(cr);
            break;
        case 5: {  // the asteroid belt: a cloud of rocks
            Rng rng(55);
            for (int i = 0; i < 26; ++i) {
                // The square root spreads the rocks evenly over the area; a plain uniform distance
                // would crowd them at the centre. A draw of 0.25 lands at half the full distance.
                // The 0.55 below then flattens the cloud.
                double a = rng.range(0, 2 * kPi), d = std::sqrt(rng.uniform()) * (r - 5);
                double x = cx + std::cos(a) * d, y = cy + std::sin(a) * d * 0.55;
                double size = rng.range(2.0, 6.5);
                ellipsePath(cr, x, y, size, size * 0.8);
                shadedFill(cr, rgb(0x9A8A78), x, y, size, 0.8, rgb(0x302820));
            }
            break;
        }
        case 6:  // Mars
            drawPlanetDisc(cr, cx, cy, r, rgb(0xC8582E), rgb(0xA04020), 2, 0);
            break;
        case 7:  // Earth
            drawEarth(cr, cx, cy, r * 0.88);
            break;
        case 8:  // Venus
            drawPlanetDisc(cr, cx, cy, r, rgb(0xE8D0A0), rgb(0xF4E4C0), 3, 0);
            break;
        case 9:  // Mercury
            drawPlanetDisc(cr, cx, cy, r, rgb(0xA09890), rgb(0x7A726A), 2, 0);
            break;
        default: {  // the Sun
            glow(cr, cx, cy, r, rgb(0xFFB030), 0.9);
            // The gradient ends at the same 0.7 r as the disc, so its last colour falls on the
            // rim; change both together. The glow painted first fills the space out to r.
            cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r * 0.7);
            cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 0.85);
            cairo_pattern_add_color_stop_rgb(p, 0.7, 1, 0.85, 0.3);
            cairo_pattern_add_color_stop_rgb(p, 1, 1, 0.55, 0.1);
            cairo_set_source(cr, p);
            cairo_arc(cr, cx, cy, r * 0.7, 0, 2 * kPi);
            cairo_fill(cr);
            cairo_pattern_destroy(p);
            break;
        }
    }
}

// lit is a colour index, not a position: 1 lights the top lamp, 0 the middle and 2 the bottom. Any
// other value leaves the three dark.
void drawTrafficLight(cairo_t* cr, int lit) {
    roundRectPath(cr, 26, 96, 8, 52, 2);
    fillOutline(cr, rgb(0x606878), 1.6, kInk);
    roundRectPath(cr, 8, 4, 44, 96, 8);
    shadedFill(cr, rgb(0x303642), 30, 40, 50, 2.0, kInk);
    const int order[3] = {1, 0, 2};  // top red, middle amber, bottom green
    const Rgb colors[3] = {rgb(0xFFB020), rgb(0xFF3020), rgb(0x30FF60)};
    for (int slot = 0; slot < 3; ++slot) {
        int which = order[slot];
        // Lamp centres fall at 22, 51 and 80, inside the housing that spans 4 to 100.
        double y = 22 + slot * 29;
        bool on = which == lit;
        Rgb c = on ? colors[which] : darker(colors[which], 0.75);
        if (on) glow(cr, 30, y, 24, c, 0.7);
        ellipsePath(cr, 30, y, 11, 11);
        shadedFill(cr, c, 30, y, 11, 1.6, kInk);
        // Visor.
        cairo_new_path(cr);
        // With y pointing down, angles from 1.1 to 1.9 pi pass over the top of the lamp. The fresh
        // path matters because cairo_arc draws a line from any current point left behind.
        cairo_arc(cr, 30, y, 14, kPi * 1.1, kPi * 1.9);
        setColor(cr, rgb(0x1A1E26));
        cairo_set_line_width(cr, 3.0);
        cairo_stroke(cr);
    }
}

void drawAttentionSign(cairo_t* cr) {
    roundRectPath(cr, 45, 80, 10, 58, 2);
    fillOutline(cr, rgb(0x8890A0), 1.6, kInk);
    trianglePath(cr, 50, 6, 96, 88, 4, 88);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    fillOutline(cr, rgb(0xD82020), 3.0, kInk);
    trianglePath(cr, 50, 22, 83, 80, 17, 80);
    setColor(cr, Rgb{1, 1, 1});
    cairo_fill(cr);
    roundRectPath(cr, 45.5, 38, 9, 26, 4);
    setColor(cr, kInk);
    cairo_fill(cr);
    ellipsePath(cr, 50, 71, 5, 5);
    // Filling clears the path but keeps the source, so the dot takes the ink colour set for the
    // bar.
    cairo_fill(cr);
}

// The post goes first so that the plate covers its upper end. There is no default case: a value
// outside the enumerators would leave a bare post.
void drawRoadSign(cairo_t* cr, RoadSign sign) {
    roundRectPath(cr, 45, 80, 10, 58, 2);
    fillOutline(cr, rgb(0x8890A0), 1.6, kInk);
    switch (sign) {
        case RoadSign::WrongWay:
            ellipsePath(cr, 50, 48, 44, 44);
            fillOutline(cr, rgb(0xD82020), 3.0, kInk);
            roundRectPath(cr, 18, 40, 64, 16, 3);
            setColor(cr, Rgb{1, 1, 1});
            cairo_fill(cr);
            break;
        case RoadSign::Belt:
            ellipsePath(cr, 50, 48, 44, 44);
            fillOutline(cr, rgb(0x2060C8), 3.0, kInk);
            // A seated figure with the belt across its chest.
            ellipsePath(cr, 50, 26, 8, 8);
            setColor(cr, Rgb{1, 1, 1});
            cairo_fill(cr);
            roundRectPath(cr, 38, 36, 24, 32, 8);
            cairo_fill(cr);
            cairo_move_to(cr, 36, 38);
            cairo_line_to(cr, 64, 66);
            setColor(cr, rgb(0xF4C430));
            cairo_set_line_width(cr, 6);
            cairo_stroke(cr);
            break;
        case RoadSign::SpeedLimit:
            ellipsePath(cr, 50, 48, 44, 44);
            fillOutline(cr, Rgb{1, 1, 1}, 3.0, kInk);
            // A 9-wide stroke on radius 37 covers 32.5 to 41.5, which leaves a thin white rim
            // inside the 44-pixel disc.
            ellipsePath(cr, 50, 48, 37, 37);
            setColor(cr, rgb(0xD82020));
            cairo_set_line_width(cr, 9);
            cairo_stroke(cr);
            drawText(cr, "300", 50, 60, 30, true, Align::Centre, kInk);
            break;
        case RoadSign::Accident:
            trianglePath(cr, 50, 6, 96, 88, 4, 88);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            fillOutline(cr, rgb(0xD82020), 3.0, kInk);
            trianglePath(cr, 50, 22, 83, 80, 17, 80);
            setColor(cr, Rgb{1, 1, 1});
            cairo_fill(cr);
            // Two saucers meeting with a bang.
            for (int side = -1; side <= 1; side += 2) {
                // side is -1 and then 1, which puts the saucers at x 37 and 63 with opposite
                // tilts. The star follows so that it lies over both.
                withTransform(cr, 50 + side * 13, 66, side * 0.4, 1.0, [&] {
                    ellipsePath(cr, 0, 0, 11, 4);
                    setColor(cr, kInk);
                    cairo_fill(cr);
                    ellipsePath(cr, 0, -4, 5, 4);
                    cairo_fill(cr);
                });
            }
            starPath(cr, 50, 52, 9, 0.45);
            fillOutline(cr, rgb(0xFFC020), 1.2, kInk);
            break;
        case RoadSign::SpeedCamera:
            roundRectPath(cr, 8, 10, 84, 74, 8);
            fillOutline(cr, rgb(0x2060C8), 3.0, kInk);
            roundRectPath(cr, 26, 34, 42, 28, 4);
            setColor(cr, Rgb{1, 1, 1});
            cairo_fill(cr);
            polygonPath(cr, {{68, 40}, {80, 32}, {80, 64}, {68, 56}});
            cairo_fill(cr);
            ellipsePath(cr, 47, 48, 9, 9);
            setColor(cr, rgb(0x2060C8));
            cairo_fill(cr);
            ellipsePath(cr, 47, 48, 4, 4);
            setColor(cr, Rgb{1, 1, 1});
            cairo_fill(cr);
            break;
    }
}

void drawPoliceCar(cairo_t* cr, int lit) {
    // Engine pods either side of the body, where the scene hangs the flames.
    for (int s = -1; s <= 1; s += 2) {
        roundRectPath(cr, 40 + s * 14 - 5, 60, 10, 26, 4);
        shadedFill(cr, rgb(0x9098A8), 40 + s * 14, 70, 12, 1.6, kInk);
    }
    roundRectPath(cr, 16, 8, 48, 78, 18);
    shadedFill(cr, Rgb{0.95, 0.96, 0.98}, 40, 40, 40, 2.2, kInk);
    // Black doors band and the windscreen.
    cairo_rectangle(cr, 16, 38, 48, 20);
    setColor(cr, rgb(0x1A1E28));
    cairo_fill(cr);
    roundRectPath(cr, 22, 20, 36, 14, 5);
    fillOutline(cr, rgb(0x60B0E0), 1.4, kInk);
    // Light bar: the lit side glows.
    const Rgb red = rgb(0xFF2828), blue = rgb(0x2860FF);
    // 0 lights the red left lamp and 1 the blue right one; any other value lights neither. Glows
    // come before the lamps so they spread from behind them.
    if (lit == 0) glow(cr, 31, 48, 22, red, 0.8);
    if (lit == 1) glow(cr, 49, 48, 22, blue, 0.8);
    roundRectPath(cr, 22, 44, 18, 8, 2);
    fillOutline(cr, lit == 0 ? lighter(red, 0.3) : darker(red, 0.5), 1.2, kInk);
    roundRectPath(cr, 40, 44, 18, 8, 2);
    fillOutline(cr, lit == 1 ? lighter(blue, 0.3) : darker(blue, 0.5), 1.2, kInk);
    // The door band runs the full width of the body and paints over the inner half of its outline,
    // so the outline is stroked again at the end.
    roundRectPath(cr, 16, 8, 48, 78, 18);
    setColor(cr, kInk);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
}

// Coordinates inside are relative to the pivot at (50, 50). The helmet is the furthest ink, about
// 55 pixels from that pivot, so a turning pig sweeps a circle of that radius and its cell has to
// allow for it.
void drawPig(cairo_t* cr, double angle) {
    withTransform(cr, 50, 50, angle, 1.0, [&] {
        // Legs.
        for (int i = 0; i < 4; ++i) {
            double x = -22 + i * 14;
            roundRectPath(cr, x, 12, 9, 18, 3);
            fillOutline(cr, rgb(0xF2A0B0), 1.6, kInk);
            roundRectPath(cr, x, 25, 9, 5, 2);
            setColor(cr, rgb(0x7A4A3A));
            cairo_fill(cr);
        }
        // Curly tail.
        cairo_move_to(cr, -34, -2);
        cairo_curve_to(cr, -44, -10, -38, -18, -44, -20);
        setColor(cr, rgb(0xE07890));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        // The body goes over the tail's root at x -34 and the tops of the legs. It ends at y 22,
        // so the hooves at 25 to 30 stay visible.
        ellipsePath(cr, -2, 0, 34, 22);
        shadedFill(cr, rgb(0xF6B0C0), -2, 0, 34, 2.0, kInk);
        // Head in a bubble helmet.
        ellipsePath(cr, 30, -8, 17, 15);
        shadedFill(cr, rgb(0xF6B0C0), 30, -8, 17, 2.0, kInk);
        for (int s = -1; s <= 1; s += 2) {
            trianglePath(cr, 26 + s * 8, -20, 22 + s * 12, -30, 32 + s * 5, -22);
            fillOutline(cr, rgb(0xE890A4), 1.4, kInk);
        }
        ellipsePath(cr, 42, -4, 7, 6);
        fillOutline(cr, rgb(0xE88AA0), 1.4, kInk);
        for (int s = -1; s <= 1; s += 2) {
            ellipsePath(cr, 42 + s * 2.5, -4, 1.2, 1.8);
            setColor(cr, kInk);
            cairo_fill(cr);
            ellipsePath(cr, 32 + s * 6, -13, 2.2, 2.6);
            cairo_fill(cr);
        }
        // The helmet comes after the face and is only a quarter opaque, so the face shows through.
        // The fill keeps the path for the rim stroke.
        ellipsePath(cr, 31, -9, 22, 21);
        setColor(cr, rgb(0xC0E8FF), 0.25);
        cairo_fill_preserve(cr);
        setColor(cr, Rgb{1, 1, 1}, 0.8);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        ellipsePath(cr, 24, -20, 6, 3);
        setColor(cr, Rgb{1, 1, 1}, 0.7);
        cairo_fill(cr);
    });
}

void drawGasPump(cairo_t* cr) {
    // Little rock it stands on.
    ellipsePath(cr, 50, 138, 46, 10);
    shadedFill(cr, rgb(0x8A7A68), 50, 134, 46, 1.8, kInk);
    roundRectPath(cr, 22, 30, 50, 104, 6);
    shadedFill(cr, rgb(0xD02828), 40, 60, 60, 2.2, kInk);
    roundRectPath(cr, 18, 18, 58, 16, 5);
    fillOutline(cr, rgb(0xF0F0F0), 2.0, kInk);
    // Display and a fuel drop.
    roundRectPath(cr, 30, 44, 34, 22, 3);
    fillOutline(cr, rgb(0x203040), 1.6, kInk);
    for (int i = 0; i < 3; ++i) {
        roundRectPath(cr, 34 + i * 9.5, 50, 7, 10, 1);
        setColor(cr, rgb(0x60FF90));
        cairo_fill(cr);
    }
    // Two curves mirrored about x 47, the cabinet's middle, meet at the tip and the bottom.
    cairo_move_to(cr, 47, 76);
    cairo_curve_to(cr, 54, 88, 58, 94, 47, 100);
    cairo_curve_to(cr, 36, 94, 40, 88, 47, 76);
    cairo_close_path(cr);
    fillOutline(cr, rgb(0xF6D53A), 1.6, kInk);
    // Hose and nozzle.
    cairo_move_to(cr, 72, 60);
    cairo_curve_to(cr, 92, 62, 94, 96, 86, 112);
    setColor(cr, kInk);
    cairo_set_line_width(cr, 4.0);
    cairo_stroke(cr);
    // Drawn after the hose to hide its open end at (86, 112).
    roundRectPath(cr, 80, 106, 14, 8, 2);
    fillOutline(cr, rgb(0x9098A8), 1.4, kInk);
    ellipsePath(cr, 47, 25, 4, 4);
    setColor(cr, rgb(0xFFC020));
    cairo_fill(cr);
}

// Apart from the asteroid's width, parts have fixed sizes and hang from cx and base. A larger
// frame therefore adds empty space and doesn't enlarge the building, and the awning needs a frame
// at least 358 wide.
void drawBurgerJoint(cairo_t* cr, double w, double h, bool neonOn) {
    // The joint sits on a flat asteroid; the backdrop around it stays clear.
    const double cx = w / 2, base = h - 30;
    ellipsePath(cr, cx, base + 6, w * 0.46, 24);
    shadedFill(cr, rgb(0x7A6A5A), cx, base, w * 0.46, 2.0, kInk);
    // Building.
    roundRectPath(cr, cx - 170, base - 90, 340, 92, 8);
    shadedFill(cr, rgb(0xE8E0D0), cx, base - 50, 180, 2.4, kInk);
    // Striped awning.
    for (int i = 0; i < 17; ++i) {
        // 17 stripes of 21 make the 357 used for the outline below, so the two must change
        // together. The odd count puts red at both ends.
        cairo_rectangle(cr, cx - 178 + i * 21, base - 98, 21, 18);
        setColor(cr, i % 2 ? rgb(0xF4F0E8) : rgb(0xD82830));
        cairo_fill(cr);
    }
    cairo_rectangle(cr, cx - 178, base - 98, 357, 18);
    setColor(cr, kInk);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // A dark brick base along the lower wall: the score entry writes each
    // player's white score across it, left and right of the door.
    cairo_save(cr);
    roundRectPath(cr, cx - 170, base - 46, 340, 48, 6);
    cairo_clip_preserve(cr);
    setColor(cr, rgb(0x3A1E1C));
    cairo_fill(cr);
    for (int row = 0; row < 4; ++row)
        for (int i = -1; i < 15; ++i) {
            // Odd rows shift by 12, half the brick pitch. Starting at -1 fills the gap this opens
            // at the left: that brick spans cx - 180 to cx - 158 and the clip trims it at the
            // wall's edge, cx - 170.
            cairo_rectangle(cr, cx - 168 + i * 24 + (row % 2) * 12, base - 42 + row * 11, 22, 9);
            setColor(cr, rgb(0x4A2622));
            cairo_fill(cr);
        }
    cairo_restore(cr);
    // Stroked after the clip is gone, since the clip would cut off the outer half of the line.
    roundRectPath(cr, cx - 170, base - 46, 340, 48, 6);
    setColor(cr, kInk);
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
    // Windows with warm light, above the base, and a door.
    for (int i = 0; i < 4; ++i) {
        // The extra 60 from the third window on leaves room for the door: the windows start at
        // -150, -88, 34 and 96 from cx, and the door spans -22 to 22.
        roundRectPath(cr, cx - 150 + i * 62 + (i > 1 ? 60 : 0), base - 76, 46, 26, 4);
        fillOutline(cr, rgb(0xFFD880), 2.0, kInk);
    }
    roundRectPath(cr, cx - 22, base - 66, 44, 66, 4);
    fillOutline(cr, rgb(0x805030), 2.0, kInk);
    // Sign pole and the giant burger on the roof.
    const double by = base - 160;
    // The pole's height is worked out from by, so it still reaches the awning's top if the burger
    // is moved. Here it runs from base - 132 to base - 98, and the lower bun covers its first two
    // pixels.
    cairo_rectangle(cr, cx - 4, by + 28, 8, base - 98 - (by + 28));
    fillOutline(cr, rgb(0x8890A0), 1.6, kInk);
    ellipsePath(cr, cx, by - 14, 62, 24);
    shadedFill(cr, rgb(0xE09A40), cx, by - 18, 60, 2.2, kInk);
    roundRectPath(cr, cx - 66, by - 4, 132, 10, 5);
    fillOutline(cr, rgb(0x4ABE40), 1.6, kInk);
    roundRectPath(cr, cx - 62, by + 4, 124, 14, 6);
    fillOutline(cr, rgb(0x7A3A1A), 1.6, kInk);
    roundRectPath(cr, cx - 62, by + 16, 124, 14, 6);
    shadedFill(cr, rgb(0xE09A40), cx, by + 20, 60, 2.2, kInk);
    // Reseeded on each call, so the neon-on and neon-off pictures share the same sesame seeds and
    // only the lights appear to change.
    Rng rng(3);
    for (int i = 0; i < 9; ++i) {
        ellipsePath(cr, cx + rng.range(-45, 45), by - 18 + rng.range(-12, 4), 2.5, 1.4);
        setColor(cr, rgb(0xFFF4D0));
        cairo_fill(cr);
    }
    // Neon chicken heads either side: they blink.
    for (int s = -1; s <= 1; s += 2) {
        cairo_save(cr);
        // The head is drawn around x 50, which the 0.6 scale turns into 30; taking off that 30
        // centres the heads 120 pixels either side of cx.
        cairo_translate(cr, cx + s * 120 - 30, by - 40);
        cairo_scale(cr, 0.6, 0.6);
        if (neonOn) glow(cr, 50, 48, 60, rgb(0xFF60C0), 0.55);
        drawChickenFront(cr, ChickenLook{neonOn ? rgb(0xFFE060) : rgb(0x8A7A40), Headgear::None, false, false},
                         neonOn ? 0.0 : 1.0);
        cairo_restore(cr);
    }
    // Neon tubes along the roof line.
    cairo_rectangle(cr, cx - 170, base - 79, 340, 3);
    setColor(cr, neonOn ? rgb(0xFF70D0) : rgb(0x704060));
    cairo_fill(cr);
}

// The sky and Earth follow w and h, but the flock and the fighter stand at fixed coordinates and
// won't move with another size.
void drawOpening(cairo_t* cr, double w, double h) {
    drawSpaceBackground(cr, static_cast<int>(w), static_cast<int>(h), 11, 0.8);
    drawStars(cr, w, h, 12, 260, false);
    drawEarth(cr, w * 0.78, h * 0.86, 150);
    // An invading flock streaming in from the upper left.
    Rng rng(13);
    for (int i = 0; i < 24; ++i) {
        // t runs from 0 to 23/24, carrying the flock right and down while its scale grows from
        // 0.15 to about 0.44. Nearer, larger birds come later and overlap the smaller ones.
        double t = i / 24.0;
        double x = 40 + t * 420 + rng.range(-30, 30);
        double y = 230 + t * 150 + rng.range(-40, 40);
        double s = 0.15 + 0.3 * t;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, s, s);
        // Puts the bird's middle on the chosen point, so scaling doesn't shift it.
        cairo_translate(cr, -50, -48);
        drawChickenFront(cr, ChickenLook{chickenKindColor(i % 5), Headgear::None, true, false}, rng.uniform());
        cairo_restore(cr);
    }
    // The hero rises to meet them.
    drawFighterInFlight(cr, 560, 300, -0.5, 0.8, rgb(0x2A7AF0));
}

// The shift maps panorama coordinates onto this piece: left 640 with size 640 x 200 shows x 640 to
// 1280 and y 280 to 480. Pieces line up because the globe and the random patches are computed for
// the full panorama each time, whatever part is visible.
void drawEndingScene(cairo_t* cr, double w, double h, double panoramaLeft, bool sky) {
    // Panorama coordinates: 1280 x 480, the picture's bottom on the bottom edge.
    cairo_save(cr);
    cairo_translate(cr, -panoramaLeft, h - 480);
    const double total = 1280;
    if (sky) {
        // The final screen pans from two sky tiles onto this picture: it shows
        // the same sky, so the two join without a seam; the sunrise glow stays
        // well clear of the joint.
        cairo_save(cr);
        // Cancels the sideways shift, so the sky starts at this picture's own left edge and not at
        // the panorama's.
        cairo_translate(cr, panoramaLeft, 0);
        drawGameSky(cr, w, 480);
        cairo_restore(cr);
        glow(cr, total - 110, 400, 300, rgb(0xFFC060), 0.6);
    }
    // Earth's curved horizon across the whole panorama, lit by a sunrise on the right.
    const double horizonY = 400;
    // The centre lies at (768, 3000), so the rim peaks at y 400 and sinks to the bottom edge, y
    // 480, 640 pixels to either side. A larger radius flattens the curve.
    const double radius = 2600;
    const double centreX = total * 0.6, centreY = horizonY + radius;
    // The haze peaks at y 378, 22 pixels above the rim. The globe painted next covers the rest of
    // this disc, leaving only a band.
    cairo_arc(cr, centreX, centreY - 8, radius + 14, 0, 2 * kPi);
    setColor(cr, rgb(0x70B8FF), 0.35);
    cairo_fill(cr);
    cairo_arc(cr, centreX, centreY, radius, 0, 2 * kPi);
    drawWithGradient(cr, cairo_pattern_create_linear(0, horizonY - 40, 0, 480),
                     {{0, Rgb{0.2, 0.5, 0.9}}, {0.3, Rgb{0.12, 0.35, 0.7}}, {1, Rgb{0.05, 0.15, 0.35}}}, Use::Fill);
    // Continents and cloud bands along the horizon, clipped to the globe.
    cairo_save(cr);
    // Patches start as high as y 370, above the rim, so without this clip they would float in the
    // sky.
    cairo_arc(cr, centreX, centreY, radius, 0, 2 * kPi);
    cairo_clip(cr);
    Rng rng(99);
    for (int i = 0; i < 40; ++i) {
        double x = rng.range(0, total), y = rng.range(horizonY - 30, 480);
        ellipsePath(cr, x, y, rng.range(20, 70), rng.range(4, 10));
        setColor(cr, i % 3 ? rgb(0x3A8A3C) : rgb(0xF0F4FF), i % 3 ? 0.8 : 0.55);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // The hero heads home over the horizon.
    if (sky) drawFighterInFlight(cr, 640 + 330, 250, 0.9, 0.9, rgb(0x2A7AF0));
    cairo_restore(cr);
}

void drawEndingBanner(cairo_t* cr, double w, double h) {
    // Ribbon tails.
    for (int s = -1; s <= 1; s += 2) {
        double x = s < 0 ? 4 : w - 4;
        // Multiplying by s mirrors the tail: the left one spans 4 to 44 with its notch at 18. The
        // ribbon starts at 30 and covers the inner end.
        polygonPath(
            cr,
            {{x, h * 0.35}, {x + s * -40, h * 0.35}, {x + s * -40, h * 0.9}, {x, h * 0.9}, {x + s * -14, h * 0.62}});
        fillOutline(cr, rgb(0xA01820), 2.0, kInk);
    }
    roundRectPath(cr, 30, 4, w - 60, h * 0.72, 10);
    shadedFill(cr, rgb(0xE03030), w / 2, h * 0.3, w / 2, 2.4, kInk);
    // Inset by 6 at the sides and 5 at top and bottom, hence the 72 and the 10 taken off the size.
    roundRectPath(cr, 36, 9, w - 72, h * 0.72 - 10, 8);
    setColor(cr, rgb(0xFFE080));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    drawText(cr, "PLUMORA", w / 2, h * 0.55, h * 0.42, true, Align::Centre, rgb(0xFFF0B0), 3.0, rgb(0x5A0A10));
    for (int s = -1; s <= 1; s += 2) {
        // The stars land at x 55 and w - 55.
        starPath(cr, w / 2 + s * (w / 2 - 55), h * 0.38, 9, 0.45);
        fillOutline(cr, rgb(0xFFD040), 1.2, kInk);
    }
}
