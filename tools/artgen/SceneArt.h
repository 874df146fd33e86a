#pragma once
// Pictures of the story and the cutscenes.
#include "DrawKit.h"

// Body i of the solar system, Pluto (0) to the Sun (10), filling a w x h frame.
void drawBody(cairo_t* cr, int body, double w, double h);
// Traffic light on a post, design box 60 x 150; lit: 0 amber, 1 red, 2 green.
void drawTrafficLight(cairo_t* cr, int lit);
// Triangular warning sign on a post, design box 100 x 140.
void drawAttentionSign(cairo_t* cr);
// Road signs of the later cutscenes, design box 100 x 140.
enum class RoadSign { WrongWay, Belt, SpeedLimit, Accident, SpeedCamera };
void drawRoadSign(cairo_t* cr, RoadSign sign);
// Police hover car seen from above, nose up, design box 80 x 100; which of
// its two roof lights is lit: 0 red, 1 blue.
void drawPoliceCar(cairo_t* cr, int lit);
// Tumbling pig in a space helmet, design box 100 x 100, turned by angle.
void drawPig(cairo_t* cr, double angle);
// Space gas pump on a little asteroid, design box 100 x 150.
void drawGasPump(cairo_t* cr);
// The space burger joint, w x h; neon on or off.
void drawBurgerJoint(cairo_t* cr, double w, double h, bool neonOn);
// The opening picture behind the title.
void drawOpening(cairo_t* cr, double w, double h);
// The ending panorama: Earth's horizon under the stars. The strip from
// panoramaLeft to panoramaLeft + w of a 1280-pixel-wide scene whose right
// half is the ending picture.
void drawEndingScene(cairo_t* cr, double w, double h, double panoramaLeft, bool sky);
// The final banner shown over the ending.
void drawEndingBanner(cairo_t* cr, double w, double h);
