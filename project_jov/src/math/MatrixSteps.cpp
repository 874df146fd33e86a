/*
 * Composes placements in place on a column-major matrix; translation and scaling update just the
 * affected columns, while rotations go through a full product.
 */
#include "MatrixSteps.h"

Matrix multiplyMatrix(const Matrix& a, const Matrix& b) {
    // A separate result lets the rotations below assign the product back to the matrix they pass
    // in.
    Matrix result;
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += a.at(row, k) * b.at(k, column);
            result.at(row, column) = sum;
        }
    }
    return result;
}

void translateMatrix(Matrix& m, const V3& by) {
    // The offset is measured in the axes m already has: after scaling by 2, a step of x = 3 moves
    // by 6.
    for (int row = 0; row < 4; ++row) m.at(row, 3) += m.at(row, 0) * by.x + m.at(row, 1) * by.y + m.at(row, 2) * by.z;
}

void scaleMatrix(Matrix& m, const V3& by) {
    for (int row = 0; row < 4; ++row) {
        m.at(row, 0) *= by.x;
        m.at(row, 1) *= by.y;
        m.at(row, 2) *= by.z;
    }
}

void rotateMatrixX(Matrix& m, float angle) { m = multiplyMatrix(m, Matrix::rotationX(angle)); }

void rotateMatrixY(Matrix& m, float angle) { m = multiplyMatrix(m, Matrix::rotationY(angle)); }

void rotateMatrixZ(Matrix& m, float angle) { m = multiplyMatrix(m, Matrix::rotationZ(angle)); }
