#pragma once
// The front end's shell on a window: the graphics device, the input device
// (its key states set by the test), a resource manager, an event manager and
// an application root whose game half does nothing, with the pictures the
// shell's decorations look up made as small loose files.
//
// Header only, like TestEngine.h: it builds in the test programs that link
// the front-end layer.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>

#include "EventManager.h"
#include "Global.h"
#include "GraphicsEngine.h"
#include "InputSource.h"
#include "JovInput.h"
#include "Loader.h"
#include "ResourceManager.h"
#include "Texture.h"

// An application root whose game half is empty.
class PlainGlobal : public Global {
public:
    void initGame() override { ++initGameCalls; }
    int initGameCalls = 0;
};

// Over GraphicsEngine: the input device, resource and event managers, an empty root, pointer and bar pictures.
class ShellEngine : public GraphicsEngine {
protected:
    // Region layouts of the pictures, as their region files give them.
    static void writeRegions(const std::string& path, std::initializer_list<std::array<int, 4>> regions) {
        std::string text;
        int i = 0;
        for (const auto& r : regions) {
            text += "[Skin " + std::to_string(i++) + "]\nleft=" + std::to_string(r[0]) +
                    "\ntop=" + std::to_string(r[1]) + "\nwidth=" + std::to_string(r[2]) +
                    "\nheight=" + std::to_string(r[3]) + "\n";
        }
        testsupport::writeWholeFile(path + ".ini", text);
    }

    void SetUp() override {
        GraphicsEngine::SetUp();
        jov()->config->setBool("JovInput", "bTrackJoystick", false);
        jov()->resourceManager = new ResourceManager();
        jov()->eventManager = new EventManager();
        jov()->input = new JovInput();
        inputSource = std::make_unique<DeviceInputSource<JovInput>>(*jov()->input);
        InputSource::install(inputSource.get());

        // The pointer: four frames side by side, from released to pressed.
        writeTGA("pointer.tga", 64, 16, [](int x, int) { return 0xFF000000u | uint32_t(40 + 50 * (x / 16)) << 16; });
        writeRegions("pointer.tga", {{0, 0, 16, 16}, {16, 0, 16, 16}, {32, 0, 16, 16}, {48, 0, 16, 16}});
        // The bar: a grey frame row over a green fill row.
        writeTGA("bar.tga", 128, 32, [](int, int y) { return y < 16 ? 0xFF808080u : 0xFF00FF00u; });
        writeRegions("bar.tga", {{0, 0, 128, 16}, {0, 16, 100, 16}});

        root = new PlainGlobal();
        pGlobal = root;
        root->resourceRoot = new JovBase();
        Loader::registerImage("mousePointer", new Texture(JString("pointer.tga"), 0));
        Loader::registerImage("gui-game-progressBar", new Texture(JString("bar.tga"), 0));
    }

    void TearDown() override {
        delete root;
        pGlobal = nullptr;
        InputSource::install(nullptr);
        delete jov()->input;
        jov()->input = nullptr;
        delete jov()->eventManager;
        jov()->eventManager = nullptr;
        delete jov()->resourceManager;
        jov()->resourceManager = nullptr;
        GraphicsEngine::TearDown();
    }

    // The next frame's key states: what was down becomes the previous state.
    void nextFrame() {
        JovInput* input = jov()->input;
        std::memcpy(input->keysPrev, input->keys, sizeof input->keys);
        std::memcpy(input->mouseButtonsPrev, input->mouseButtons, sizeof input->mouseButtons);
    }
    void setKey(int code, bool down) { jov()->input->keys[code] = down ? 1 : 0; }

    PlainGlobal* root = nullptr;
    std::unique_ptr<InputSource> inputSource;
};
