#pragma once
// A bare engine with the pieces the rendering code needs: a file manager
// reading from the disk, an in-memory user configuration and, for the window
// tests, SDL video with a real graphics device in a 640 x 480 window.
//
// Header only, like TestEngine.h: it builds inside the test programs.
#include <SDL.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "FileManager.h"
#include "Jov.h"
#include "JovBase.h"
#include "JovGraphics.h"
#include "MemoryIniFile.h"
#include "TestEngine.h"

class FileEngine : public TestEngine {
protected:
    void SetUp() override {
        jov()->fileManager = new FileManager(false, false, false);
        jov()->config = new MemoryIniFile(JString());
    }
    void TearDown() override {
        delete jov()->config;
        jov()->config = nullptr;
        delete jov()->fileManager;
        jov()->fileManager = nullptr;
        TestEngine::TearDown();
    }
};

class GraphicsEngine : public FileEngine {
protected:
    void SetUp() override {
        FileEngine::SetUp();
        // A window: under the test display a full screen takes the whole screen.
        jov()->config->setBool("JovGraphics", "bFullScreen", false);
        configure();
        keepOpenGLDriverLoaded();
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        jov()->graphics = new JovGraphics();
    }
    void TearDown() override {
        delete jov()->graphics;
        jov()->graphics = nullptr;
        SDL_Quit();
        FileEngine::TearDown();
    }
    // Each test starts SDL video afresh (the device takes the desktop size
    // from SDL before any mode is set). Stopping SDL would unload the OpenGL
    // driver, and what the driver keeps would then show as leaks of an
    // unknown module that no suppression can name: keep it loaded.
    static void keepOpenGLDriverLoaded() {
        static const bool loaded = [] {
            dlopen("libGLX_mesa.so.0", RTLD_NOW | RTLD_NODELETE);
            dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_NODELETE);
            return true;
        }();
        (void)loaded;
    }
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
};
