#include "PictureRecipe.h"

#include <algorithm>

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

void fitDesign(cairo_t* cr, double w, double h, double designW, double designH) {
    double scale = std::min(w / designW, h / designH);
    cairo_translate(cr, (w - designW * scale) / 2, (h - designH * scale) / 2);
    cairo_scale(cr, scale, scale);
}
