#include "InterfaceArt.h"

#include "BonusArt.h"
#include "ChickenArt.h"
#include "ShipArt.h"

#include <algorithm>
#include <cmath>

namespace {
const Rgb kInk{0.06, 0.06, 0.1};

void lettersWithGradient(cairo_t* cr, const char* text, double x, double y, double size, Rgb top, Rgb bottom,
                         double outline, Rgb outlineColor) {
    cairo_save(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text, &ext);
    cairo_move_to(cr, x - ext.x_advance / 2, y);
    cairo_text_path(cr, text);
    setColor(cr, outlineColor);
    cairo_set_line_width(cr, outline);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    drawWithGradient(cr, cairo_pattern_create_linear(0, y - size * 0.75, 0, y),
                     {{0, Rgb{top.r, top.g, top.b}},
                      {0.5, Rgb{lighter(top, 0.3).r, lighter(top, 0.3).g, lighter(top, 0.3).b}},
                      {0.52, Rgb{bottom.r, bottom.g, bottom.b}},
                      {1, Rgb{darker(bottom, 0.2).r, darker(bottom, 0.2).g, darker(bottom, 0.2).b}}},
                     Use::Fill);
    cairo_restore(cr);
}
}  // namespace

void drawMakerLogo(cairo_t* cr, double w, double h) {
    // An orbit ring round a small planet, then the name.
    const double cx = w / 2, cy = h * 0.36;
    glow(cr, cx, cy, h * 0.32, rgb(0x3080FF), 0.35);
    ellipsePath(cr, cx, cy, h * 0.17, h * 0.17);
    drawWithGradient(cr, cairo_pattern_create_radial(cx - 10, cy - 10, 2, cx, cy, h * 0.18),
                     {{0, Rgb{1.0, 0.8, 0.4}}, {1, Rgb{0.85, 0.35, 0.1}}}, Use::Fill);
    withTransform(cr, cx, cy, -0.35, 1.0, [&] {
        ellipsePath(cr, 0, 0, h * 0.32, h * 0.09);
        setColor(cr, rgb(0xA8D8FF));
        cairo_set_line_width(cr, 4.0);
        cairo_stroke(cr);
        ellipsePath(cr, h * 0.32, 0, 5, 5);
        setColor(cr, Rgb{1, 1, 1});
        cairo_fill(cr);
    });
    drawText(cr, "Orvane", cx, h * 0.84, h * 0.2, true, Align::Centre, rgb(0xF0F4FF));
    drawText(cr, "studios", cx, h * 0.97, h * 0.1, false, Align::Centre, rgb(0x90B8F0));
}

void drawGameLogo(cairo_t* cr, double w, double h) {
    // A chicken peeks over the title.
    cairo_save(cr);
    cairo_translate(cr, w * 0.5 - 34, 0);
    cairo_scale(cr, 0.7, 0.7);
    drawChickenFront(cr, ChickenLook{chickenKindColor(0), Headgear::None, true, false}, 0.0);
    cairo_restore(cr);
    lettersWithGradient(cr, "PLUMORA", w / 2, h * 0.72, h * 0.42, rgb(0xFFE040), rgb(0xF06018), 9.0, kInk);
    // Subtitle on a ribbon.
    const double rw = w * 0.42, ry = h * 0.78;
    roundRectPath(cr, w / 2 - rw / 2, ry, rw, h * 0.2, 6);
    shadedFill(cr, rgb(0x2A60D0), w / 2, ry + 10, rw / 2, 2.5, kInk);
    drawText(cr, "Dunmere", w / 2, ry + h * 0.16, h * 0.15, true, Align::Centre, rgb(0xFFFFFF), 2.5, kInk);
}

void drawAutoConfigure(cairo_t* cr, double w, double h) {
    roundRectPath(cr, 1, 1, w - 2, h - 2, 8);
    fillOutline(cr, rgb(0x102040), 2.0, rgb(0x60A0FF), 0.9);
    // A gear and three progress dots: no words, so it suits every language.
    const double gx = h / 2 + 4, gy = h / 2, r = h * 0.3;
    cairo_new_path(cr);
    for (int i = 0; i < 16; ++i) {
        double a0 = i * kPi / 8, a1 = (i + 1) * kPi / 8;
        double rr = (i % 2) ? r : r * 1.3;
        cairo_arc(cr, gx, gy, rr, a0, a1);
    }
    cairo_close_path(cr);
    shadedFill(cr, rgb(0xB8C4D8), gx, gy, r, 1.5, kInk);
    ellipsePath(cr, gx, gy, r * 0.4, r * 0.4);
    setColor(cr, rgb(0x102040));
    cairo_fill(cr);
    for (int i = 0; i < 3; ++i) {
        ellipsePath(cr, gx + r * 2 + 16 + i * 22, gy, 6, 6);
        setColor(cr, rgb(0x60A0FF), 0.4 + 0.3 * i);
        cairo_fill(cr);
    }
}

