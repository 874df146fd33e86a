#pragma once
// Integer rectangle and point of picture space: origin at the top-left corner,
// y growing downward. The field order (left, top, bottom, right) is the one
// the image, texture and skin code has always used; keep it.
#include <cstdint>

struct Rect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t bottom = 0;
    int32_t right = 0;

    Rect() = default;
    Rect(int32_t l, int32_t t, int32_t b, int32_t r) : left(l), top(t), bottom(b), right(r) {}
    int32_t width() const { return right - left; }
    int32_t height() const { return bottom - top; }
};

struct Point {
    int32_t x = 0;
    int32_t y = 0;

    Point() = default;
    Point(int32_t px, int32_t py) : x(px), y(py) {}
};

// A rectangle in texture coordinates (0 to 1 across the texture), in the
// order left, top, right, bottom.
struct TexCoordRect {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};
