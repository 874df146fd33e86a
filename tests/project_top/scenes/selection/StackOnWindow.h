#pragma once
// The players' scenes on a real screen stack in a window, run through whole
// engine frames by the deterministic game driver: the menus' engine with the
// shell's real fonts, the game's application root over the same stack, the
// catalogue's pictures as one-colour squares except those the scenes show
// (backdrop, fighter, flames, smoke and sky from the generated data set),
// sounds over a silent sound, and a game in progress under the scenes.
//
// Header only, like the fixtures it builds on.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ContextManager.h"
#include "GameController.h"
#include "GameDriver.h"
#include "GameStackTest.h"
#include "InputSource.h"
#include "MenuEngine.h"
#include "MyGlobal.h"
#include "PlayDisplaySupport.h"
#include "PlayerData.h"
#include "QroBase.h"
#include "QroSound.h"
#include "Sound.h"
#include "Surface.h"
#include "SurfaceChain.h"
#include "TestSupport.h"
#include "Texture.h"

namespace onwindow {

// Runs a look at the picture when the scene reaches it in its drawing order.
class Look : public QroBase {
public:
    explicit Look(std::function<void()> look) : look(std::move(look)) {}
    void process() override { look(); }
    std::function<void()> look;
};

}  // namespace onwindow

// Over GameStackTest: the game driver's input in place of the device, a silent sound, generated scene pictures.
class StackOnWindow : public GameStackTest {
protected:
    void SetUp() override {
        GameStackTest::SetUp();
        if (HasFatalFailure()) return;
        // The driver brings its own input device, fed by its script.
        InputSource::install(nullptr);
        delete jov()->input;
        jov()->input = nullptr;
        driver = std::make_unique<testsupport::GameDriver>(4321);
        // The key names live in the input device.
        language->setCurrentLanguage(0);
        // No audio device: the scenes play silently.
        silence = std::make_unique<Sound>(JString("silence.ogg"), false, 1);
        app->wav_engineStart = new QroSound(silence.get());
        app->gameResourceRoot->add(app->wav_engineStart);
        app->bmp_sky = generatedFrame("salmonsky-tile.jpg", 0);
        app->bmp_sky->setHotspot(0);
        app->bmp_burgerJoint = generatedChain("burgerjoint.tga");
        app->bmp_burgerJoint->linkFrames(SurfaceChain::LINK_LOOP, 0, -1);
        for (auto& frame : app->bmp_burgerJoint->frames) frame->duration = 25;
        app->bmp_fighter360 = generatedChain("fighter360.tga");
        app->bmp_engine = generatedChain("engine.tga");
        app->bmp_smoke = generatedChain("smoke.tga");
    }

    void TearDown() override {
        // The screens go while the game's root still stands: the game's
        // destructor reaches it.
        if (app != nullptr) clearStack();
        driver.reset();
        GameStackTest::TearDown();
    }

    // A game as the main menu's Start leaves it before its wave flow runs:
    // the current game, on the stack and finished until a player joins.
    GameController* gameOnStack() {
        auto* game = new GameController();
        app->currentGame = game;
        stack->pushContext(game);
        game->bFinished = true;
        return game;
    }
    // Engine frames through the stack.
    void run(int frames, const std::function<void(int)>& observe = {}) { driver->step(stack, frames, observe); }
    // Runs until the condition holds, at most `limit` frames; the frames run.
    int runUntil(const std::function<bool()>& done, int limit) {
        int frames = 0;
        while (!done() && frames < limit) {
            run(1);
            ++frames;
        }
        return frames;
    }
    // Whether the screen is still on the stack (it is deleted once popped).
    bool onStack(const Context* screen) const {
        for (BasicLink* node = stack->head; node != nullptr; node = node->next) {
            if (node == screen) return true;
        }
        return false;
    }
    template <class T>
    static std::vector<T*> childrenOf(const JovBase* parent) {
        std::vector<T*> found;
        for (BasicLink* node = parent->head; node != nullptr; node = node->next) {
            if (auto* child = dynamic_cast<T*>(node)) found.push_back(child);
        }
        return found;
    }
    // The frame as drawn so far; kept as a TGA file for a person to look at
    // when the variable names a folder.
    std::vector<uint32_t> keepPicture(const std::string& file) {
        const std::vector<uint32_t> pixels = readBack();
        keepForPerson(pixels, file);
        return pixels;
    }

    // Pixels in the rectangle [x0, x1) x [y0, y1) light enough to be text:
    // every channel above 200.
    int lightPixels(const std::vector<uint32_t>& pixels, int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const uint32_t p = pixelAt(pixels, x, y);
                n += (p & 0xFF) > 200 && (p >> 8 & 0xFF) > 200 && (p >> 16 & 0xFF) > 200;
            }
        }
        return n;
    }

    std::unique_ptr<testsupport::GameDriver> driver;

private:
    static std::string generated(const std::string& name) {
        const std::string stage = std::string(JOV_BINARY_DIR) + "/data-stage/gfx/qro/";
        for (const std::string& file : {name, name + ".ini"}) {
            const std::string bytes = testsupport::readWholeFile(stage + file);
            EXPECT_FALSE(bytes.empty()) << "the generated picture is missing: " << stage << file;
            testsupport::writeWholeFile(file, bytes);
        }
        return name;
    }
    Texture* generatedTexture(const std::string& name) {
        auto* texture = new Texture(JString(generated(name).c_str()), 0);
        app->gameResourceRoot->add(texture);
        return texture;
    }
    SurfaceChain* generatedChain(const std::string& name) {
        auto* made = new SurfaceChain(generatedTexture(name));
        app->gameResourceRoot->add(made);
        return made;
    }
    Surface* generatedFrame(const std::string& name, int region) {
        auto* made = new Surface(generatedTexture(name), region);
        app->gameResourceRoot->add(made);
        return made;
    }

    std::unique_ptr<Sound> silence;
};
