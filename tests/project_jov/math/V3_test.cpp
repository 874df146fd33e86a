/*
 * Checks vector arithmetic and the easing curves against values worked out by hand. The vector
 * cases go through the matrix product, the sphere test, the cross product and the rotations. The
 * easing cases sample curves by number or by name at a few times, and the last test joins both
 * halves: a vector built between two end points, with an easing curve choosing how far along it
 * lies. Each test builds its own values, so they can run in any order.
 */
#include "V3.h"
#include "Easing.h"
#include "MathConstants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

void expectNear(const V3& actual, const V3& expected, float tolerance = 1e-6f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(V3, MatrixProductIncludesTranslation) {
    Matrix m;
    // Sixteen different values make a wrong index show up in the result. For x the sum is 1*1 +
    // 2*5 + 3*9 + 13 = 51.
    for (int i = 0; i < 16; ++i) m.m[i] = static_cast<float>(i + 1);
    // x' = m0·x + m4·y + m8·z + m12, and so on by column.
    expectNear(V3(1, 2, 3) * m, V3(1 + 10 + 27 + 13, 2 + 12 + 30 + 14, 3 + 14 + 33 + 15), 0.0f);
    expectNear(V3(1, 2, 3) * Matrix::translation(10, 20, 30), V3(11, 22, 33), 0.0f);
}

TEST(V3, SphereTestIsStrict) {
    V3 p(3, 4, 0);
    EXPECT_FALSE(p.isInSphere(0, 0, 0, 5));  // exactly on the surface
    EXPECT_TRUE(p.isInSphere(0, 0, 0, 5.001f));
    EXPECT_TRUE(p.isInSphere(3, 4, 0.5f, 1));
    // A zero radius holds nothing, not even the centre, because a distance of 0 is not less than
    // 0.
    EXPECT_FALSE(p.isInSphere(3, 4, 0, 0));
}

TEST(V3, CrossAndNormalize) {
    expectNear(V3(1, 0, 0).cross(V3(0, 1, 0)), V3(0, 0, 1), 0.0f);
    expectNear(V3(0, 1, 0).cross(V3(1, 0, 0)), V3(0, 0, -1), 0.0f);
    expectNear(V3(1, 2, 3).cross(V3(4, 5, 6)), V3(-3, 6, -3), 0.0f);
    // The zero vector has no direction. It must come back as zeros, since a division by its length
    // would give NaN and fail the comparison.
    expectNear(V3(0, 0, 0).getNormalized(), V3(0, 0, 0), 0.0f);
    expectNear(V3(3, 0, 4).getNormalized(), V3(0.6f, 0, 0.8f));
    V3 v(1, 2, 3);
    v.getNormalized();
    expectNear(v, V3(1, 2, 3), 0.0f);  // the vector itself is left alone
}

TEST(V3, RotationsTurnAboutXThenY) {
    // About x first takes y to z; about y then takes z to x. The other order would give (0, 0, 1).
    expectNear(V3(0, 1, 0).rotateXY(HALF_PI, HALF_PI), V3(1, 0, 0));
    // With one angle at zero the arguments can be told apart: the second is the turn about x, the
    // first the turn about y.
    expectNear(V3(0, 1, 0).rotateXY(0, HALF_PI), V3(0, 0, 1));
    expectNear(V3(0, 0, 1).rotateXY(HALF_PI, 0), V3(1, 0, 0));
    expectNear(V3(1, 0, 0).rotateZ(HALF_PI), V3(0, 1, 0));
    expectNear(V3(2, 3, 7).rotateZ(2 * HALF_PI), V3(-2, -3, 7), 1e-5f);
}

TEST(Easing, CurvesAtAQuarter) {
    // Indexed by curve number. At t = 0.25, curve 1 gives t*t = 0.0625, curve 2 gives 1 -
    // 0.75*0.75 = 0.4375, curve 7 gives 2t = 0.5 and curve 8 gives 4t(1 - t) = 0.75.
    const float expected[] = {0.25f, 0.0625f, 0.4375f, 0.38268343f, 0.07612047f, 0.14644661f, 0.70710678f, 0.5f, 0.75f};
    for (int curve = 0; curve <= 8; ++curve) EXPECT_FLOAT_EQ(easingFactor(0.25f, curve), expected[curve]) << curve;
}

TEST(Easing, EndsAndArches) {
    const float atHalf[] = {0.5f, 0.25f, 0.75f, 0.70710678f, 0.29289322f, 0.5f};
    for (int curve = 0; curve <= 5; ++curve) {
        EXPECT_NEAR(easingFactor(0.0f, curve), 0.0f, 1e-7f) << curve;
        EXPECT_NEAR(easingFactor(0.5f, curve), atHalf[curve], 1e-6f) << curve;
        EXPECT_NEAR(easingFactor(1.0f, curve), 1.0f, 1e-7f) << curve;
    }
    // These arches return to exactly 0, while the sine arch below needs a tolerance at its end
    // because pi is rounded in float.
    for (int curve : {7, 8}) {
        EXPECT_EQ(easingFactor(0.0f, curve), 0.0f) << curve;
        EXPECT_EQ(easingFactor(0.5f, curve), 1.0f) << curve;
        EXPECT_EQ(easingFactor(1.0f, curve), 0.0f) << curve;
    }
    EXPECT_EQ(easingFactor(0.5f, CURVE_SINE_ARCH), 1.0f);
    EXPECT_NEAR(easingFactor(1.0f, CURVE_SINE_ARCH), 0.0f, 1e-7f);
}

TEST(Easing, TimeIsClamped) {
    EXPECT_EQ(easingFactor(2.0f, CURVE_LINEAR), 1.0f);
    EXPECT_EQ(easingFactor(-1.0f, CURVE_QUADRATIC_OUT), 0.0f);
    // Time 2 is cut to 1, where this curve is back at its start.
    EXPECT_EQ(easingFactor(2.0f, CURVE_THERE_AND_BACK), 0.0f);
    EXPECT_TRUE(std::isnan(easingFactor(std::numeric_limits<float>::quiet_NaN(), CURVE_LINEAR)));
    // An unknown curve falls back to linear.
    EXPECT_EQ(easingFactor(0.25f, 9), 0.25f);
    EXPECT_EQ(easingFactor(0.25f, -1), 0.25f);
}

TEST(V3, InterpolatingConstructor) {
    V3 from(10, 20, 30), to(20, 0, 30);
    // The factor is 0.25 * 0.25 = 0.0625, so x = 10 + 10 * 0.0625 and y = 20 - 20 * 0.0625; z has
    // equal ends and stays put.
    expectNear(V3(from, to, 0.25f, CURVE_QUADRATIC_IN), V3(10.625f, 18.75f, 30));
    expectNear(V3(from, to, 2.0f, CURVE_LINEAR), to, 0.0f);
    expectNear(V3(from, to, -1.0f, CURVE_QUADRATIC_OUT), from, 0.0f);
    expectNear(V3(from, to, 0.5f, CURVE_PARABOLA_ARCH), to, 0.0f);
    expectNear(V3(from, to, 1.0f, CURVE_SINE_ARCH), from, 1e-5f);
}

}  // namespace
