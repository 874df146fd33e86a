/*
 * Implements the vector arithmetic behind blending, camera axes and point transforms, with
 * rotations expressed as products with Matrix's axis rotations.
 */
#include "V3.h"

#include <cmath>

#include "Easing.h"

V3::V3(const V3& from, const V3& to, float t, int curve) {
    float k = easingFactor(t, curve);
    x = from.x + (to.x - from.x) * k;
    y = from.y + (to.y - from.y) * k;
    z = from.z + (to.z - from.z) * k;
}

V3 V3::operator*(const Matrix& matrix) const {
    const float* m = matrix.m;
    // The fourth row is left out and nothing is divided by w, so the result suits affine matrices,
    // not projections.
    return V3(m[0] * x + m[4] * y + m[8] * z + m[12], m[1] * x + m[5] * y + m[9] * z + m[13],
              m[2] * x + m[6] * y + m[10] * z + m[14]);
}

bool V3::isInSphere(float cx, float cy, float cz, float radius) const {
    float dx = x - cx, dy = y - cy, dz = z - cz;
    // Comparing squares spares the square root.
    return radius * radius > dx * dx + dy * dy + dz * dz;
}

V3 V3::cross(const V3& b) const { return V3(y * b.z - z * b.y, z * b.x - x * b.z, x * b.y - y * b.x); }

V3 V3::getNormalized() const {
    float length = std::sqrt(x * x + y * y + z * z);
    if (length == 0.0f) return V3();
    return *this * (1.0f / length);
}

V3 V3::rotateXY(float yAngle, float xAngle) const {
    // The matrix applied first stands innermost; swapping the two gives a different orientation.
    return (*this * Matrix::rotationX(xAngle)) * Matrix::rotationY(yAngle);
}

V3 V3::rotateZ(float angle) const { return *this * Matrix::rotationZ(angle); }
