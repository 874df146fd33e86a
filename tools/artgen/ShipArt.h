#pragma once
// The players' fighter and the machines: flames, shield, flying saucer,
// the mother-hen egg ship and the missile.
#include "DrawKit.h"

// Design box 100 x 100, nose up. bank in -1 (hard left) .. 1 (hard right).
void drawFighter(cairo_t* cr, Rgb trim, double bank);
// The fighter at full thrust centred on (x, y), nose turned by angle from up.
void drawFighterInFlight(cairo_t* cr, double x, double y, double angle, double scale, Rgb trim);
// Design box 160 x 60, nose towards +x when facingRight.
void drawFighterSide(cairo_t* cr, Rgb trim, bool facingRight);
// Flame hanging down from (w/2, rootY); length 0..1 of the room below the root.
void drawFlame(cairo_t* cr, double w, double h, double length, double flicker, double rootY);
// Shield bubble filling a w x h frame; phase 0..1.
void drawShield(cairo_t* cr, double w, double h, double phase);
// Design box 120 x 64; lights turn with phase 0..1.
void drawSaucer(cairo_t* cr, double phase);
// Design box 150 x 190; crack stage 0 (whole) .. 6 (bursting).
void drawMotherEgg(cairo_t* cr, int stage);
// Design box 60 x 60 centred, nose towards +x.
void drawMissile(cairo_t* cr);
