// Proves the headless set-up: SDL 1.2 opens an OpenGL window on the test
// display and what OpenGL clears is what a read-back sees.
#include <GL/gl.h>
#include <SDL.h>
#include <gtest/gtest.h>

#include "OpenGLDriver.h"

TEST(Harness, OpenGLWindowClearsToTheColourReadBack) {
    testsupport::keepOpenGLDriverLoaded();
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_Surface* screen = SDL_SetVideoMode(160, 120, 0, SDL_OPENGL);
    ASSERT_NE(screen, nullptr) << SDL_GetError();

    glViewport(0, 0, 160, 120);
    glClearColor(0.0f, 128.0f / 255.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glFinish();

    unsigned char pixel[4] = {0, 0, 0, 0};
    glReadBuffer(GL_BACK);
    glReadPixels(80, 60, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    EXPECT_EQ(pixel[0], 0);
    EXPECT_NEAR(pixel[1], 128, 1);
    EXPECT_EQ(pixel[2], 255);

    SDL_Quit();
}
