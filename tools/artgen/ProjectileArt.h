#pragma once
// The shots: crystal shots, laser beam columns, neutron zigzags.
#include "DrawKit.h"

// Centred on (0, 0), pointing towards +x; size is the shard's length in pixels.
void drawCrystal(cairo_t* cr, double length, bool twin);
// A beam column filling a w x h region; the beam repeats along its height.
void drawLaserColumn(cairo_t* cr, double w, double h, Rgb core, Rgb edge);
// A lightning zigzag along the y axis from (0, -len/2) to (0, len/2).
void drawZigzag(cairo_t* cr, double length, double width, Rgb color);
