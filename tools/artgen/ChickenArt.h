#pragma once
// Chickens: the formation chickens seen from the front, the chasing chicken
// seen from above, the side views of the intro story and the special ones.
#include "DrawKit.h"

enum class Headgear { None, Crown, Helmet };

struct ChickenLook {
    Rgb body;
    Headgear headgear = Headgear::None;
    bool angry = false;
    bool armour = false;
};

// The kinds in kind order: red, orange, yellow, green, cyan, then the three
// that join later in the campaign: blue, purple, white.
constexpr int kChickenKinds = 8;
Rgb chickenKindColor(int kind);

// Design box 100 x 96 units; flap 0 = wings high, 1 = wings low.
constexpr double kChickenFrontW = 100, kChickenFrontH = 96;
void drawChickenFront(cairo_t* cr, const ChickenLook& look, double flap);

// Design box 100 x 100, head towards -y (up); flap 0..1 as above.
void drawChickenTop(cairo_t* cr, Rgb body, double flap);

// Design box 120 x 90 units, facing right; flap 0..1.
constexpr double kChickenSideW = 120, kChickenSideH = 90;
void drawChickenSide(cairo_t* cr, Rgb body, double flap);

// A chicken hanging under a striped umbrella, design box 100 x 140; sway in -1..1.
void drawUmbrellaChicken(cairo_t* cr, double sway, double kick);
