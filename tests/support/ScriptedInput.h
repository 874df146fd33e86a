#pragma once
// An input device shaped like the engine's (the state fields that the
// screens, the GUI event manager and the frame delta read), driven frame by
// frame by a test and installed as the engine's input for its lifetime.
//
// Header only, like TestEngine.h: it builds on the engine layer.
#include <cstdint>
#include <cstring>

#include "InputSource.h"
#include "KeyCodes.h"
#include "V3.h"

namespace testsupport {

class ScriptedInput {
public:
    static constexpr int KEY_CODES = KEY_CODE_COUNT;

    ScriptedInput() { InputSource::install(&source); }
    ~ScriptedInput() { InputSource::install(nullptr); }
    ScriptedInput(const ScriptedInput&) = delete;
    ScriptedInput& operator=(const ScriptedInput&) = delete;

    // Starts a frame as the device's update does: this frame's buttons become
    // the previous ones, and nothing has moved yet.
    void nextFrame() {
        std::memcpy(mouseButtonsPrev, mouseButtons, sizeof mouseButtons);
        mouseDelta = V3();
    }
    void moveMouse(float dx, float dy, float dz = 0.0f) {
        mouseDelta = V3(dx, dy, dz);
        mousePosition = mousePosition + mouseDelta;
    }
    // Reported once by the next getKeyPressedRepeat.
    void pressKey(int code) { repeatKey = code; }
    int getKeyPressedRepeat() {
        const int code = repeatKey;
        repeatKey = 0;
        return code;
    }

    V3 mousePosition;
    V3 mouseDelta;
    std::uint8_t mouseButtons[InputSource::MOUSE_BUTTONS] = {};
    std::uint8_t mouseButtonsPrev[InputSource::MOUSE_BUTTONS] = {};
    std::uint8_t keys[KEY_CODES] = {};
    int repeatKey = 0;

private:
    DeviceInputSource<ScriptedInput> source{*this};
};

}  // namespace testsupport
