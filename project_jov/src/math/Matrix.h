#pragma once
// A 4x4 transform of 16 floats in exactly the order OpenGL's matrix calls
// take them: element (row i, column j) is m[4 * j + i], translation in
// m[12..14]. A point transforms as x' = m0·x + m4·y + m8·z + m12, and so on.

class V3;

class Matrix {
public:
    // The identity.
    Matrix() { setIdentity(); }

    void setIdentity();
    // This matrix becomes the inverse of source (which may be this one).
    // Only the first column's pivot is ever exchanged, so a matrix that needs
    // an exchange later is reported as not invertible; on false this matrix
    // is left partly overwritten.
    bool getInverse(const Matrix& source);

    float& at(int row, int column) { return m[4 * column + row]; }
    float at(int row, int column) const { return m[4 * column + row]; }

    static Matrix translation(float x, float y, float z);
    // Rotations by an angle in radians about one axis.
    static Matrix rotationX(float angle);
    static Matrix rotationY(float angle);
    static Matrix rotationZ(float angle);

    // The rotation part of the look-at view (side, up and back axes in its
    // rows), without the translation by -eye.
    static Matrix lookAtRotation(const V3& eye, const V3& target, const V3& up);
    // Multiplies OpenGL's current matrix, whatever its mode, by the look-at view.
    static void lookAt(float eyeX, float eyeY, float eyeZ, float targetX, float targetY, float targetZ, float upX,
                       float upY, float upZ);
    static void lookAt(const V3& eye, const V3& target, const V3& up);

    float m[16];
};
