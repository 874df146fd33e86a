#include "Matrix.h"
#include "V3.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

Matrix fromValues(std::initializer_list<float> values) {
    Matrix result;
    int i = 0;
    for (float v : values) result.m[i++] = v;
    return result;
}

void expectMatrixNear(const Matrix& actual, const Matrix& expected, float tolerance = 1e-5f) {
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(actual.m[i], expected.m[i], tolerance) << "element " << i;
}

TEST(Matrix, IdentityAndLayout) {
    Matrix m;
    m.m[3] = 9.0f;
    m.setIdentity();
    expectMatrixNear(m, fromValues({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}), 0.0f);
    // Element (row, column) lives at 4 * column + row: translation is column 3.
    Matrix t = Matrix::translation(5, 6, 7);
    EXPECT_EQ(t.at(0, 3), 5.0f);
    EXPECT_EQ(t.m[13], 6.0f);
    EXPECT_EQ(t.at(2, 3), 7.0f);
}

TEST(Matrix, InverseOfSimpleTransforms) {
    Matrix inverse;
    ASSERT_TRUE(inverse.getInverse(Matrix()));
    expectMatrixNear(inverse, Matrix(), 0.0f);

    ASSERT_TRUE(inverse.getInverse(Matrix::translation(5, 6, 7)));
    expectMatrixNear(inverse, Matrix::translation(-5, -6, -7));

    // A quarter turn about z has element (0,0) = 0: the first-column exchange rescues it.
    Matrix quarterZ = fromValues({0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1});
    ASSERT_TRUE(inverse.getInverse(quarterZ));
    expectMatrixNear(inverse, fromValues({0, -1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}));
}

TEST(Matrix, InverseFailsWhereALaterPivotIsZero) {
    Matrix inverse;
    // A quarter turn about x: element (1,1) is 0 and no exchange is made there.
    Matrix quarterX = fromValues({1, 0, 0, 0, 0, 0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1});
    EXPECT_FALSE(inverse.getInverse(quarterX));
    Matrix zero = fromValues({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_FALSE(inverse.getInverse(zero));
}

TEST(Matrix, InverseUndoesAGeneralTransform) {
    // Scale, turn about z and move, as a renderable's transform does.
    Matrix transform = Matrix::rotationZ(0.7f);
    for (int i : {0, 1, 4, 5}) transform.m[i] *= 2.5f;
    transform.m[12] = 100.0f;
    transform.m[13] = -40.0f;
    transform.m[14] = 3.0f;
    Matrix inverse;
    ASSERT_TRUE(inverse.getInverse(transform));
    for (V3 p : {V3(0, 0, 0), V3(1, 2, 3), V3(-320, 240, 0)}) {
        V3 back = (p * transform) * inverse;
        EXPECT_NEAR(back.x, p.x, 1e-3f);
        EXPECT_NEAR(back.y, p.y, 1e-3f);
        EXPECT_NEAR(back.z, p.z, 1e-3f);
    }
    // In place gives the same.
    Matrix inPlace = transform;
    ASSERT_TRUE(inPlace.getInverse(inPlace));
    expectMatrixNear(inPlace, inverse, 0.0f);
}

TEST(Matrix, LookAtAxes) {
    Matrix view = Matrix::lookAtRotation(V3(0, 0, -320), V3(0, 0, 0), V3(0, 1, 0));
    // s = (-1, 0, 0), u = (0, 1, 0), f = (0, 0, 1); rows s, u, -f.
    expectMatrixNear(view, fromValues({-1, 0, 0, 0, 0, 1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1}), 0.0f);

    // An up vector off the perpendicular is straightened: u is exactly orthogonal to f.
    Matrix tilted = Matrix::lookAtRotation(V3(10, 0, 0), V3(0, 0, 0), V3(0.5f, 1, 0));
    V3 side(tilted.m[0], tilted.m[4], tilted.m[8]);
    V3 up(tilted.m[1], tilted.m[5], tilted.m[9]);
    EXPECT_NEAR(side.x, 0.0f, 1e-6f);
    EXPECT_NEAR(side.z, -1.0f, 1e-6f);  // f = (-1, 0, 0), s = f x up normalised
    EXPECT_NEAR(up.x, 0.0f, 1e-6f);
    EXPECT_NEAR(up.y, 1.0f, 1e-6f);
}

}  // namespace