// The widgets' captions and values are light blue, or white while hovered,
// centred on the bar in the medium font: the rows they cover stay dark, the
// gloss keeps above them, and the lit look is a deeper blue that white still
// reads on. The bars are opaque, so a panel made of one hides what is under it.
// The group panel stretches the bar's middle rows (from row 16) behind its
// title, so those rows are the darkest blue.
void drawWidgetBar(cairo_t* cr, double w, double h, bool button, bool highlight) {
    const double r = button ? h / 2 - 1 : 6;
    roundRectPath(cr, 1, 1, w - 2, h - 2, r);
    if (highlight) {
        drawWithGradient(cr, cairo_pattern_create_linear(0, 0, 0, h),
                         {{0, Rgb{0.14, 0.36, 0.85}},
                          {0.25, Rgb{0.11, 0.31, 0.76}},
                          {0.6, Rgb{0.07, 0.22, 0.60}},
                          {1, Rgb{0.12, 0.32, 0.74}}},
                         Use::FillPreserve);
        setColor(cr, rgb(0xE0F4FF));
        cairo_set_line_width(cr, 2.0);
        cairo_stroke(cr);
        roundRectPath(cr, 6, 2, w - 12, 3, 1.5);
        setColor(cr, Rgb{1, 1, 1}, 0.3);
        cairo_fill(cr);
        return;
    }
    if (button) {
        drawWithGradient(cr, cairo_pattern_create_linear(0, 0, 0, h),
                         {{0, Rgb{0.16, 0.30, 0.62}},
                          {0.16, Rgb{0.10, 0.22, 0.55}},
                          {0.36, Rgb{0.02, 0.07, 0.46}},
                          {0.42, Rgb{0.0, 0.03, 0.41}},
                          {0.5, Rgb{0.0, 0.03, 0.41}},
                          {0.75, Rgb{0.02, 0.08, 0.42}},
                          {1, Rgb{0.06, 0.14, 0.50}}},
                         Use::FillPreserve);
    } else {
        drawWithGradient(cr, cairo_pattern_create_linear(0, 0, 0, h),
                         {{0, Rgb{0.02, 0.05, 0.15}}, {1, Rgb{0.07, 0.12, 0.27}}}, Use::FillPreserve);
    }
    setColor(cr, rgb(0x6AA8FF));
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
    if (button) {
        // A narrow gloss along the top, above the caption.
        roundRectPath(cr, 6, 2, w - 12, 3, 1.5);
        setColor(cr, Rgb{1, 1, 1}, 0.2);
        cairo_fill(cr);
    }
}

void drawProgressFrame(cairo_t* cr, double w, double h) {
    roundRectPath(cr, 1, 1, w - 2, h - 2, h / 2 - 1);
    fillOutline(cr, rgb(0x0A1428), 2.0, rgb(0x7AB0FF), 0.9);
}

void drawProgressFill(cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, 0, 0, w, h);
    drawWithGradient(cr, cairo_pattern_create_linear(0, 0, 0, h),
                     {{0, Rgb{0.6, 0.95, 1.0}}, {0.5, Rgb{0.15, 0.55, 1.0}}, {1, Rgb{0.05, 0.3, 0.7}}}, Use::Fill);
    for (double x = 6; x < w; x += 12) {
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x - 5, h);
    }
    setColor(cr, Rgb{1, 1, 1}, 0.2);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void drawPointer(cairo_t* cr, double press) {
    const double s = 1.0 - 0.12 * press;
    cairo_save(cr);
    cairo_translate(cr, 1, 1);
    cairo_scale(cr, s, s);
    polygonPath(cr, {{0, 0}, {0, 22}, {6, 17}, {10, 26}, {14, 24}, {10, 15}, {17, 15}});
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    Rgb fill = mix(rgb(0xF4F8FF), rgb(0xFFC040), press);
    fillOutline(cr, fill, 1.6, kInk);
    cairo_restore(cr);
}

