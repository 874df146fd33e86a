/*
 * Builds moves, turns and camera views by starting from the identity that the constructor sets and
 * overwriting just the entries that differ. The three axis rotations share planeRotation. lookAt
 * alone touches OpenGL, so it needs a current context, while lookAtRotation works without one.
 */
#include "Matrix.h"

#include <GL/gl.h>

#include <cmath>

#include "Matrix4x4.h"
#include "V3.h"

void Matrix::setIdentity() { identity4x4(m); }

bool Matrix::getInverse(const Matrix& source) { return invert4x4(m, source.m); }

Matrix Matrix::translation(float x, float y, float z) {
    Matrix result;
    result.m[12] = x;
    result.m[13] = y;
    result.m[14] = z;
    return result;
}

namespace {
// A turn that carries axis a towards axis b (x, y, z = 0, 1, 2).
Matrix planeRotation(int a, int b, float angle) {
    float c = std::cos(angle), s = std::sin(angle);
    Matrix result;
    result.at(a, a) = c;
    result.at(a, b) = -s;
    result.at(b, a) = s;
    result.at(b, b) = c;
    return result;
}
}  // namespace

Matrix Matrix::rotationX(float angle) { return planeRotation(1, 2, angle); }

// The order z, x sets the sign of the turn: a quarter turn about y carries z onto x.
Matrix Matrix::rotationY(float angle) { return planeRotation(2, 0, angle); }

Matrix Matrix::rotationZ(float angle) { return planeRotation(0, 1, angle); }

Matrix Matrix::lookAtRotation(const V3& eye, const V3& target, const V3& up) {
    V3 f = (target - eye).getNormalized();
    V3 s = f.cross(up).getNormalized();
    // s and f are perpendicular unit vectors, so u needs no normalizing. With up parallel to the
    // view direction, s and u both become zero.
    V3 u = s.cross(f);
    Matrix result;
    result.m[0] = s.x;
    result.m[4] = s.y;
    result.m[8] = s.z;
    result.m[1] = u.x;
    result.m[5] = u.y;
    result.m[9] = u.z;
    result.m[2] = -f.x;
    result.m[6] = -f.y;
    result.m[10] = -f.z;
    return result;
}

void Matrix::lookAt(const V3& eye, const V3& target, const V3& up) {
    Matrix view = lookAtRotation(eye, target, up);
    glMultMatrixf(view.m);
    // OpenGL multiplies on the right, so this later call reaches a point first: the eye moves to
    // the origin before the turn.
    glTranslatef(-eye.x, -eye.y, -eye.z);
}

void Matrix::lookAt(float eyeX, float eyeY, float eyeZ, float targetX, float targetY, float targetZ, float upX,
                    float upY, float upZ) {
    lookAt(V3(eyeX, eyeY, eyeZ), V3(targetX, targetY, targetZ), V3(upX, upY, upZ));
}
