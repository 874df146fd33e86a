// The camera's view arithmetic without a window: the conversions between
// the field of view and the world, the visible rectangle, and the
// whole-unit eye.
#include "Camera.h"

#include <gtest/gtest.h>

#include "TestEngine.h"

namespace {

class CameraTest : public TestEngine {};

// Compares component by component. The bound is inclusive, so a tolerance of 0 demands the exact
// value, as the whole-unit eye test does.
void expectV3(const V3& actual, float x, float y, float z, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, x, tolerance);
    EXPECT_NEAR(actual.y, y, tolerance);
    EXPECT_NEAR(actual.z, z, tolerance);
}

TEST_F(CameraTest, DefaultCameraShowsTheFieldOfViewAroundTheOrigin) {
    Camera camera;
    camera.tick(0.0, 0.0);
    expectV3(camera.position, 0, 0, -320);
    expectV3(camera.eye, 0, 0, -320);
    expectV3(camera.eyeTarget, 0, 0, 0);

    // Field coordinates run from 0,0 to 640,480 with y growing upwards, so 0,0 is the lower left
    // corner and maps to -320,-240. On the plane z = 0 one field unit is one world unit, which
    // leaves only the shift by half the field: 640 - 320 = 320 and 480 - 240 = 240.
    struct Case {
        float sx, sy, wx, wy;
    } cases[] = {{0, 0, -320, -240}, {640, 480, 320, 240}, {320, 240, 0, 0}, {0, 480, -320, 240}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sx << "," << c.sy);
        expectV3(camera.screenToWorld(c.sx, c.sy, 0), c.wx, c.wy, 0);
        expectV3(camera.worldToScreen(c.wx, c.wy, 0), c.sx, c.sy, 0);
    }

    // World y points up, so top is the larger value and bottom the smaller.
    const ViewRect atZero = camera.getVisibleRect(0);
    EXPECT_FLOAT_EQ(atZero.left, -320);
    EXPECT_FLOAT_EQ(atZero.top, 240);
    EXPECT_FLOAT_EQ(atZero.right, 320);
    EXPECT_FLOAT_EQ(atZero.bottom, -240);
    // Twice as far from the eye, twice as large.
    const ViewRect deeper = camera.getVisibleRect(320);
    EXPECT_FLOAT_EQ(deeper.left, -640);
    EXPECT_FLOAT_EQ(deeper.top, 480);
    EXPECT_FLOAT_EQ(deeper.right, 640);
    EXPECT_FLOAT_EQ(deeper.bottom, -480);
    // The scale grows with the distance from the eye, not from the target: (320 + 320) / 320 = 2.
    EXPECT_FLOAT_EQ(camera.getScaleAtDepth(320), 2.0f);
    // At the eye's own depth everything collapses to one point.
    EXPECT_FLOAT_EQ(camera.getScaleAtDepth(-320), 0.0f);
    // Only this direction is checked here. Opposite corners give the same world point, so the way
    // back has no single answer.
    expectV3(camera.screenToWorld(0, 0, -320), 0, 0, -320);
    expectV3(camera.screenToWorld(640, 480, -320), 0, 0, -320);
}

TEST_F(CameraTest, FieldCornersMeetTheVisibleRectAtEveryDepth) {
    Camera camera;
    camera.position = V3(-75, 30, -500);
    camera.target = V3(-75, 30, 60);
    camera.tick(0.0, 0.0);
    for (float z : {60.0f, 0.0f, 320.0f, -250.0f}) {
        SCOPED_TRACE(z);
        const ViewRect rect = camera.getVisibleRect(z);
        // The upper left of the field is 0,480 and not 0,0, because y grows upwards in both
        // spaces. Swapping the two y values would pair the rectangle's top with its bottom.
        expectV3(camera.screenToWorld(0, 480, z), rect.left, rect.top, z, 1e-3f);
        expectV3(camera.screenToWorld(640, 0, z), rect.right, rect.bottom, z, 1e-3f);
        expectV3(camera.screenToWorld(320, 240, z), -75, 30, z, 1e-3f);
    }
}

TEST_F(CameraTest, ScreenAndWorldRoundTrip) {
    struct Setup {
        V3 position, target;
    } setups[] = {
        {V3(0, 0, -320), V3(0, 0, 0)},
        {V3(120, -45, -320), V3(120, -45, 0)},
        {V3(-37, 18, -500), V3(-37, 18, 40)},
    };
    const float depths[] = {0, 250, -100, 1500};
    // The last point lies outside the 640 by 480 field. The conversions must extend past the edges
    // and not clamp, or it would not come back.
    const V3 points[] = {V3(0, 0, 0), V3(640, 480, 0), V3(13.25f, 401.5f, 0), V3(-80, 900, 0)};
    for (const Setup& s : setups) {
        Camera camera;
        camera.position = s.position;
        camera.target = s.target;
        camera.tick(0.0, 0.0);
        for (float z : depths) {
            for (const V3& p : points) {
                SCOPED_TRACE(testing::Message()
                             << "camera " << s.position.x << " z " << z << " point " << p.x << "," << p.y);
                const V3 world = camera.screenToWorld(p.x, p.y, z);
                EXPECT_FLOAT_EQ(world.z, z);
                // At depth 1500 world coordinates pass 4000, where neighbouring floats are about
                // 0.0005 apart, so the round trip gets a wider bound than the default.
                expectV3(camera.worldToScreen(world.x, world.y, world.z), p.x, p.y, z, 1e-3f);
            }
        }
        // The centre of the field of view is the target's line of sight.
        const V3 centre = camera.screenToWorld(320, 240, s.target.z);
        EXPECT_NEAR(centre.x, s.target.x, 1e-3f);
        EXPECT_NEAR(centre.y, s.target.y, 1e-3f);
    }
}

TEST_F(CameraTest, EyeMovesInWholeUnitsOnXAndY) {
    Camera camera;
    camera.position = V3(10.9f, -3.7f, -320.5f);
    camera.target = V3(-0.5f, 7.99f, 12.25f);
    // The view follows only at the next tick.
    expectV3(camera.eye, 0, 0, -320);
    camera.tick(1.0, 0.1);
    // Fractions are cut towards zero, not rounded down: 10.9 gives 10 and -3.7 gives -3, where a
    // floor would give -4. The z value keeps its fraction.
    expectV3(camera.eye, 10, -3, -320.5f, 0);
    expectV3(camera.eyeTarget, 0, 7, 12.25f, 0);
}

TEST_F(CameraTest, CanBeCreatedByName) {
    RuntimeClass* record = Camera::staticRuntimeClass();
    EXPECT_EQ(record->name, "Camera");
    EXPECT_EQ(record->parent, JovBase::staticRuntimeClass());
    std::unique_ptr<BasicLink> object(static_cast<BasicLink*>(record->createObject()));
    ASSERT_TRUE(object->getRuntimeClass()->isKindOf(record));
    // The downcast is reached only when the kind check above has passed, since a failed ASSERT
    // leaves the test.
    expectV3(static_cast<Camera*>(object.get())->position, 0, 0, -320);
}

}  // namespace
