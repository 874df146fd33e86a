#pragma once
// The front end's pictures: logos, widgets, pointer, flags and the HUD.
#include "DrawKit.h"

void drawMakerLogo(cairo_t* cr, double w, double h);
void drawGameLogo(cairo_t* cr, double w, double h);
void drawAutoConfigure(cairo_t* cr, double w, double h);
// A nine-slice bar for widgets; highlight draws the hover glow version.
void drawWidgetBar(cairo_t* cr, double w, double h, bool button, bool highlight);
void drawProgressFrame(cairo_t* cr, double w, double h);
void drawProgressFill(cairo_t* cr, double w, double h);
// Arrow pointer with its tip at (1, 1); press 0..1.
void drawPointer(cairo_t* cr, double press);
// Flag of language i (English, French, German, Italian, Spanish) filling w x h.
void drawFlag(cairo_t* cr, int language, double w, double h);
void drawHudPanel(cairo_t* cr, double w, double h);
// Award icon 1..5: skill, firepower, extra life, special, team.
void drawAwardIcon(cairo_t* cr, int icon, double w, double h);
// Small missile icon for the HUD, filling w x h.
void drawMissileIcon(cairo_t* cr, double w, double h);
