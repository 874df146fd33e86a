/*
 * Longitude is negated so that turning east gives positive x.
 */
#include "LocationToVector.h"

V3 locationToVector(float longitude, float latitude) { return V3(0.0f, 0.0f, -1.0f).rotateXY(-longitude, latitude); }
