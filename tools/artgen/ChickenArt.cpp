/*
 * Paints chickens from the front, from above and from the side, plus one hanging from an umbrella,
 * all in fixed design coordinates. Small helpers supply wings, feet, eyes and combs, and each view
 * places them back to front so that bodies cover hinges and leg tops. A flap value is turned into
 * wing angles anew on each call, so no pose is remembered between frames. The umbrella picture
 * paints its canopy first and then reuses the front view at a smaller scale. The helpers share the
 * context's colour and line settings, which is why strokes set theirs beforehand.
 */
#include "ChickenArt.h"

#include <cmath>

namespace {

const Rgb kOutline{0.16, 0.09, 0.06};
const Rgb kBeak = rgb(0xF6A21C);
const Rgb kComb = rgb(0xD41C24);
const Rgb kFeet = rgb(0xE88A18);

// The wing points along +x from its hinge at (px, py), turned by angle;
// mirrored wings point along -x, so a pair stays symmetric.
void wing(cairo_t* cr, double px, double py, double angle, double length, double width, Rgb color, bool mirrored) {
    // The save also covers the line join and width set below, so a wing leaves no drawing state
    // behind.
    cairo_save(cr);
    cairo_translate(cr, px, py);
    // The flip comes before the rotation, so one angle moves both wings of a pair alike: a
    // positive angle lowers either tip, a negative one raises it.
    if (mirrored) cairo_scale(cr, -1, 1);
    withTransform(cr, 0, 0, angle, 1.0, [&] {
        // A wing ending in three pointed flight feathers.
        const double l = length, w = width;
        cairo_new_path(cr);
        cairo_move_to(cr, 0, -w * 0.35);
        cairo_curve_to(cr, l * 0.35, -w * 0.6, l * 0.75, -w * 0.55, l, -w * 0.28);
        // The points at l * 0.8 and l * 0.68 are the notches between the feathers. The feather
        // lines below end on the same points and have to move with them.
        cairo_line_to(cr, l * 0.8, -w * 0.05);
        cairo_line_to(cr, l * 0.92, w * 0.12);
        cairo_line_to(cr, l * 0.68, w * 0.24);
        cairo_line_to(cr, l * 0.74, w * 0.45);
        cairo_curve_to(cr, l * 0.45, w * 0.55, l * 0.2, w * 0.5, 0, w * 0.35);
        cairo_close_path(cr);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        shadedFill(cr, darker(color, 0.12), l * 0.4, -w * 0.2, l * 0.6, 2.0, kOutline);
        // Feather lines.
        setColor(cr, darker(color, 0.45), 0.8);
        cairo_set_line_width(cr, 1.4);
        cairo_move_to(cr, l * 0.3, -w * 0.1);
        cairo_line_to(cr, l * 0.8, -w * 0.05);
        cairo_move_to(cr, l * 0.3, w * 0.12);
        cairo_line_to(cr, l * 0.68, w * 0.24);
        cairo_stroke(cr);
    });
    cairo_restore(cr);
}

void foot(cairo_t* cr, double x, double y, double dir) {
    setColor(cr, kFeet);
    cairo_set_line_width(cr, 3.0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x, y);
    // dir shifts the ankle outwards. foot(42, 78, -1) puts it at (40, 87), with toes ending at x
    // 35, 40 and 45 on y 91.
    cairo_line_to(cr, x + dir * 2, y + 9);
    for (int t = -1; t <= 1; ++t) {
        // Every toe starts again from the ankle; without this move the toes would be chained tip
        // to tip.
        cairo_move_to(cr, x + dir * 2, y + 9);
        cairo_line_to(cr, x + dir * 2 + t * 5, y + 13);
    }
    cairo_stroke(cr);
}

void eye(cairo_t* cr, double x, double y, double r, bool angry, double browDir) {
    ellipsePath(cr, x, y, r, r * 1.1);
    fillOutline(cr, Rgb{1, 1, 1}, 1.2, kOutline);
    // browDir points away from the beak in the front view, so the minus sign brings both pupils
    // slightly together.
    ellipsePath(cr, x + browDir * -0.3, y + 0.6, r * 0.5, r * 0.6);
    setColor(cr, Rgb{0.05, 0.05, 0.08});
    cairo_fill(cr);
    // The highlight does not use browDir: it stays at the upper left in both eyes, as if lit from
    // one side.
    ellipsePath(cr, x - r * 0.25, y - r * 0.25, r * 0.18, r * 0.18);
    setColor(cr, Rgb{1, 1, 1});
    cairo_fill(cr);
    if (angry) {
        setColor(cr, kOutline);
        cairo_set_line_width(cr, 2.6);
        // Inner end low, outer end high: a frown.
        cairo_move_to(cr, x - browDir * r * 1.2, y - r * 0.8);
        cairo_line_to(cr, x + browDir * r * 1.1, y - r * 1.7);
        cairo_stroke(cr);
    }
}

void combOn(cairo_t* cr, double cx, double top, double size) {
    // Dropping any earlier path matters here, because the three lobes are collected and filled
    // together, and leftovers would be filled with them.
    cairo_new_path(cr);
    ellipsePath(cr, cx - size * 0.9, top + size * 0.5, size * 0.55, size * 0.6);
    ellipsePath(cr, cx, top, size * 0.65, size * 0.75);
    ellipsePath(cr, cx + size * 0.9, top + size * 0.5, size * 0.55, size * 0.6);
    fillOutline(cr, kComb, 1.6, kOutline);
}

}  // namespace

