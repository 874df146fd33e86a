#pragma once
// Space backdrops: star fields and nebulae.
#include "DrawKit.h"

// Stars over a w x h area. With wrap, a star near an edge is drawn again on
// the opposite side so that the area tiles without a seam.
void drawStars(cairo_t* cr, double w, double h, uint32_t seed, int count, bool wrap);
// Black-blue space with a faint nebula that repeats every w x h pixels.
void drawSpaceBackground(cairo_t* cr, int w, int h, uint32_t seed, double nebula);
// The game's sky tile: the menus' backdrop and the sky of play, seamless both
// ways. Pictures that sit beside it on screen paint it too, so they join it.
void drawGameSky(cairo_t* cr, double w, double h);
// A lit planet disc centred on (cx, cy).
void drawPlanetDisc(cairo_t* cr, double cx, double cy, double r, Rgb base, Rgb band, int bands, double lightAngle);
// The Earth seen from space.
void drawEarth(cairo_t* cr, double cx, double cy, double r);
