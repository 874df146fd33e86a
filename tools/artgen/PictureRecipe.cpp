/*
 * Pairs a layout with a painter, and can wrap that painter so its ink keeps off the cell rims. The
 * builders only choose a layout and store the painter; nothing is drawn yet. The two fitting
 * functions first run the painter over every frame on scratch surfaces to measure it, then swap in
 * one that changes the transform and calls the old painter. A painter must therefore draw the same
 * thing on each call, or the measurement won't match the final picture.
 */
#include "PictureRecipe.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

PictureRecipe gridPicture(const std::string& path, int count, int w, int h, FramePainter paint) {
    return PictureRecipe{path, gridLayout(count, w, h), std::move(paint)};
}

PictureRecipe shelfPicture(const std::string& path, const std::vector<Size>& frames, FramePainter paint) {
    return PictureRecipe{path, shelfLayout(frames), std::move(paint)};
}

PictureRecipe wholePicture(const std::string& path, int w, int h, FramePainter paint) {
    Layout layout;
    layout.width = w;
    layout.height = h;
    layout.regions.push_back(Region{0, 0, w, h, 0, 0});
    return PictureRecipe{path, layout, std::move(paint)};
}

// The smaller ratio wins, so the whole box fits, and the spare room on the other axis is halved. A
// 100 x 100 design in a 200 x 100 frame gets scale 1 and offset (50, 0). The offset is in frame
// pixels, so it must precede the scale.
void fitDesign(cairo_t* cr, double w, double h, double designW, double designH) {
    double scale = std::min(w / designW, h / designH);
    cairo_translate(cr, (w - designW * scale) / 2, (h - designH * scale) / 2);
    cairo_scale(cr, scale, scale);
}

namespace {

// Ink stays this far inside a cell's edge, so antialiasing never reaches its
// outermost pixels.
constexpr double kEdgeMargin = 1.25;

struct Reach {
    double x = 0, y = 0;  // furthest ink from the cell centre, in pixels
};

// Paints every frame unclipped on a scratch surface a cell larger on each side
// and measures how far its ink reaches from the cell centre.
Reach inkReach(const PictureRecipe& recipe) {
    Reach reach;
    for (size_t i = 0; i < recipe.layout.regions.size(); ++i) {
        const Region& r = recipe.layout.regions[i];
        std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> scratch(
            cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 3 * r.width, 3 * r.height), &cairo_surface_destroy);
        std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(scratch.get()), &cairo_destroy);
        cairo_translate(cr.get(), r.width, r.height);
        recipe.paint(cr.get(), static_cast<int>(i), r.width, r.height);
        cairo_surface_flush(scratch.get());
        const unsigned char* data = cairo_image_surface_get_data(scratch.get());
        const int stride = cairo_image_surface_get_stride(scratch.get());
        const double cx = 1.5 * r.width, cy = 1.5 * r.height;
        for (int y = 0; y < 3 * r.height; ++y) {
            const uint32_t* row = reinterpret_cast<const uint32_t*>(data + y * stride);
            for (int x = 0; x < 3 * r.width; ++x)
                if (row[x] >> 24) {
                    // Measured to the pixel's outer edge on either side: a 10-wide cell has its
                    // centre at 15, and ink in column 7 or column 22 gives a reach of 8.
                    reach.x = std::max({reach.x, cx - x, x + 1 - cx});
                    reach.y = std::max({reach.y, cy - y, y + 1 - cy});
                }
        }
    }
    return reach;
}

}  // namespace

PictureRecipe shrunkToCells(PictureRecipe recipe) {
    const Reach reach = inkReach(recipe);
    double scale = 1.0;
    for (const Region& r : recipe.layout.regions) {
        // Starts from 1, so a set that already fits is never enlarged. A 40-wide cell with a reach
        // of 25 gives (20 - 1.25) / 25 = 0.75. The test avoids dividing by zero when nothing was
        // painted.
        if (reach.x > 0) scale = std::min(scale, (r.width / 2.0 - kEdgeMargin) / reach.x);
        if (reach.y > 0) scale = std::min(scale, (r.height / 2.0 - kEdgeMargin) / reach.y);
    }
    FramePainter paint = std::move(recipe.paint);
    recipe.paint = [paint, scale](cairo_t* cr, int i, double w, double h) {
        cairo_translate(cr, w / 2, h / 2);
        cairo_scale(cr, scale, scale);
        cairo_translate(cr, -w / 2, -h / 2);
        paint(cr, i, w, h);
    };
    return recipe;
}

PictureRecipe cellsGrownToFit(PictureRecipe recipe) {
    const std::vector<Region>& regions = recipe.layout.regions;
    if (regions.empty()) throw std::invalid_argument("no frames in " + recipe.path);
    const int w = regions[0].width, h = regions[0].height;
    for (const Region& r : regions)
        if (r.width != w || r.height != h) throw std::invalid_argument("frames of one size only: " + recipe.path);
    const Reach reach = inkReach(recipe);
    // Grown by an even number of pixels, so the centre keeps its place on the pixel grid.
    auto grown = [](int size, double half) {
        // For size 40 and half 25 this needs 53; the difference of 13 is odd, so the result is 54
        // and the drawing moves by 7 whole pixels.
        const int needed = static_cast<int>(std::ceil(2 * (half + kEdgeMargin)));
        return needed <= size ? size : needed + ((needed - size) % 2);
    };
    const int grownW = grown(w, reach.x), grownH = grown(h, reach.y);
    // regions refers into the layout being replaced, so its count is read before the assignment.
    recipe.layout = gridLayout(static_cast<int>(regions.size()), grownW, grownH);
    FramePainter paint = std::move(recipe.paint);
    recipe.paint = [paint, w, h, grownW, grownH](cairo_t* cr, int i, double, double) {
        cairo_translate(cr, (grownW - w) / 2.0, (grownH - h) / 2.0);
        paint(cr, i, w, h);
    };
    return recipe;
}
