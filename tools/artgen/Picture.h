#pragma once
// One image file being drawn: a Cairo ARGB32 surface plus the regions that its
// region file will list. The surface and its context are released together.
#include <cairo.h>

#include <vector>

#include "RegionFile.h"

class Picture {
public:
    Picture(int width, int height);
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    int width() const { return pictureWidth; }
    int height() const { return pictureHeight; }
    cairo_t* context() { return cr; }
    cairo_surface_t* surface() { return pixels; }

    std::vector<Region> regions;

private:
    int pictureWidth;
    int pictureHeight;
    cairo_surface_t* pixels;
    cairo_t* cr;
};
