#include "JovInput.h"

#include <cmath>
#include <cstring>

#include "ConfigSection.h"
#include "DesktopKeyRepeat.h"
#include "ErrorManager.h"
#include "Jov.h"
#include "JovGraphics.h"
#include "Logger.h"

JOV_IMPLEMENT_RUNTIME_CLASS(JovInput, nullptr, nullptr)

namespace {

constexpr const char* SECTION = "JovInput";

// The key codes the modifier state is derived from.
constexpr std::int32_t SHIFT_CODES[] = {DIK_LSHIFT, DIK_RSHIFT};
constexpr std::int32_t CTRL_CODES[] = {DIK_LCONTROL, DIK_RCONTROL};
constexpr std::int32_t ALT_CODES[] = {DIK_LMENU, DIK_RMENU};

// SDL's mouse buttons: 1 left, 2 middle, 3 right, 4 and 5 the wheel.
constexpr int WHEEL_UP = 4;
constexpr int WHEEL_DOWN = 5;
constexpr float WHEEL_NOTCH = 120.0f;

bool anyDown(const std::uint8_t* keys, const std::int32_t (&codes)[2]) {
    return keys[codes[0]] != 0 || keys[codes[1]] != 0;
}

// The button slot of an SDL button, or -1: left 0, right 1, middle 2.
int buttonSlot(int sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

}  // namespace

JovInput::JovInput() {
    JOV_LOG(SECTION, "Starting...");
    std::memset(keys, 0, sizeof keys);
    std::memset(keysPrev, 0, sizeof keysPrev);
    std::memset(keysPending, 0, sizeof keysPending);
    std::memset(mouseButtons, 0, sizeof mouseButtons);
    std::memset(mouseButtonsPrev, 0, sizeof mouseButtonsPrev);
    std::memset(mouseButtonsPending, 0, sizeof mouseButtonsPending);
    fillSdlKeyTable(sdlKeyToCode);

    readConfiguration();

    if (bTrackKeyboard) {
        JOV_LOG(SECTION, "Grabbing keyboard.");
        SDL_EnableUNICODE(1);
        // Repeats come only from getKeyPressedRepeat.
        SDL_EnableKeyRepeat(0, 0);
        bDesktopSendsPressesOnly = DesktopKeyRepeat::sendPressesOnly();
        if (!bDesktopSendsPressesOnly) {
            JOV_LOG(SECTION, "The desktop repeats held keys as releases and presses.");
            if (!DesktopKeyRepeat::noteKeyTimes()) JOV_LOG(SECTION, "Its key events come without time stamps.");
        }
    }
    if (bTrackMouse) {
        JOV_LOG(SECTION, "Grabbing mouse.");
        grabMouse(true, 0.0f, 0.0f, 0.0f);
    }
    if (bTrackJoystick) {
        openJoystick();
    }
    ErrorManager::setInputStep(&ErrorManager::releaseInputGrab);
    JOV_LOG(SECTION, "Started.");
}

JovInput::~JovInput() { ErrorManager::setInputStep(nullptr); }

void JovInput::readConfiguration() {
    ConfigSection config(theJov != nullptr ? theJov->config : nullptr, SECTION);
    struct BoolKey {
        const char* name;
        bool* field;
        bool value;
    };
    // Seconds for the repeat, a fraction of the full stick travel for the dead zone.
    struct DoubleKey {
        const char* name;
        double* field;
        double value;
        double lowest;
        double highest;
    };
    const BoolKey boolKeys[] = {
        {"bTrackKeyboard", &bTrackKeyboard, true},
        {"bTrackMouse", &bTrackMouse, true},
        {"bTrackJoystick", &bTrackJoystick, true},
        {"bSwapMouseButtons", &bSwapMouseButtons, false},
    };
    const DoubleKey doubleKeys[] = {
        {"joystickDeadZone", &joystickDeadZone, 0.2, 0.0, 1.0},
        {"repeatRate", &repeatRate, 0.1, 0.01, 10.0},
        {"repeatDelay", &repeatDelay, 0.25, 0.0, 10.0},
    };
    for (const BoolKey& key : boolKeys) *key.field = config.readBool(key.name, key.value);
    for (const DoubleKey& key : doubleKeys)
        *key.field = config.readDouble(key.name, key.value, key.lowest, key.highest);
}

void JovInput::openJoystick() {
    JOV_LOG(SECTION, "Grabbing joystick.");
    JOV_CHECK(SDL_InitSubSystem(SDL_INIT_JOYSTICK)==0, SDL_GetError());
    const int count = SDL_NumJoysticks();
    JOV_LOG(SECTION, "System has %d joysticks.", count);
    if (count <= 0) return;
    for (int i = 0; i < count; ++i) {
        const char* name = SDL_JoystickName(i);
        JOV_LOG(SECTION, "\tJoystick %i: %s", i, name != nullptr ? name : "");
    }
    JOV_LOG(SECTION, "Opening joystick 0.");
    // SDL delivers the joystick's events from now on; its own shutdown closes it.
    SDL_Joystick* joystick = SDL_JoystickOpen(0);
    if (joystick == nullptr) {
        JOV_LOG(SECTION, "Failed.");
        return;
    }
    JOV_LOG(SECTION, "SDL_JoystickNumAxes: %d", SDL_JoystickNumAxes(joystick));
    JOV_LOG(SECTION, "SDL_JoystickNumBalls: %d", SDL_JoystickNumBalls(joystick));
    JOV_LOG(SECTION, "SDL_JoystickNumHats: %d", SDL_JoystickNumHats(joystick));
    JOV_LOG(SECTION, "SDL_JoystickNumButtons: %d", SDL_JoystickNumButtons(joystick));
}

JovInput::Display JovInput::getDisplay() const {
    if (theJov != nullptr && theJov->graphics != nullptr) {
        const JovGraphics& graphics = *theJov->graphics;
        Display display;
        display.fovWidth = graphics.fovWidth;
        display.fovHeight = graphics.fovHeight;
        display.screenWidth = graphics.screenWidth;
        display.screenHeight = graphics.screenHeight;
        display.bFullScreen = graphics.bFullScreen;
        return display;
    }
    return displayFallback;
}

void JovInput::onSdlEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const int symbol = event.key.keysym.sym;
            if (symbol < 0 || symbol >= SDL_KEY_SYMBOL_COUNT) return;
            const std::int32_t code = sdlKeyToCode[symbol];
            if (code == 0) return;
            const int scanCode = event.key.keysym.scancode;
            if (event.type == SDL_KEYDOWN) {
                onKeyDown(code, scanCode, symbol, event.key.keysym.unicode);
            } else {
                onKeyUp(code, scanCode);
            }
            break;
        }
        case SDL_MOUSEMOTION: {
            if (!bMouseGrabbed) return;
            if (bSkipMotion) {
                bSkipMotion = false;
                return;
            }
            const Display display = getDisplay();
            const int centreX = display.screenWidth / 2;
            const int centreY = display.screenHeight / 2;
            // The echo of the warp below.
            if (event.motion.x == centreX && event.motion.y == centreY) return;
            mouseAccum[0] += event.motion.xrel;
            mouseAccum[1] -= event.motion.yrel;
            SDL_WarpMouse(static_cast<Uint16>(centreX), static_cast<Uint16>(centreY));
            break;
        }
        case SDL_MOUSEBUTTONDOWN: {
            const int slot = buttonSlot(event.button.button);
            if (slot >= 0) {
                mouseButtonsPending[slot] = 1;
                mouseButtonsDownPending[slot] = 1;
            } else if (event.button.button == WHEEL_UP) {
                mouseAccum[2] += WHEEL_NOTCH;
            } else if (event.button.button == WHEEL_DOWN) {
                mouseAccum[2] -= WHEEL_NOTCH;
            }
            break;
        }
        case SDL_MOUSEBUTTONUP: {
            const int slot = buttonSlot(event.button.button);
            if (slot >= 0) mouseButtonsPending[slot] = 0;
            break;
        }
        case SDL_JOYAXISMOTION:
            if (bTrackJoystick) onJoystickAxis(event.jaxis);
            break;
        case SDL_JOYBUTTONDOWN:
            if (bTrackJoystick && event.jbutton.button < JOYSTICK_BUTTON_COUNT) {
                setJoystickCode(DIK_JOYBUTTON0 + event.jbutton.button);
            }
            break;
        case SDL_JOYBUTTONUP:
            if (bTrackJoystick && event.jbutton.button < JOYSTICK_BUTTON_COUNT) {
                keysPending[DIK_JOYBUTTON0 + event.jbutton.button] = 0;
            }
            break;
        default: break;
    }
}

