#pragma once
// The GUI event record, built on the stack by its sender and handed along the
// object tree through the JovBase event hooks.
#include <cstdint>

class EventManager;
class JovBase;

enum ObjectEventType : std::int32_t {
    EVENT_REFERENCE_CLEARED = 0,
    EVENT_REFERRER_NOTICE = 1,
    EVENT_FOCUS_LOST = 2,
    EVENT_FOCUS_GAINED = 3,
    EVENT_CLICK = 4,
    EVENT_DRAG = 5,
    EVENT_KEY = 6,
    EVENT_MOUSE_MOVE = 7,
};

struct ObjectEvent {
    std::int32_t type = EVENT_REFERENCE_CLEARED;
    JovBase* pSender = nullptr;
    // Set by the delivery.
    JovBase* pTarget = nullptr;
    EventManager* pEventManager = nullptr;
    // Pointer-sized: they carry a reference or an object.
    std::intptr_t param1 = 0;
    std::intptr_t param2 = 0;
};

// Delivers an event to a target (nothing for null): the ancestors' pre hooks
// from the root down, the target's onEvent unless it is disabled, then the
// ancestors' post hooks from the parent up; the first hook that takes the
// event ends the delivery. Sets pTarget; the caller sets pEventManager.
void deliverEvent(ObjectEvent& event, JovBase* target);
