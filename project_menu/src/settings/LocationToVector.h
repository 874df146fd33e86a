#pragma once
// A place on the earth as a unit vector on the globe: longitude grows
// eastward and latitude northward, both in radians; (0, 0) is (0, 0, -1),
// longitude pi/2 east on the equator (1, 0, 0), the north pole (0, 1, 0).
#include "V3.h"

V3 locationToVector(float longitude, float latitude);
