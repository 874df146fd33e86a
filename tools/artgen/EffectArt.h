#pragma once
// Decorations: sparks, smoke, pick-up bubbles, feathers, asteroids, halftone.
#include "DrawKit.h"

// A spark streak centred on (cx, cy) pointing at angle; age 0 (fresh) .. 3.
void drawSpark(cairo_t* cr, double cx, double cy, double angle, int age, double size);
// Smoke puff in a w x h frame; age 0..1.
void drawSmokePuff(cairo_t* cr, double w, double h, double age);
// Pick-up bubble ring in a w x h frame; age 0..1.
void drawBubble(cairo_t* cr, double w, double h, double age);
// Feather centred on (0, 0), length l, curled by bend (-1..1).
void drawFeather(cairo_t* cr, double length, double bend);
// Rock of radius r centred on (0, 0), turned by angle; seed picks its shape.
void drawAsteroid(cairo_t* cr, double r, double angle, uint32_t seed, Rgb tint);
// Halftone dot screen filling w x h with coverage 0..1.
void drawHalftone(cairo_t* cr, double w, double h, double coverage);
