#pragma once
// The steps a placement is composed of, each multiplying a matrix on the
// right exactly as OpenGL's translate, scale and rotate calls multiply the
// current matrix: the step applied last reaches a point first. Composing on
// the CPU keeps placements and hit tests working without an OpenGL context
// (tests, tools, replicated objects) and needs no read-back.
#include "Matrix.h"
#include "V3.h"

// a · b.
Matrix multiplyMatrix(const Matrix& a, const Matrix& b);
void translateMatrix(Matrix& m, const V3& by);
void scaleMatrix(Matrix& m, const V3& by);
// Rotations by an angle in radians about one axis.
void rotateMatrixX(Matrix& m, float angle);
void rotateMatrixY(Matrix& m, float angle);
void rotateMatrixZ(Matrix& m, float angle);
