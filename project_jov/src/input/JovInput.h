#pragma once
// The engine's single input device. It turns the SDL events the main loop
// polls into state the rest of the system reads once per frame: key states by
// key code (keyboard, joystick directions and buttons side by side), the
// typed character of the last key press, the mouse (position in
// field-of-view units, motion, wheel, four buttons, grab) and auto-repeat of
// the last pressed key.
//
// Presses shorter than a frame are not lost, from the keyboard, the mouse
// and the joystick alike: a key, button or stick direction that went down
// and up again between two updates shows as down for one frame, one let go
// and pressed again between two updates is a new press, and every character
// typed between two updates reaches getTypedText in order. A held key that
// the desktop repeats with release and press pairs stays one press, and so
// does a stick held over while it keeps sending its motion.
#include <SDL.h>

#include <cstdint>
#include <string_view>

#include "JString.h"
#include "KeyCodes.h"
#include "RuntimeClass.h"
#include "V3.h"

class JovInput {
    JOV_DECLARE_RUNTIME_CLASS();

public:
    // The graphics device's view of the window that the mouse needs.
    struct Display {
        std::int32_t fovWidth = 640;
        std::int32_t fovHeight = 480;
        std::int32_t screenWidth = 640;
        std::int32_t screenHeight = 480;
        bool bFullScreen = false;
    };

    JovInput();
    JovInput(const JovInput&) = delete;
    JovInput& operator=(const JovInput&) = delete;

    virtual RuntimeClass* getRuntimeClass() const;
    virtual ~JovInput();

    void onSdlEvent(const SDL_Event& event);
    // One running frame: advances the repeat timer by the engine's frame delta.
    void update();
    // The same with the frame delta given.
    void update(double frameDelta);

    // The lowest key code that went down in the last update, or 0. A
    // modifier (Shift, Ctrl, Alt) only when no other key went down with it,
    // so that it never hides the key pressed with it.
    std::int32_t getKeyPressed() const;
    // The same with auto-repeat of the last pressed key; called once a frame.
    std::int32_t getKeyPressedRepeat();
    // The ASCII character typed with the key code, or 0.
    unsigned char getKeyChar(std::int32_t code) const;
    // Every ASCII character typed between the last two updates, in order,
    // backspace (8) and return (13) included; what takes typed text reads
    // this, so that fast typing loses nothing.
    std::string_view getTypedText() const;
    bool isMouseButtonPressed() const;
    // Grabs (with x, y, z all 0: without moving the position) or releases the
    // system pointer; x and y are window pixels.
    void grabMouse(bool grab, float x, float y, float z);
    void resetMouse();

    // The graphics device's values, or displayFallback while there is none.
    Display getDisplay() const;

    std::int32_t modifierState = 0;
    JString keyNames[KEY_CODE_COUNT];
    float mouseBounds[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    double mouseSensitivity = 1.0;
    V3 mousePosition{0.0f, 0.0f, 0.0f};
    V3 mouseDelta{0.0f, 0.0f, 0.0f};
    double repeatRate = 0.0;
    double repeatDelay = 0.0;
    bool bPointerScreen = false;
    bool bSwapMouseButtons = false;
    bool bTrackKeyboard = false;
    bool bTrackMouse = false;
    bool bMouseGrabbed = false;
    bool bTrackJoystick = false;
    // The keys down at this update and at the one before; a key let go and
    // pressed again between the two reads as up at the one before, so that
    // its press is seen.
    std::uint8_t keys[KEY_CODE_COUNT] = {};
    std::uint8_t keysPrev[KEY_CODE_COUNT] = {};
    std::uint8_t mouseButtons[4] = {};
    std::uint8_t mouseButtonsPrev[4] = {};
    double joystickDeadZone = 0.0;
    double repeatTimer = 0.0;
    std::int32_t repeatKey = 0;
    std::int32_t charKey = 0;
    unsigned char typedChar = 0;
    std::uint8_t keysPending[KEY_CODE_COUNT] = {};
    float mouseAccum[3] = {0.0f, 0.0f, 0.0f};
    std::uint8_t mouseButtonsPending[4] = {};
    bool bSkipMotion = false;
    std::int32_t sdlKeyToCode[SDL_KEY_SYMBOL_COUNT] = {};

    // Most characters kept from one update to the next; more are dropped.
    static constexpr int TYPED_CAPACITY = 128;
    // Keys, joystick buttons and directions, and mouse buttons that went
    // down since the last update: shown as down by the next update even when
    // released again before it, and as up at the update before.
    std::uint8_t keysDownPending[KEY_CODE_COUNT] = {};
    std::uint8_t mouseButtonsDownPending[4] = {};
    // The characters typed since the last update, and those it took over.
    char typedPending[TYPED_CAPACITY] = {};
    int typedPendingCount = 0;
    char typedText[TYPED_CAPACITY] = {};
    int typedCount = 0;
    // The key whose release was the last key event, when it had been down
    // since before the last update; 0 otherwise. Where the desktop repeats
    // with releases, its press as the next key event is the desktop's
    // auto-repeat when X stamped it with the release's time.
    std::int32_t releasedHeldKey = 0;
    std::uint32_t releasedHeldKeyTime = 0;
    // The desktop sends a held key's repeats as presses alone (SDL drops
    // them): every release and press is then the player's.
    bool bDesktopSendsPressesOnly = false;

    // Used by getDisplay while the engine has no graphics device (tools, tests).
    Display displayFallback;

private:
    void readConfiguration();
    void openJoystick();
    void onJoystickAxis(const SDL_JoyAxisEvent& axis);
    // A joystick button or direction down, as its events leave it.
    void setJoystickCode(std::int32_t code);
    void deriveModifierState();
    // scanCode is SDL's, the X key code on X.
    void onKeyDown(std::int32_t code, int scanCode, int symbol, unsigned unicode);
    void onKeyUp(std::int32_t code, int scanCode);
};
