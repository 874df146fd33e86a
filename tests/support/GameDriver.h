#pragma once
// Runs the real engine frame (Jov::frame) deterministically, for game tests:
// - the time keeper reads a clock that moves exactly 40 ms before every
//   frame and never while the frame pacer sleeps, so every frame's step is
//   0.04 s (the default 25 updates per second);
// - the random generator is seeded;
// - scripted keys, mouse buttons and mouse motion reach the engine's input
//   device as SDL events through the engine's own event entry, before the
//   frame they are scripted for, exactly as the main loop hands them over.
// The same seed and script therefore give the same state, frame for frame.
//
// It builds on a running engine (the TestEngine fixture's bare one, or one
// with a graphics device) that has no time keeper and no input device yet,
// gives it both for its lifetime, and takes them away again.
//
// Header only, like TestEngine.h: it builds on the engine layer.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>

#include "Context.h"
#include "InputSource.h"
#include "Jov.h"
#include "JovInput.h"
#include "KeyCodes.h"
#include "MemoryIniFile.h"
#include "TickSource.h"
#include "TimeKeeper.h"

namespace testsupport {

class GameDriver {
public:
    static constexpr std::uint32_t FRAME_MS = 40;
    static constexpr double FRAME_PERIOD = 0.04;

    explicit GameDriver(unsigned seed) {
        EXPECT_TRUE(theJov->timeKeeper == nullptr && theJov->input == nullptr)
            << "the driver brings its own clock and input device";
        keeper = std::make_unique<TimeKeeper>(&clock);
        theJov->timeKeeper = keeper.get();
        // No joystick: its events come from the machine, not the script.
        theJov->config->setBool("JovInput", "bTrackJoystick", false);
        input = std::make_unique<JovInput>();
        input->resetMouse();
        theJov->input = input.get();
        source = std::make_unique<DeviceInputSource<JovInput>>(*input);
        InputSource::install(source.get());
        // The device ignores the first motion after grabbing the mouse.
        const SDL_Event settle = motionEvent(0, 0);
        theJov->sdlOnEvent(&settle);
        // The first frame steps a whole period like every later one.
        theJov->timer.start(FRAME_PERIOD);
        theJov->timer.previousFrameStart = theJov->timer.frameStart - FRAME_PERIOD;
        std::srand(seed);
    }
    ~GameDriver() {
        InputSource::install(nullptr);
        theJov->input = nullptr;
        theJov->timeKeeper = nullptr;
    }
    GameDriver(const GameDriver&) = delete;
    GameDriver& operator=(const GameDriver&) = delete;

    // The script: each event is handed over before frame `frame` runs
    // (frames count from 0 over the driver's life). Key codes 1 to 255 are
    // keyboard keys; mouse buttons are 0 left, 1 right, 2 middle.
    void keyDown(int frame, int code) { add(frame, keyEvent(SDL_KEYDOWN, code)); }
    void keyUp(int frame, int code) { add(frame, keyEvent(SDL_KEYUP, code)); }
    // Down before frame `from`, up again before frame from + frames.
    void holdKey(int from, int frames, int code) {
        keyDown(from, code);
        keyUp(from + frames, code);
    }
    void mouseButtonDown(int frame, int button) { add(frame, buttonEvent(SDL_MOUSEBUTTONDOWN, button)); }
    void mouseButtonUp(int frame, int button) { add(frame, buttonEvent(SDL_MOUSEBUTTONUP, button)); }
    // In window pixels, y downward, as SDL reports motion.
    void moveMouse(int frame, int dx, int dy) { add(frame, motionEvent(dx, dy)); }

    // Runs that many engine frames on root (which may be null); observe, when
    // given, sees the number of each frame right after it ran.
    void step(Context* root, int frames, const std::function<void(int)>& observe = {}) {
        for (int i = 0; i < frames; ++i) {
            const auto scripted = script.equal_range(framesRun);
            for (auto it = scripted.first; it != scripted.second; ++it) theJov->sdlOnEvent(&it->second);
            clock.nowMs += FRAME_MS;
            theJov->frame(root);
            if (observe) observe(framesRun);
            ++framesRun;
        }
    }

    // Frames run so far.
    int frame() const { return framesRun; }
    JovInput& device() { return *input; }

private:
    // Time moves only when the driver says so: the pacer's sleeps cost none.
    class StepClock : public TickSource {
    public:
        std::uint32_t getTicksMs() override { return nowMs; }
        void delayMs(std::uint32_t) override {}
        std::uint32_t nowMs = 1000;
    };

    static SDL_Event motionEvent(int dx, int dy) {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.xrel = static_cast<Sint16>(dx);
        event.motion.yrel = static_cast<Sint16>(dy);
        return event;
    }
    static SDL_Event buttonEvent(Uint8 type, int button) {
        static const Uint8 sdlButtons[] = {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE};
        EXPECT_TRUE(button >= 0 && button < 3) << "no such mouse button " << button;
        SDL_Event event{};
        event.type = type;
        event.button.button = sdlButtons[button >= 0 && button < 3 ? button : 0];
        return event;
    }
    // The SDL key the device maps to the code.
    SDL_Event keyEvent(Uint8 type, int code) const {
        SDL_Event event{};
        event.type = type;
        for (int symbol = 0; symbol < SDL_KEY_SYMBOL_COUNT; ++symbol) {
            if (input->sdlKeyToCode[symbol] == code) {
                event.key.keysym.sym = static_cast<SDLKey>(symbol);
                return event;
            }
        }
        ADD_FAILURE() << "no keyboard key has the code " << code;
        return event;
    }
    void add(int frame, const SDL_Event& event) { script.emplace(frame, event); }

    StepClock clock;
    std::unique_ptr<TimeKeeper> keeper;
    std::unique_ptr<JovInput> input;
    std::unique_ptr<InputSource> source;
    std::multimap<int, SDL_Event> script;
    int framesRun = 0;
};

}  // namespace testsupport
