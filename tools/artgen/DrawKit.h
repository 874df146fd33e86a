#pragma once
// Small drawing vocabulary shared by the painters: colours, shapes, shaded
// fills, text and a deterministic random generator.
#include <cairo.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

constexpr double kPi = 3.14159265358979323846;

struct Rgb {
    double r, g, b;
};

Rgb rgb(int hex);                   // 0xRRGGBB
Rgb mix(Rgb a, Rgb b, double t);    // t = 0 gives a
Rgb lighter(Rgb c, double amount);  // towards white
Rgb darker(Rgb c, double amount);   // towards black

void setColor(cairo_t* cr, Rgb c, double alpha = 1.0);
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
void roundRectPath(cairo_t* cr, double x, double y, double w, double h, double radius);

// Fills the current path with a lit-from-top-left radial shade of the colour,
// then outlines it; the path is consumed.
void shadedFill(cairo_t* cr, Rgb base, double cx, double cy, double radius, double outline,
                Rgb outlineColor = Rgb{0.12, 0.08, 0.06});
// Plain fill then outline; the path is consumed.
void fillOutline(cairo_t* cr, Rgb fill, double outline, Rgb outlineColor = Rgb{0.12, 0.08, 0.06}, double alpha = 1.0);
// A soft round glow (colour fading to transparent) centred on (cx, cy).
void glow(cairo_t* cr, double cx, double cy, double radius, Rgb c, double alpha);

struct Stop {
    double at;
    Rgb color;
    double alpha = 1.0;
};
enum class Use { Fill, FillPreserve, Paint };
// Adds the stops to the pattern, draws the current path (or the whole clip)
// with it and releases the pattern.
void drawWithGradient(cairo_t* cr, cairo_pattern_t* pattern, std::initializer_list<Stop> stops, Use use);

// Path helpers.
void trianglePath(cairo_t* cr, double x0, double y0, double x1, double y1, double x2, double y2);
// A closed polygon through the points in order.
struct Point {
    double x, y;
};
void polygonPath(cairo_t* cr, std::initializer_list<Point> points);
// Five-pointed star, centred, outer radius r, inner radius r * inner.
void starPath(cairo_t* cr, double cx, double cy, double r, double inner);

enum class Align { Left, Centre, Right };
// Text in the bundled DejaVu faces, baseline at y; returns the advance width.
double drawText(cairo_t* cr, const std::string& text, double x, double y, double size, bool bold, Align align, Rgb fill,
                double outline = 0.0, Rgb outlineColor = Rgb{0, 0, 0});

// Runs draw with the context moved to (cx, cy), turned by angle and scaled.
void withTransform(cairo_t* cr, double cx, double cy, double angle, double scale, const std::function<void()>& draw);

// xorshift32: the same sequence on every machine.
class Rng {
public:
    explicit Rng(uint32_t seed) : state(seed ? seed : 0x9E3779B9u) {}
    uint32_t next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    double uniform() { return (next() >> 8) / 16777216.0; }  // [0, 1)
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }

private:
    uint32_t state;
};
