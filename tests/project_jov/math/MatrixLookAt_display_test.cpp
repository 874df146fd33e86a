// lookAt multiplies whatever OpenGL matrix is current; read it back from a
// real context and compare with the same view built on the CPU.
#include "Matrix.h"
#include "V3.h"

#include <GL/gl.h>
#include <SDL.h>
#include <gtest/gtest.h>

#include "OpenGLDriver.h"

namespace {

TEST(MatrixLookAt, MultipliesTheCurrentMatrix) {
    testsupport::keepOpenGLDriverLoaded();
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    ASSERT_NE(SDL_SetVideoMode(64, 64, 0, SDL_OPENGL), nullptr) << SDL_GetError();

    struct Case {
        V3 eye, target, up;
    } cases[] = {
        {V3(0, 0, -320), V3(0, 0, 0), V3(0, 1, 0)},
        {V3(12, -7, 40), V3(3, 5, -2), V3(0.2f, 1, 0.1f)},
    };
    for (const Case& c : cases) {
        glMatrixMode(GL_MODELVIEW);
        Matrix start = Matrix::translation(1, 2, 3);
        glLoadMatrixf(start.m);
        Matrix::lookAt(c.eye.x, c.eye.y, c.eye.z, c.target.x, c.target.y, c.target.z, c.up.x, c.up.y, c.up.z);
        Matrix fromGl;
        glGetFloatv(GL_MODELVIEW_MATRIX, fromGl.m);
        ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

        // Column-vector OpenGL: start · view · translate(-eye), so a point is
        // first moved by -eye, then turned, then moved by start.
        Matrix view = Matrix::lookAtRotation(c.eye, c.target, c.up);
        for (V3 p : {V3(0, 0, 0), V3(1, 0, 0), V3(0, 1, 0), V3(0, 0, 1), V3(5, -9, 20)}) {
            V3 expected = ((p - c.eye) * view) * start;
            V3 actual = p * fromGl;
            EXPECT_NEAR(actual.x, expected.x, 1e-3f);
            EXPECT_NEAR(actual.y, expected.y, 1e-3f);
            EXPECT_NEAR(actual.z, expected.z, 1e-3f);
        }
    }
    // The target seen from the eye lies straight ahead on -z.
    glLoadIdentity();
    Matrix::lookAt(V3(0, 0, -320), V3(0, 0, 0), V3(0, 1, 0));
    Matrix fromGl;
    glGetFloatv(GL_MODELVIEW_MATRIX, fromGl.m);
    V3 target = V3(0, 0, 0) * fromGl;
    EXPECT_NEAR(target.x, 0.0f, 1e-4f);
    EXPECT_NEAR(target.y, 0.0f, 1e-4f);
    EXPECT_NEAR(target.z, -320.0f, 1e-3f);

    SDL_Quit();
}

}  // namespace
