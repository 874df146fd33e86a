#pragma once
// 4x4 matrices as plain arrays of 16 floats in OpenGL's order: element
// (row i, column j) is m[4 * j + i], the translation in m[12..14].

void identity4x4(float* m);

// Gauss-Jordan elimination; only the first column's pivot may be exchanged
// (with row 1). Returns false when a pivot is exactly 0, leaving destination
// partly written. destination may be source.
bool invert4x4(float* destination, const float* source);
