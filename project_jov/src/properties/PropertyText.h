#pragma once
// Text forms shared by the property classes.
#include "JString.h"

// "%.9lf", then the trailing zeros after the point dropped, keeping one digit
// after it: 1.5, 2.0, 0.0. Texts without a point (inf, nan) stay.
JString formatDecimal(double value);