void JovInput::onJoystickAxis(const SDL_JoyAxisEvent& axis) {
    // The value as the float it is scaled to, compared in double precision.
    const double v = static_cast<float>(axis.value) * 3.0517578125e-05f;
    const double d = joystickDeadZone;
    std::int32_t positive, negative;
    if (axis.axis == 0) {
        positive = DIK_JOYRIGHT;
        negative = DIK_JOYLEFT;
    } else if (axis.axis == 1) {
        positive = DIK_JOYDOWN;
        negative = DIK_JOYUP;
    } else {
        return;
    }
    // One axis has one value: past the dead zone on one side it is not on
    // the other, even when a fast swing sends no value in between.
    if (v > d) {
        keysPending[negative] = 0;
        setJoystickCode(positive);
    } else if (v < -d) {
        keysPending[positive] = 0;
        setJoystickCode(negative);
    } else {
        keysPending[positive] = 0;
        keysPending[negative] = 0;
    }
}

void JovInput::setJoystickCode(std::int32_t code) {
    // A stick keeps sending motion while it is held over, and none of it is
    // a new press; a button or direction that was up is one, however soon it
    // is let go.
    if (keysPending[code] == 0) keysDownPending[code] = 1;
    keysPending[code] = 1;
}

void JovInput::onKeyDown(std::int32_t code, int scanCode, int symbol, unsigned unicode) {
    // X repeats a held key, asked to, as a press alone, else as a release
    // and a press with the same time stamp (SDL drops such a pair only when
    // both are queued when it looks). A player's release and press of a
    // double letter can fall on either side of a frame boundary too: only
    // the time stamp tells them from a repeat.
    const bool repeatPair = !bDesktopSendsPressesOnly && code == releasedHeldKey &&
                            DesktopKeyRepeat::pressedAt(scanCode, releasedHeldKeyTime);
    const bool autoRepeat = repeatPair || keysPending[code] != 0;
    releasedHeldKey = 0;
    if (!autoRepeat) keysDownPending[code] = 1;
    keysPending[code] = 1;
    // A character of 128 or more (an accented letter) keeps the previous
    // one: the text input is plain ASCII.
    if ((unicode & 0xFF80) != 0) return;
    charKey = code;
    typedChar = static_cast<unsigned char>(unicode & 0x7F);
    if (symbol == SDLK_BACKSPACE) typedChar = 8;
    if (!autoRepeat && typedChar != 0 && typedPendingCount < TYPED_CAPACITY) {
        typedPending[typedPendingCount++] = static_cast<char>(typedChar);
    }
}

