#pragma once
// Overlay drawing in view units on the plane z = 0, with an identity
// model-view matrix (left at identity afterwards). The four floats are
// {x0, y0, x1, y1}: two opposite corners, or the two ends of the line.
#include "JColor.h"

void drawFilledRect(const float rect[4], JColor color);
void drawRect(const float rect[4], JColor color);
// A color1 of 0 (all four bytes zero) draws the whole line in color0.
void drawLine(const float line[4], JColor color0, JColor color1);
