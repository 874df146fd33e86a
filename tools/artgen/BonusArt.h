#pragma once
// Things to pick up or dodge: eggs, coins, gift boxes, atoms, food, icons.
#include "DrawKit.h"

// An upright egg centred on (0, 0), rx by ry.
void drawEgg(cairo_t* cr, double rx, double ry, bool speckled);
// Splat stage 1.. of `stages`: a cracked shell then a spreading yolk puddle.
void drawEggSplat(cairo_t* cr, double w, double h, int stage, int stages);
// Coin of radius r turned by angle (0 = face on).
void drawCoin(cairo_t* cr, double r, double angle);
// Gift box in a design box of 100 x 100; phase 0..1 shakes the bow.
void drawGiftBox(cairo_t* cr, Rgb paper, Rgb ribbon, double phase);
// Atom in a design box of 100 x 100; phase 0..1 turns the electrons.
void drawAtom(cairo_t* cr, double phase);
// Drumstick centred on (0, 0), bone towards +x, length in pixels.
void drawDrumstick(cairo_t* cr, double length);
// Roast chicken on a plate, design box 100 x 80.
void drawRoastChicken(cairo_t* cr);
// Heart filling a design box 100 x 90.
void drawHeart(cairo_t* cr, Rgb color);