void JovInput::onKeyUp(std::int32_t code, int scanCode) {
    const bool heldSinceLastUpdate = keysPending[code] != 0 && keysDownPending[code] == 0;
    releasedHeldKey = heldSinceLastUpdate ? code : 0;
    releasedHeldKeyTime = DesktopKeyRepeat::releaseTime(scanCode);
    keysPending[code] = 0;
}

void JovInput::update() { update(theJov->getFrameDelta()); }

void JovInput::update(double frameDelta) {
    if (repeatTimer <= 0.0) repeatTimer = repeatRate;
    repeatTimer -= frameDelta;

    if (bTrackKeyboard) {
        std::memcpy(keysPrev, keys, sizeof keys);
        for (int code = 0; code < KEY_CODE_COUNT; ++code) {
            keys[code] = keysPending[code] | keysDownPending[code];
            // A key let go and pressed again since the last update went down
            // anew, though that update saw it down: its previous state reads
            // as up, so that the press is taken like any other (a second F9,
            // a second fire).
            if (keysDownPending[code] != 0) keysPrev[code] = 0;
        }
        deriveModifierState();
        std::memcpy(typedText, typedPending, std::size_t(typedPendingCount));
        typedCount = typedPendingCount;
    }
    // Presses and characters are taken over by this update or not at all.
    std::memset(keysDownPending, 0, sizeof keysDownPending);
    typedPendingCount = 0;
    releasedHeldKey = 0;

    if (!bTrackMouse || !bMouseGrabbed) return;
    const float s = static_cast<float>(mouseSensitivity);
    const float k = static_cast<float>(theJov != nullptr ? theJov->hardwareMouseScaling : 1.0);
    mouseDelta = V3(s * mouseAccum[0] * k, s * mouseAccum[1] * k, s * mouseAccum[2] * k);
    mousePosition = mousePosition + mouseDelta;
    mouseAccum[0] = mouseAccum[1] = mouseAccum[2] = 0.0f;

    const bool outside = mousePosition.x < mouseBounds[0] || mousePosition.x > mouseBounds[2] ||
                         mousePosition.y < mouseBounds[1] || mousePosition.y > mouseBounds[3];
    // In a window, on a screen that shows a pointer, moving past an edge hands
    // the system pointer back at that point.
    if (outside && bPointerScreen && !getDisplay().bFullScreen) {
        grabMouse(false, 0.0f, 0.0f, 0.0f);
    }
    mousePosition.x = std::fmin(std::fmax(mousePosition.x, mouseBounds[0]), mouseBounds[2]);
    mousePosition.y = std::fmin(std::fmax(mousePosition.y, mouseBounds[1]), mouseBounds[3]);

    std::memcpy(mouseButtonsPrev, mouseButtons, sizeof mouseButtons);
    for (int i = 0; i < 4; ++i) mouseButtons[i] = mouseButtonsPending[i] | mouseButtonsDownPending[i];
    if (bSwapMouseButtons) {
        const std::uint8_t left = mouseButtons[0];
        mouseButtons[0] = mouseButtons[1];
        mouseButtons[1] = left;
    }
    // A button let go and pressed again since the last update went down
    // anew, as a key does: its previous state reads as up on the slot it
    // shows on, so that a quick second click or shot is taken.
    for (int i = 0; i < 4; ++i) {
        if (mouseButtonsDownPending[i] == 0) continue;
        const int shown = bSwapMouseButtons && i < 2 ? 1 - i : i;
        mouseButtonsPrev[shown] = 0;
    }
    std::memset(mouseButtonsDownPending, 0, sizeof mouseButtonsDownPending);
}

