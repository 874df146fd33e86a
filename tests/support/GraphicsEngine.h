#pragma once
// The window tests' engine: the file engine with SDL video and a real
// graphics device in a 640 x 480 window, and ways to read back what it drew.
//
// Header only, like TestEngine.h: it builds inside the test programs.
#include <GL/gl.h>
#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "ExpectFatal.h"
#include "FileEngine.h"
#include "FileManager.h"
#include "GameInfo.h"
#include "Jov.h"
#include "JovBase.h"
#include "JovGraphics.h"
#include "MemoryIniFile.h"
#include "OpenGLDriver.h"
#include "Platform.h"

// Writes an uncompressed 32-bit TGA (bottom row first in the file) whose
// pixel at column x and row y from the top is pixel(x, y), an RGBA word.
template <class PixelFunction>
void writeTGA(const std::string& path, int width, int height, PixelFunction pixel) {
    std::string f(18, '\0');
    f[2] = 2;
    f[12] = char(width & 0xFF);
    f[13] = char(width >> 8);
    f[14] = char(height & 0xFF);
    f[15] = char(height >> 8);
    f[16] = 32;
    f[17] = 8;
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const uint32_t p = pixel(x, y);
            const char bgra[4] = {char(p >> 16), char(p >> 8), char(p), char(p >> 24)};
            f.append(bgra, 4);
        }
    }
    testsupport::writeWholeFile(path, f);
}

// Over FileEngine: SDL video and a real graphics device in a 640 x 480 window.
class GraphicsEngine : public FileEngine {
protected:
    void SetUp() override {
        FileEngine::SetUp();
        // A window: under the test display a full screen takes the whole screen.
        jov()->config->setBool("JovGraphics", "bFullScreen", false);
        configure();
        // A forked child would wait forever on the OpenGL driver's worker
        // threads: death tests start the program afresh instead.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        keepOpenGLDriverLoaded();
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        jov()->graphics = new JovGraphics();
    }
    void TearDown() override {
        delete jov()->graphics;
        jov()->graphics = nullptr;
        SDL_Quit();
    }
    // Each test starts SDL video afresh (the device takes the desktop size
    // from SDL before any mode is set), with the OpenGL driver kept loaded.
    static void keepOpenGLDriverLoaded() { testsupport::keepOpenGLDriverLoaded(); }
    // Further configuration keys before the device is built.
    virtual void configure() {}

    JovGraphics* graphics() const { return jov()->graphics; }

    // Steps the live engine objects through a mode change, as the engine
    // frame does.
    void notifyModeStep(int oldMode, int newMode) {
        for (BasicLink* node = jov()->objectRegistry.head; node != nullptr;) {
            BasicLink* next = node->next;
            if (!node->bDeletePending && !node->bSkip) {
                JovBase* object = static_cast<OwnerLink*>(node)->object;
                object->onJOVmodeChange(oldMode, newMode);
            }
            node = next;
        }
        jov()->jovMode = newMode;
    }

    // The back buffer read straight from OpenGL, rows bottom-up as OpenGL
    // gives them (the capture code is under test elsewhere).
    std::vector<uint32_t> readBack() const {
        const int w = graphics()->screenWidth, h = graphics()->screenHeight;
        std::vector<uint32_t> pixels(size_t(w) * size_t(h));
        glFinish();
        glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }
    // The pixel at window column x and row y counted from the top, alpha dropped.
    uint32_t pixelAt(const std::vector<uint32_t>& bottomUp, int x, int y) const {
        const int w = graphics()->screenWidth, h = graphics()->screenHeight;
        return bottomUp[size_t(h - 1 - y) * size_t(w) + size_t(x)] & 0x00FFFFFFu;
    }
    // A frame read back from the window, kept as "<name>.tga" in the folder
    // PLUMORA_TEST_SCREENSHOTS names, for a person to look at; without the
    // variable nothing is written.
    void keepForPerson(const std::vector<uint32_t>& bottomUp, const std::string& name) const {
        const char* folder = std::getenv("PLUMORA_TEST_SCREENSHOTS");
        if (folder == nullptr) return;
        writeTGA(std::string(folder) + "/" + name + ".tga", graphics()->screenWidth, graphics()->screenHeight,
                 [&](int x, int y) { return pixelAt(bottomUp, x, y) | 0xFF000000u; });
    }
};

// OpenGL's state is what the device's state cache recorded: state set behind
// the cache would make a later draw skip a change it needs.
inline void expectStateAsRecorded(const RenderStateCache& state) {
    EXPECT_EQ(glIsEnabled(GL_TEXTURE_2D) == GL_TRUE, state.texturing());
    EXPECT_EQ(glIsEnabled(GL_BLEND) == GL_TRUE, state.blending());
    EXPECT_EQ(glIsEnabled(GL_ALPHA_TEST) == GL_TRUE, state.blending());
    GLint value = 0;
    glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &value);
    EXPECT_EQ(GLenum(value), state.textureMode());
    if (state.boundTexture() != 0) {
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &value);
        EXPECT_EQ(GLuint(value), state.boundTexture());
    }
}

// The texels of the texture bound to GL_TEXTURE_2D, level 0, top row first.
inline std::vector<uint32_t> boundTexels(int width, int height) {
    std::vector<uint32_t> texels(size_t(width) * size_t(height));
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    return texels;
}
