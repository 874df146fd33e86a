// A screen's render in a real window: its clear colour, its camera's
// projection while the contents draw, and the projection put back after.
#include "Context.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include "Camera.h"
#include "GraphicsEngine.h"

namespace {

// Keeps the projection that was loaded while its contents drew.
class ProjectionProbe : public Context {
public:
    void renderContents() override { glGetFloatv(GL_PROJECTION_MATRIX, seen.m); }
    Matrix seen;
};

using ContextDisplay = GraphicsEngine;

TEST_F(ContextDisplay, ClearsOnlyWithAColour) {
    const JColor red(255, 0, 0, 255);
    struct Case {
        const char* name;
        JColor clearColor;
        std::uint32_t pixel;  // 0x00BBGGRR read back
    } cases[] = {
        {"no colour keeps the picture below", JColor(), 0x0000FFu},
        {"opaque black clears", JColor(0, 0, 0, 255), 0x000000u},
        {"blue clears", JColor(0, 0, 255, 0), 0xFF0000u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        graphics()->clear(red);
        Context screen;
        screen.clearColor = c.clearColor;
        screen.render();
        EXPECT_EQ(pixelAt(readBack(), 320, 240), c.pixel);
    }
}

TEST_F(ContextDisplay, ContentsDrawThroughTheCameraAndTheProjectionIsPutBack) {
    Matrix before = Matrix::translation(3, 4, 5);
    graphics()->setProjectionMatrix(before);

    ProjectionProbe screen;
    screen.pCamera->position = V3(40, 0, -320);
    screen.pCamera->target = V3(40, 0, 0);
    screen.tick(0.0, 0.0);
    screen.render();

    // While the contents drew, the camera's projection was loaded.
    Matrix expected;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    screen.pCamera->render();
    glGetFloatv(GL_PROJECTION_MATRIX, expected.m);
    for (int i = 0; i < 16; ++i) {
        EXPECT_FLOAT_EQ(screen.seen.m[i], expected.m[i]) << i;
    }

    // Afterwards the projection from before, with the model-view selected.
    graphics()->setProjectionMatrix(before);
    screen.render();
    Matrix after;
    glGetFloatv(GL_PROJECTION_MATRIX, after.m);
    for (int i = 0; i < 16; ++i) {
        EXPECT_FLOAT_EQ(after.m[i], before.m[i]) << i;
    }
    GLint mode = 0;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    EXPECT_EQ(mode, GL_MODELVIEW);
}

}  // namespace
