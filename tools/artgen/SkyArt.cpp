/*
 * Paints the space backdrop and the planets with cairo. The sky is an opaque nebula computed pixel
 * by pixel with stars over it, both able to repeat at the edges so that copies fit side by side.
 * Planets are clipped discs: a flat colour, then surface detail, then a gradient for day and
 * night, which comes last so that it darkens the detail too. Random numbers start from seeds that
 * are passed in or fixed here, so a picture can be repeated.
 */
#include "SkyArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

// Each star takes its five random numbers before any copy is drawn or skipped, so wrap adds copies
// without moving the stars.
void drawStars(cairo_t* cr, double w, double h, uint32_t seed, int count, bool wrap) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        const double x = rng.range(0, w), y = rng.range(0, h);
        const double b = rng.uniform();
        const double size = b > 0.985 ? 2.2 : (b > 0.9 ? 1.3 : 0.7);
        const double t = rng.uniform();
        const Rgb c = t < 0.15 ? rgb(0xA8C8FF) : (t < 0.25 ? rgb(0xFFE8C0) : rgb(0xFFFFFF));
        const double alpha = 0.35 + 0.65 * rng.uniform();
        for (int oy = wrap ? -1 : 0; oy <= (wrap ? 1 : 0); ++oy)
            for (int ox = wrap ? -1 : 0; ox <= (wrap ? 1 : 0); ++ox) {
                const double px = x + ox * w, py = y + oy * h;
                // The margin of 8 exceeds the reach of the glow (7) and the spikes (6). With w
                // 512, a star at x = 3 is also drawn at 515, where its left arm shows inside the
                // right edge; the copy at -509 is skipped.
                if (px < -8 || px > w + 8 || py < -8 || py > h + 8) continue;
                if (size > 2) {
                    glow(cr, px, py, 7, c, 0.5 * alpha);
                    setColor(cr, c, alpha * 0.7);
                    cairo_set_line_width(cr, 0.7);
                    cairo_move_to(cr, px - 6, py);
                    cairo_line_to(cr, px + 6, py);
                    cairo_move_to(cr, px, py - 6);
                    cairo_line_to(cr, px, py + 6);
                    cairo_stroke(cr);
                }
                cairo_arc(cr, px, py, size * 0.6, 0, 2 * kPi);
                setColor(cr, c, alpha);
                cairo_fill(cr);
            }
    }
}

void drawGameSky(cairo_t* cr, double w, double h) {
    // The background is opaque and has to go first. Pass whole sizes: the cast drops a fraction
    // that the stars keep, and the two layers would then repeat at different widths.
    drawSpaceBackground(cr, static_cast<int>(w), static_cast<int>(h), 5, 0.55);
    drawStars(cr, w, h, 6, 420, true);
}

void drawSpaceBackground(cairo_t* cr, int w, int h, uint32_t seed, double nebula) {
    // A sum of waves with whole periods across the picture repeats exactly.
    Rng rng(seed);
    struct Wave {
        int kx, ky;
        double phase, amp;
    };
    std::vector<Wave> waves;
    // The casts make kx and ky whole numbers, which the seamless repeat depends on. Dividing by i
    // + 1 gives the early waves the most weight.
    for (int i = 0; i < 7; ++i)
        waves.push_back(Wave{static_cast<int>(rng.range(1, 4)), static_cast<int>(rng.range(-3, 4)),
                             rng.range(0, 2 * kPi), rng.range(0.5, 1.0) / (i + 1)});
    cairo_surface_t* layer = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    unsigned char* data = cairo_image_surface_get_data(layer);
    const int stride = cairo_image_surface_get_stride(layer);
    for (int y = 0; y < h; ++y) {
        // The stride is in bytes and may exceed 4 * w, so each row's start is worked out from it.
        uint32_t* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            double v = 0;
            for (const Wave& wave : waves)
                v += wave.amp *
                     std::sin(2 * kPi * (wave.kx * x / static_cast<double>(w) + wave.ky * y / static_cast<double>(h)) +
                              wave.phase);
            // A sum of zero or less leaves the plain base colour (4, 6, 18). An n of 0.5 without
            // purple gives (34, 15, 53).
            double n = std::max(0.0, v * 0.55) * nebula;  // 0 .. about 1
            double r = 4 + 60 * n, g = 6 + 18 * n, b = 18 + 70 * n;
            // Two whole periods across the width, bent by v, which repeats as well, so no seam
            // appears. The factor n confines the purple to the nebula.
            double purple = std::max(0.0, std::sin(2 * kPi * (2.0 * x / w) + v)) * n;
            r += 40 * purple;
            auto c = [](double value) { return static_cast<uint32_t>(value > 255 ? 255 : value); };
            row[x] = 0xFF000000u | (c(r) << 16) | (c(g) << 8) | c(b);
        }
    }
    // Cairo has to be told of pixels written directly, or it may paint from a stale copy.
    cairo_surface_mark_dirty(layer);
    cairo_set_source_surface(cr, layer, 0, 0);
    cairo_paint(cr);
    // This drops the local reference; cr holds its own while the layer is its source.
    cairo_surface_destroy(layer);
}

