#include "EventManager.h"

#include <cmath>

#include "InputSource.h"
#include "Jov.h"
#include "JovNetwork.h"
#include "NetRole.h"

namespace {

// Key code of the input device's numbering: held, it picks the object below
// the topmost one under the mouse.
constexpr int DIK_TAB = 15;
// A release this far or farther from the press is no click.
constexpr float CLICK_DISTANCE = 2.0f;

bool isZero(const V3& v) { return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f; }

}  // namespace

EventManager::EventManager() = default;

EventManager::~EventManager() {
    hover.set(nullptr);
    focus.set(nullptr);
    netRole.set(nullptr);
}

void EventManager::sendEvent(ObjectEvent& event, JovBase* target) {
    event.pEventManager = this;
    deliverEvent(event, target);
}

void EventManager::raiseEvent(std::int32_t type, JovBase* sender, JovBase* target) {
    ObjectEvent event;
    event.type = type;
    event.pSender = sender;
    sendEvent(event, target != nullptr ? target : sender);
}

void EventManager::setFocus(JovBase* object) {
    JovBase* const old = focus.get();
    if (object == old) {
        return;
    }
    if (old != nullptr) {
        ObjectEvent lost;
        lost.type = EVENT_FOCUS_LOST;
        lost.pSender = this;
        lost.param2 = reinterpret_cast<std::intptr_t>(object);
        sendEvent(lost, old);
    }
    focus.set(object);
    if (object != nullptr) {
        ObjectEvent gained;
        gained.type = EVENT_FOCUS_GAINED;
        gained.pSender = this;
        sendEvent(gained, object);
    }
}

bool EventManager::isFocusWithin(const JovBase* object) const {
    for (const JovBase* node = focus.get(); node != nullptr; node = node->getParent()) {
        if (node == object) {
            return true;
        }
    }
    return false;
}

void EventManager::sendToFocus(std::int32_t type) {
    ObjectEvent event;
    event.type = type;
    event.pSender = this;
    JovBase* const target = focus.get();
    sendEvent(event, target != nullptr ? target : this);
}

void EventManager::update(JovBase* root) {
    // The role is current only for the events of this update: whatever the
    // handlers replicate goes through it, and nothing outside sees it.
    JovNetwork* const network = theJov != nullptr ? theJov->network : nullptr;
    struct RoleScope {
        JovNetwork* network;
        ~RoleScope() {
            if (network != nullptr) network->THEROLE = nullptr;
        }
    } roleScope{network};
    if (network != nullptr && netRole.get() != nullptr) network->THEROLE = netRole.get();

    InputSource* const input = InputSource::get();

    int skip = input != nullptr && input->isKeyDown(DIK_TAB) ? 1 : 0;
    hover.set(root != nullptr ? root->findObjectUnderMouse(skip) : nullptr);

    JovBase* const current = focus.get();
    if (current != nullptr && (current->bSkip != 0 || JovBase::isDisabled(current))) {
        setFocus(nullptr);
    }
    if (input == nullptr) {
        return;
    }

    const bool down = input->isMouseButtonDown(0);
    const bool wasDown = input->wasMouseButtonDown(0);
    const V3 mouse = input->getMousePosition();
    if (down && !wasDown) {
        pressPosition = mouse;
        // A press on nothing clears the focus; one on a disabled object
        // leaves it where it was.
        JovBase* const pressed = hover.get();
        if (focus.get() != pressed && !JovBase::isDisabled(pressed)) {
            setFocus(pressed);
        }
    }
    // The wheel counts in the distance: turning it between press and
    // release is not a click.
    if (!down && wasDown) {
        const V3 moved = pressPosition - mouse;
        const float distance = std::sqrt(moved.x * moved.x + moved.y * moved.y + moved.z * moved.z);
        if (distance < CLICK_DISTANCE) {
            sendToFocus(EVENT_CLICK);
        }
    }
    if (!isZero(input->getMouseDelta())) {
        sendToFocus(EVENT_MOUSE_MOVE);
        if (down) {
            sendToFocus(EVENT_DRAG);
        }
    }
    if (input->getKeyPressedRepeat() != 0) {
        sendToFocus(EVENT_KEY);
    }
}
