#pragma once
// Three floats for positions, rotations, scales and camera vectors, passed
// and returned by value. No operation changes the vector it is called on.
#include "Matrix.h"

class V3 {
public:
    V3() : x(0.0f), y(0.0f), z(0.0f) {}
    V3(float xValue, float yValue, float zValue) : x(xValue), y(yValue), z(zValue) {}
    // from + (to - from) · k, k the eased fraction of t on the given curve
    // (see Easing.h); t is clamped to 0..1.
    V3(const V3& from, const V3& to, float t, int curve);

    // The point transformed by the matrix, translation included.
    V3 operator*(const Matrix& matrix) const;
    V3 operator+(const V3& other) const { return V3(x + other.x, y + other.y, z + other.z); }
    V3 operator-(const V3& other) const { return V3(x - other.x, y - other.y, z - other.z); }
    V3 operator*(float factor) const { return V3(x * factor, y * factor, z * factor); }

    // Strictly inside: a point on the sphere is outside.
    bool isInSphere(float cx, float cy, float cz, float radius) const;
    V3 cross(const V3& other) const;
    // The zero vector when the length is exactly 0.
    V3 getNormalized() const;
    // Rotated about x by xAngle, then about y by yAngle (radians).
    V3 rotateXY(float yAngle, float xAngle) const;
    V3 rotateZ(float angle) const;

    float x, y, z;
};