void drawPlanetDisc(cairo_t* cr, double cx, double cy, double r, Rgb base, Rgb band, int bands, double lightAngle) {
    cairo_save(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_clip(cr);
    setColor(cr, base);
    cairo_paint(cr);
    for (int i = 0; i < bands; ++i) {
        // Bands sit in the middle of equal slices: r 40 with 4 bands puts them 30 and 10 above and
        // below the centre, each 3.5 in half height. With bands 0 the loop, and so the division,
        // is skipped.
        double y = cy - r + (i + 0.5) * 2 * r / bands;
        ellipsePath(cr, cx, y, r * 1.2, r / bands * 0.35);
        setColor(cr, band, 0.55);
        cairo_fill(cr);
    }
    // Day and night.
    double lx = cx + std::cos(lightAngle) * r * 0.5, ly = cy + std::sin(lightAngle) * r * 0.5;
    // The light's centre lies half a radius towards lightAngle. The far rim is 1.5 r away from it,
    // where the shadow's alpha is about 0.58.
    drawWithGradient(cr, cairo_pattern_create_radial(lx, ly, r * 0.1, lx, ly, r * 1.8),
                     {{0, Rgb{1, 1, 1}, 0.25}, {0.45, Rgb{0, 0, 0}, 0.0}, {1, Rgb{0, 0, 0.05}, 0.85}}, Use::Paint);
    cairo_restore(cr);
}

void drawEarth(cairo_t* cr, double cx, double cy, double r) {
    // Painted before the clip is set, so the halo can show outside the disc.
    glow(cr, cx, cy, r * 1.15, rgb(0x60A0FF), 0.5);
    cairo_save(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_clip(cr);
    setColor(cr, rgb(0x1E5AB4));
    cairo_paint(cr);
    Rng rng(2024);
    // Continents: clusters of blobs.
    for (int c = 0; c < 5; ++c) {
        double x = cx + rng.range(-0.7, 0.7) * r, y = cy + rng.range(-0.6, 0.6) * r;
        for (int i = 0; i < 7; ++i) {
            // Offsets and sizes are fractions of r, so the map scales with the disc.
            ellipsePath(cr, x + rng.range(-0.2, 0.2) * r, y + rng.range(-0.15, 0.15) * r, rng.range(0.06, 0.16) * r,
                        rng.range(0.05, 0.12) * r);
            setColor(cr, i % 3 == 0 ? rgb(0x8A7A40) : rgb(0x3C9A40));
            cairo_fill(cr);
        }
    }
    for (int i = 0; i < 9; ++i) {
        ellipsePath(cr, cx + rng.range(-0.9, 0.9) * r, cy + rng.range(-0.9, 0.9) * r, rng.range(0.1, 0.3) * r,
                    rng.range(0.02, 0.05) * r);
        setColor(cr, Rgb{1, 1, 1}, 0.6);
        cairo_fill(cr);
    }
    // The light is fixed at the upper left; the gradient's outer circle is centred on the disc, so
    // the shadow deepens towards the rim.
    drawWithGradient(cr, cairo_pattern_create_radial(cx - r * 0.4, cy - r * 0.4, r * 0.1, cx, cy, r * 1.05),
                     {{0, Rgb{1, 1, 1}, 0.2}, {0.6, Rgb{0, 0, 0}, 0.0}, {1, Rgb{0, 0, 0.05}, 0.75}}, Use::Paint);
    cairo_restore(cr);
}
