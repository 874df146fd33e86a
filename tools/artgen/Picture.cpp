#include "Picture.h"

#include <stdexcept>

Picture::Picture(int width, int height)
    : pictureWidth(width),
      pictureHeight(height),
      pixels(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr(nullptr) {
    if (cairo_surface_status(pixels) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(pixels);
        throw std::runtime_error("cannot create a picture surface");
    }
    cr = cairo_create(pixels);
    // A fresh image surface is transparent black already; say so for the reader.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

Picture::~Picture() {
    cairo_destroy(cr);
    cairo_surface_destroy(pixels);
}