void JovInput::deriveModifierState() {
    const bool shift = anyDown(keys, SHIFT_CODES);
    const bool ctrl = anyDown(keys, CTRL_CODES);
    const bool alt = anyDown(keys, ALT_CODES);
    if (ctrl && alt) {
        modifierState = 4;
    } else if (ctrl && shift) {
        modifierState = 5;
    } else if (ctrl) {
        modifierState = 2;
    } else if (alt && shift) {
        modifierState = 6;
    } else if (alt) {
        modifierState = 3;
    } else if (shift) {
        modifierState = 1;
    } else {
        modifierState = 0;
    }
}

std::int32_t JovInput::getKeyPressed() const {
    std::int32_t modifier = 0;
    for (std::int32_t code = 0; code < KEY_CODE_COUNT; ++code) {
        if (keys[code] == 0 || keysPrev[code] != 0) continue;
        if (!isModifierCode(code)) return code;
        if (modifier == 0) modifier = code;
    }
    return modifier;
}

std::int32_t JovInput::getKeyPressedRepeat() {
    const std::int32_t pressed = getKeyPressed();
    if (pressed != 0) {
        repeatKey = pressed;
        repeatTimer = repeatDelay;
        return pressed;
    }
    return keys[repeatKey] != 0 && repeatTimer <= 0.0 ? repeatKey : 0;
}

unsigned char JovInput::getKeyChar(std::int32_t code) const {
    if (code == 0 || code > 255 || code != charKey) return 0;
    return typedChar;
}

std::string_view JovInput::getTypedText() const { return std::string_view(typedText, std::size_t(typedCount)); }

bool JovInput::isMouseButtonPressed() const {
    for (int i = 0; i < 4; ++i) {
        if (mouseButtons[i] != 0 && mouseButtonsPrev[i] == 0) return true;
    }
    return false;
}

void JovInput::grabMouse(bool grab, float x, float y, float z) {
    const Display display = getDisplay();
    if (grab) {
        if (bMouseGrabbed) return;
        mouseDelta = V3(0.0f, 0.0f, 0.0f);
        mouseAccum[0] = mouseAccum[1] = mouseAccum[2] = 0.0f;
        bMouseGrabbed = true;
        bSkipMotion = true;
        SDL_WM_GrabInput(SDL_GRAB_ON);
        SDL_ShowCursor(SDL_DISABLE);
        if (x == 0.0f && y == 0.0f && z == 0.0f) return;
        const float fovPerPixelX = float(display.fovWidth) / float(display.screenWidth);
        const float fovPerPixelY = float(display.fovHeight) / float(display.screenHeight);
        mousePosition.x = std::trunc(fovPerPixelX * x);
        mousePosition.y = std::trunc((float(display.screenHeight) - y) * fovPerPixelY);
        mousePosition.z = 0.0f;
        return;
    }
    if (!bMouseGrabbed) return;
    bMouseGrabbed = false;
    mouseDelta = V3(0.0f, 0.0f, 0.0f);
    SDL_WM_GrabInput(SDL_GRAB_OFF);
    SDL_ShowCursor(SDL_ENABLE);
    const float pixelsPerFovX = float(display.screenWidth) / float(display.fovWidth);
    const float pixelsPerFovY = float(display.screenHeight) / float(display.fovHeight);
    const float windowX = std::trunc(pixelsPerFovX * mousePosition.x);
    const float windowY = std::trunc(float(display.screenHeight) - pixelsPerFovY * mousePosition.y);
    SDL_WarpMouse(static_cast<Uint16>(windowX > 0.0f ? windowX : 0.0f),
                  static_cast<Uint16>(windowY > 0.0f ? windowY : 0.0f));
}

void JovInput::resetMouse() {
    const Display display = getDisplay();
    mousePosition = V3(float(display.fovWidth / 2), float(display.fovHeight / 2), 0.0f);
    mouseBounds[0] = 0.0f;
    mouseBounds[1] = 0.0f;
    mouseBounds[2] = float(display.fovWidth);
    mouseBounds[3] = float(display.fovHeight);
}
