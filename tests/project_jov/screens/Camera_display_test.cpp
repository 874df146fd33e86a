// The camera's projection in a real OpenGL context agrees with its
// conversions: the world point that screenToWorld gives for a point of the
// field of view is drawn at that point. Also the device's view geometry.
#include "Camera.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>

#include "GraphicsEngine.h"
#include "MathConstants.h"

namespace {

struct Ndc {
    float x, y;
};

// Where the current projection (with an identity model-view) draws a point,
// in normalised device coordinates.
Ndc project(const V3& p) {
    Matrix m;
    glGetFloatv(GL_PROJECTION_MATRIX, m.m);
    const float x = m.m[0] * p.x + m.m[4] * p.y + m.m[8] * p.z + m.m[12];
    const float y = m.m[1] * p.x + m.m[5] * p.y + m.m[9] * p.z + m.m[13];
    const float w = m.m[3] * p.x + m.m[7] * p.y + m.m[11] * p.z + m.m[15];
    return {x / w, y / w};
}

using CameraDisplay = GraphicsEngine;

TEST_F(CameraDisplay, ProjectionDrawsWorldPointsWhereTheConversionsSay) {
    struct Setup {
        V3 position, target;
    } setups[] = {
        {V3(0, 0, -320), V3(0, 0, 0)},
        {V3(150, -60, -320), V3(150, -60, 0)},
        {V3(-20, 35, -900), V3(-20, 35, 100)},
    };
    const V3 fieldPoints[] = {V3(0, 0, 0), V3(640, 480, 0), V3(320, 240, 0), V3(100, 400, 0)};
    const float depths[] = {0, 300, -150};
    for (const Setup& s : setups) {
        Camera camera;
        camera.position = s.position;
        camera.target = s.target;
        camera.tick(0.0, 0.0);
        camera.render();
        GLint mode = 0;
        glGetIntegerv(GL_MATRIX_MODE, &mode);
        EXPECT_EQ(mode, GL_MODELVIEW);
        for (float z : depths) {
            for (const V3& f : fieldPoints) {
                SCOPED_TRACE(testing::Message()
                             << "camera " << s.position.x << " z " << z << " at " << f.x << "," << f.y);
                const Ndc ndc = project(camera.screenToWorld(f.x, f.y, z));
                EXPECT_NEAR(ndc.x, f.x / 320.0f - 1.0f, 1e-4f);
                EXPECT_NEAR(ndc.y, f.y / 240.0f - 1.0f, 1e-4f);
            }
        }
    }
    ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(CameraDisplay, RollTurnsThePicture) {
    Camera camera;
    camera.roll = static_cast<float>(HALF_PI);
    camera.tick(0.0, 0.0);
    camera.render();
    // World x now points up the screen; world y runs across it.
    const Ndc alongX = project(V3(100, 0, 0));
    EXPECT_NEAR(alongX.x, 0.0f, 1e-4f);
    EXPECT_NEAR(alongX.y, 100.0f / 240.0f, 1e-4f);
    const Ndc alongY = project(V3(0, 100, 0));
    EXPECT_NEAR(std::fabs(alongY.x), 100.0f / 320.0f, 1e-4f);
    EXPECT_NEAR(alongY.y, 0.0f, 1e-4f);
}

class WideFieldOfView : public GraphicsEngine {
protected:
    void configure() override {
        jov()->config->setInt("JovGraphics", "fovWidth", 800);
        jov()->config->setInt("JovGraphics", "fovHeight", 400);
    }
};

TEST_F(WideFieldOfView, CameraTakesTheDevicesViewGeometry) {
    Camera camera;
    EXPECT_FLOAT_EQ(camera.position.z, -400.0f);
    const V3 corner = camera.screenToWorld(800, 400, 0);
    EXPECT_FLOAT_EQ(corner.x, 400.0f);
    EXPECT_FLOAT_EQ(corner.y, 200.0f);
    const ViewRect rect = camera.getVisibleRect(0);
    EXPECT_FLOAT_EQ(rect.top, 200.0f);
    EXPECT_FLOAT_EQ(rect.bottom, -200.0f);

    // The device's view offset moves the eye, not the conversions.
    graphics()->screenCentreOffset[0] = 5.0f;
    graphics()->screenCentreOffset[1] = -7.0f;
    camera.position = V3(10.5f, 20.5f, -400);
    camera.target = V3(10.5f, 20.5f, 0);
    camera.tick(0.0, 0.0);
    EXPECT_FLOAT_EQ(camera.eye.x, 15.0f);
    EXPECT_FLOAT_EQ(camera.eye.y, 13.0f);
    EXPECT_FLOAT_EQ(camera.eyeTarget.x, 15.0f);
    EXPECT_FLOAT_EQ(camera.eyeTarget.y, 13.0f);
    EXPECT_FLOAT_EQ(camera.screenToWorld(400, 200, 0).x, 10.5f);
}

}  // namespace
