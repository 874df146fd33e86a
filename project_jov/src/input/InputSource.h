#pragma once
// What the screens, the GUI event manager and the frame delta read of the
// input device: the mouse, its first buttons and the key states of the
// current frame, and the key auto-repeat. Reading through this seam keeps
// them free of SDL, so they run on scripted input in tests.
#include "V3.h"

class InputSource {
public:
    static constexpr int MOUSE_BUTTONS = 4;

    virtual ~InputSource() = default;

    // Field-of-view units, origin at the bottom-left corner, y up; z is the
    // accumulated wheel.
    virtual V3 getMousePosition() const = 0;
    // What the last update added to the position (x, y, wheel).
    virtual V3 getMouseDelta() const = 0;
    // Button 0 to 3 after the last update, and after the update before.
    virtual bool isMouseButtonDown(int button) const = 0;
    virtual bool wasMouseButtonDown(int button) const = 0;
    // A key code of the device's numbering, down after the last update.
    virtual bool isKeyDown(int code) const = 0;
    // A key that went down this frame or auto-repeats, else 0. Keeps the
    // repeat timer: call it once per frame.
    virtual int getKeyPressedRepeat() = 0;

    // The input of the running engine; null while none is installed.
    static InputSource* get();
    // The engine's start-up installs the source over its input device and
    // removes it (null) before the device goes away.
    static void install(InputSource* source);
};

// The source over an input device that keeps its state in the engine's
// fields: mousePosition, mouseDelta (V3), mouseButtons, mouseButtonsPrev (4
// bytes), keys (a byte per key code) and getKeyPressedRepeat().
template <class Device>
class DeviceInputSource : public InputSource {
public:
    explicit DeviceInputSource(Device& device) : device(device) {}

    V3 getMousePosition() const override { return device.mousePosition; }
    V3 getMouseDelta() const override { return device.mouseDelta; }
    bool isMouseButtonDown(int button) const override { return device.mouseButtons[button] != 0; }
    bool wasMouseButtonDown(int button) const override { return device.mouseButtonsPrev[button] != 0; }
    bool isKeyDown(int code) const override { return device.keys[code] != 0; }
    int getKeyPressedRepeat() override { return device.getKeyPressedRepeat(); }

private:
    Device& device;
};
