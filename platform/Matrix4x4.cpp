/*
 * Inverts a matrix by applying the same row operations to a working copy and to an identity
 * matrix, until the copy is the identity and the other the inverse.
 */
#include "Matrix4x4.h"

#include <cmath>
#include <cstring>
#include <utility>

namespace {
inline float& at(float* m, int row, int column) { return m[4 * column + row]; }

void swapRows(float* m, int a, int b) {
    for (int column = 0; column < 4; ++column) std::swap(at(m, a, column), at(m, b, column));
}
}  // namespace

void identity4x4(float* m) {
    // The diagonal lies at indices 0, 5, 10 and 15.
    for (int i = 0; i < 16; ++i) m[i] = (i % 5 == 0) ? 1.0f : 0.0f;
}

bool invert4x4(float* destination, const float* source) {
    float work[16];
    // Copied before the identity is written, which would destroy the source when both are the same
    // array.
    std::memcpy(work, source, sizeof work);
    float* result = destination;
    identity4x4(result);

    if (std::fabs(at(work, 1, 0)) > std::fabs(at(work, 0, 0))) {
        swapRows(work, 0, 1);
        swapRows(result, 0, 1);
    }
    for (int j = 0; j < 4; ++j) {
        float pivot = at(work, j, j);
        if (pivot == 0.0f) return false;
        float reciprocal = 1.0f / pivot;
        for (int column = 0; column < 4; ++column) {
            at(work, j, column) *= reciprocal;
            at(result, j, column) *= reciprocal;
        }
        for (int i = 0; i < 4; ++i) {
            if (i == j) continue;
            // Read before the loop, which turns this very element to zero at column j.
            float factor = at(work, i, j);
            for (int column = 0; column < 4; ++column) {
                at(work, i, column) -= factor * at(work, j, column);
                at(result, i, column) -= factor * at(result, j, column);
            }
        }
    }
    return true;
}