Rgb chickenKindColor(int kind) {
    // The array size is tied to kChickenKinds: a smaller value stops the build, a larger one fills
    // the added entries with 0, which is black.
    static const int colors[kChickenKinds] = {0xE23A2E, 0xF58A1E, 0xF6D53A, 0x52C44A,
                                              0x3CCBE6, 0x3A5CF0, 0xA040D8, 0xF4F1EA};
    // The remainder of a negative number can be negative in C++, so the count is added and the
    // remainder taken again. Kind -1 therefore picks the last colour, and any int stays inside the
    // table.
    return rgb(colors[((kind % kChickenKinds) + kChickenKinds) % kChickenKinds]);
}

void drawChickenFront(cairo_t* cr, const ChickenLook& look, double flap) {
    const Rgb body = look.body;
    // Flap 0 gives -40 degrees with the tips raised, and flap 1 gives 35 degrees with the tips
    // lowered.
    const double wingAngle = (-40 + 75 * flap) * kPi / 180;
    // Wings behind the body, hinged at the shoulders.
    wing(cr, 34, 54, wingAngle, 32, 22, body, true);
    wing(cr, 66, 54, wingAngle, 32, 22, body, false);
    foot(cr, 42, 78, -1);
    foot(cr, 58, 78, 1);
    // Body and belly.
    ellipsePath(cr, 50, 60, 24, 23);
    shadedFill(cr, body, 50, 60, 24, 2.2, kOutline);
    ellipsePath(cr, 50, 67, 14, 12);
    setColor(cr, lighter(body, 0.45), 0.9);
    cairo_fill(cr);
    if (look.armour) {
        cairo_move_to(cr, 36, 56);
        // The control points at y 84 only pull the curve, which bottoms out at y 77 and so stays
        // above the body's lower edge at 83.
        cairo_curve_to(cr, 40, 84, 60, 84, 64, 56);
        cairo_close_path(cr);
        shadedFill(cr, rgb(0x9AA4B4), 50, 64, 16, 1.8, kOutline);
        for (int i = 0; i < 3; ++i) {
            ellipsePath(cr, 42 + 8 * i, 62, 1.6, 1.6);
            setColor(cr, rgb(0x4A5260));
            cairo_fill(cr);
        }
    }
    // Head.
    if (look.headgear != Headgear::Helmet) combOn(cr, 50, 15, 6);
    ellipsePath(cr, 50, 32, 16, 15);
    shadedFill(cr, lighter(body, 0.08), 50, 32, 16, 2.2, kOutline);
    eye(cr, 44, 29, 4.6, look.angry, -1);
    eye(cr, 56, 29, 4.6, look.angry, 1);
    // Beak and wattle.
    trianglePath(cr, 45, 35, 55, 35, 50, 43);
    fillOutline(cr, kBeak, 1.4, kOutline);
    ellipsePath(cr, 50, 46, 3, 3.8);
    fillOutline(cr, kComb, 1.0, kOutline);
    if (look.headgear == Headgear::Crown) {
        polygonPath(cr, {{37, 22}, {36, 8}, {42, 14}, {50, 4}, {58, 14}, {64, 8}, {63, 22}});
        shadedFill(cr, rgb(0xF2C230), 50, 14, 14, 1.8, rgb(0x6A4A08));
        for (int i = 0; i < 3; ++i) {
            ellipsePath(cr, 42 + 8 * i, 18, 1.8, 1.8);
            setColor(cr, i == 1 ? rgb(0x2A8AF0) : rgb(0xE02040));
            cairo_fill(cr);
        }
    } else if (look.headgear == Headgear::Helmet) {
        cairo_new_path(cr);
        // With y pointing down, pi to 2 pi is the upper half circle. Closing it leaves a flat edge
        // at y 27, which the brim from 24 to 29 then covers.
        cairo_arc(cr, 50, 27, 17, kPi, 2 * kPi);
        cairo_close_path(cr);
        shadedFill(cr, rgb(0x556B2F), 50, 20, 17, 2.0, kOutline);
        roundRectPath(cr, 30, 24, 40, 5, 2);
        fillOutline(cr, rgb(0x3E4F22), 1.4, kOutline);
        // A small star on the helmet.
        starPath(cr, 50, 17, 4.0, 0.42);
        setColor(cr, rgb(0xF4E060));
        cairo_fill(cr);
    }
}