void drawFlag(cairo_t* cr, int language, double w, double h) {
    cairo_save(cr);
    roundRectPath(cr, 1, 1, w - 2, h - 2, 3);
    cairo_clip_preserve(cr);
    cairo_new_path(cr);
    auto bands = [&](bool vertical, int a, int b, int c, double middle) {
        const int colors[3] = {a, b, c};
        double edge0 = vertical ? w : h;
        double first = edge0 * (1 - middle) / 2;
        double sizes[3] = {first, edge0 * middle, first};
        double pos = 0;
        for (int i = 0; i < 3; ++i) {
            if (vertical)
                cairo_rectangle(cr, pos, 0, sizes[i] + 0.5, h);
            else
                cairo_rectangle(cr, 0, pos, w, sizes[i] + 0.5);
            setColor(cr, rgb(colors[i]));
            cairo_fill(cr);
            pos += sizes[i];
        }
    };
    switch (language) {
        case 0: {  // United Kingdom
            setColor(cr, rgb(0x012169));
            cairo_paint(cr);
            cairo_set_line_width(cr, h * 0.2);
            setColor(cr, Rgb{1, 1, 1});
            cairo_move_to(cr, 0, 0);
            cairo_line_to(cr, w, h);
            cairo_move_to(cr, w, 0);
            cairo_line_to(cr, 0, h);
            cairo_stroke(cr);
            cairo_set_line_width(cr, h * 0.07);
            setColor(cr, rgb(0xC8102E));
            cairo_move_to(cr, 0, -h * 0.03);
            cairo_line_to(cr, w, h - h * 0.03);
            cairo_move_to(cr, w, h * 0.03);
            cairo_line_to(cr, 0, h + h * 0.03);
            cairo_stroke(cr);
            cairo_rectangle(cr, w / 2 - h * 0.17, 0, h * 0.34, h);
            cairo_rectangle(cr, 0, h / 2 - h * 0.17, w, h * 0.34);
            setColor(cr, Rgb{1, 1, 1});
            cairo_fill(cr);
            cairo_rectangle(cr, w / 2 - h * 0.1, 0, h * 0.2, h);
            cairo_rectangle(cr, 0, h / 2 - h * 0.1, w, h * 0.2);
            setColor(cr, rgb(0xC8102E));
            cairo_fill(cr);
            break;
        }
        case 1: bands(true, 0x0055A4, 0xFFFFFF, 0xEF4135, 1.0 / 3); break;
        case 2: bands(false, 0x000000, 0xDD0000, 0xFFCE00, 1.0 / 3); break;
        case 3: bands(true, 0x009246, 0xF1F2F1, 0xCE2B37, 1.0 / 3); break;
        default: bands(false, 0xAA151B, 0xF1BF00, 0xAA151B, 0.5); break;
    }
    // Cloth shading: soft folds across the flag.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, 0);
    for (int i = 0; i <= 4; ++i)
        cairo_pattern_add_color_stop_rgba(p, i / 4.0, i % 2 ? 0 : 1, i % 2 ? 0 : 1, i % 2 ? 0 : 1, 0.12);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
    roundRectPath(cr, 1, 1, w - 2, h - 2, 3);
    setColor(cr, kInk);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void drawHudPanel(cairo_t* cr, double w, double h) {
    // Symmetric, so the same frame serves the top and bottom of both sides.
    roundRectPath(cr, 1, 1, w - 2, h - 2, h / 2 - 1);
    drawWithGradient(
        cr, cairo_pattern_create_linear(0, 0, 0, h),
        {{0, Rgb{0.1, 0.2, 0.45}, 0.75}, {0.5, Rgb{0.03, 0.06, 0.18}, 0.75}, {1, Rgb{0.1, 0.2, 0.45}, 0.75}},
        Use::FillPreserve);
    setColor(cr, rgb(0x6AA8FF), 0.9);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// An award item is drawn at its column with its caption beside it towards
// the screen's edge and its points towards the middle, both in white over
// the item: so the item is a dark plate under both texts, long enough to
// reach past the screen's edge on either side, and tells its kind by colour:
// a rim along the top and a cap at each end, the cap just beyond the points.
void drawAwardIcon(cairo_t* cr, int icon, double w, double h) {
    static const int kKindColours[] = {0xE03030, 0xFFD020, 0xFF5070, 0xFFC820, 0x40A0FF};
    const Rgb kind = rgb(kKindColours[std::clamp(icon, 1, 5) - 1]);
    roundRectPath(cr, 0.5, 0.5, w - 1, h - 1, 4);
    drawWithGradient(cr, cairo_pattern_create_linear(0, 0, 0, h),
                     {{0, mix(Rgb{0.02, 0.04, 0.12}, kind, 0.25), 0.92},
                      {0.3, Rgb{0.02, 0.04, 0.12}, 0.92},
                      {1, Rgb{0.01, 0.02, 0.07}, 0.92}},
                     Use::Fill);
    cairo_rectangle(cr, 4, 0.5, w - 8, 1.5);
    setColor(cr, kind, 0.9);
    cairo_fill(cr);
    for (double x : {0.5, w - 4.5}) {
        roundRectPath(cr, x, 0.5, 4, h - 1, 2);
        setColor(cr, kind);
        cairo_fill(cr);
    }
}

void drawMissileIcon(cairo_t* cr, double w, double h) {
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_rotate(cr, -kPi / 2);
    const double s = std::min(h / 46.0, w / 24.0);
    cairo_scale(cr, s, s);
    drawMissile(cr);
    cairo_restore(cr);
}