void drawChickenTop(cairo_t* cr, Rgb body, double flap) {
    // Seen from above a flapping wing is longest mid-stroke.
    const double stroke = (-60 + 120 * flap) * kPi / 180;
    // The stroke runs from -60 to 60 degrees. At either end the cosine is 0.5 and the span 23; at
    // flap 0.5 it is the full 34.
    const double span = 12 + 22 * std::cos(stroke);
    // The sweep changes sign at mid-stroke, so the tips lie towards the tail at flap 0 and towards
    // the head at flap 1.
    const double sweep = 0.25 * std::sin(stroke);
    wing(cr, 38, 50, -sweep, span, 18, body, true);
    wing(cr, 62, 50, -sweep, span, 18, body, false);
    // Tail.
    for (int i = -1; i <= 1; ++i) {
        withTransform(cr, 50, 76, i * 0.35, 1.0, [&] {
            ellipsePath(cr, 0, 9, 5, 11);
            fillOutline(cr, darker(body, 0.2), 1.6, kOutline);
        });
    }
    ellipsePath(cr, 50, 56, 18, 24);
    shadedFill(cr, body, 50, 56, 22, 2.2, kOutline);
    ellipsePath(cr, 50, 27, 12, 12);
    shadedFill(cr, lighter(body, 0.08), 50, 27, 12, 2.2, kOutline);
    ellipsePath(cr, 50, 26, 3.5, 8);
    fillOutline(cr, kComb, 1.2, kOutline);
    trianglePath(cr, 45, 18, 55, 18, 50, 7);
    fillOutline(cr, kBeak, 1.4, kOutline);
    for (int s = -1; s <= 1; s += 2) {
        ellipsePath(cr, 50 + s * 8, 23, 2.6, 2.6);
        fillOutline(cr, Rgb{1, 1, 1}, 0.8, kOutline);
        // The pupils sit half a unit further out than the whites, so the bird looks to both sides.
        ellipsePath(cr, 50 + s * 8.5, 22.5, 1.3, 1.3);
        setColor(cr, Rgb{0, 0, 0});
        cairo_fill(cr);
    }
}

void drawChickenSide(cairo_t* cr, Rgb body, double flap) {
    // Tail feathers.
    for (int i = 0; i < 3; ++i) {
        // The feathers share a hinge at (28, 44) and turn 0.35 radians further each time, each one
        // darker and painted over the one before.
        withTransform(cr, 28, 44, -0.5 - 0.35 * i, 1.0, [&] {
            ellipsePath(cr, -12, 0, 14, 6);
            fillOutline(cr, darker(body, 0.15 + 0.05 * i), 1.6, kOutline);
        });
    }
    // Legs tucked back in flight.
    setColor(cr, kFeet);
    cairo_set_line_width(cr, 3.0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Both legs start inside the body ellipse, which is painted later and hides their upper ends.
    cairo_move_to(cr, 52, 64);
    cairo_line_to(cr, 40, 74);
    cairo_line_to(cr, 33, 72);
    cairo_move_to(cr, 60, 66);
    cairo_line_to(cr, 50, 78);
    cairo_line_to(cr, 43, 77);
    cairo_stroke(cr);
    // Far wing peeks out behind.
    const double wingAngle = (-70 + 110 * flap) * kPi / 180;
    // The far wing follows 0.8 of the near wing's swing plus a fixed 0.3 radians. The two angles
    // would only agree near 86 degrees, beyond the 40 reached at flap 1, so it is never lined up
    // exactly behind the near wing.
    wing(cr, 60, 42, -(wingAngle * 0.8 + 0.3), 34, 18, darker(body, 0.25), true);
    ellipsePath(cr, 56, 50, 30, 21);
    shadedFill(cr, body, 56, 50, 30, 2.2, kOutline);
    ellipsePath(cr, 62, 58, 18, 10);
    setColor(cr, lighter(body, 0.4), 0.85);
    cairo_fill(cr);
    // Head.
    combOn(cr, 88, 17, 5.5);
    ellipsePath(cr, 88, 32, 14, 13);
    shadedFill(cr, lighter(body, 0.08), 88, 32, 14, 2.2, kOutline);
    trianglePath(cr, 99, 27, 113, 33, 99, 38);
    fillOutline(cr, kBeak, 1.4, kOutline);
    ellipsePath(cr, 98, 43, 3, 4.2);
    fillOutline(cr, kComb, 1.0, kOutline);
    eye(cr, 92, 28, 4.2, false, 1);
    // Near wing, hinged at the shoulder.
    wing(cr, 54, 42, -wingAngle, 38, 20, body, true);
}

void drawUmbrellaChicken(cairo_t* cr, double sway, double kick) {
    withTransform(cr, 50, 60, sway * 0.12, 1.0, [&] {
        // Moving back by the pivot makes the umbrella swing about (50, 60) while the shapes below
        // keep their plain design coordinates.
        cairo_translate(cr, -50, -60);
        // Canopy: scalloped dome with red and white panels.
        const int panels = 6;
        for (int i = 0; i < panels; ++i) {
            // Each of the six panels covers 30 degrees of the upper half circle; even ones are
            // red, odd ones white.
            double a0 = kPi + kPi * i / panels, a1 = kPi + kPi * (i + 1) / panels;
            cairo_move_to(cr, 50, 48);
            cairo_arc(cr, 50, 48, 44, a0, a1);
            cairo_close_path(cr);
            setColor(cr, i % 2 ? rgb(0xF4F0E8) : rgb(0xD8262E));
            cairo_fill(cr);
        }
        for (int i = 0; i < panels; ++i) {
            double x0 = 6 + 88.0 * i / panels, x1 = 6 + 88.0 * (i + 1) / panels;
            cairo_new_path(cr);
            cairo_arc(cr, (x0 + x1) / 2, 48, (x1 - x0) / 2, 0, kPi);
            setColor(cr, Rgb{0, 0, 0});
            cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
            cairo_fill(cr);
            // CLEAR erases whatever the source colour is, so the normal operator must come back
            // before the next stroke, or that would erase too.
            cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        }
        cairo_new_path(cr);
        cairo_arc(cr, 50, 48, 44, kPi, 2 * kPi);
        // This colour also serves the shaft and the hook, which set only a new width or none.
        setColor(cr, kOutline);
        cairo_set_line_width(cr, 2.0);
        cairo_stroke(cr);
        // Shaft and hook.
        cairo_set_line_width(cr, 2.6);
        cairo_move_to(cr, 50, 2);
        cairo_line_to(cr, 50, 70);
        cairo_stroke(cr);
        // The arc starts at angle 0, which is (46 + 4, 70), the lower end of the shaft, so the two
        // join.
        cairo_arc_negative(cr, 46, 70, 4, 0, kPi);
        cairo_stroke(cr);
    });
    // The chicken hangs on below.
    cairo_save(cr);
    // The chicken is outside the swing, so it stays upright and only slides sideways by 4 per unit
    // of sway. At sway 0 its middle lands on the shaft: 18 + 50 * 0.64 = 50.
    cairo_translate(cr, 18 + sway * 4, 66);
    cairo_scale(cr, 0.64, 0.64);
    // Kick 0 to 1 maps to flap 0.1 to 0.25, or about -32 to -21 degrees, so the wings stay raised
    // as if holding on.
    drawChickenFront(cr, ChickenLook{rgb(0xF6F0DC), Headgear::None, false, false}, 0.1 + 0.15 * kick);
    cairo_restore(cr);
}
