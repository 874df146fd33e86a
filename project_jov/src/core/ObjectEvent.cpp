/*
 * Offers an event to the parent's pre hook, the target's own handler and the parent's post hook,
 * in that order, until one takes it; a disabled target is passed over.
 */
#include "ObjectEvent.h"

#include "JovBase.h"

void deliverEvent(ObjectEvent& event, JovBase* target) {
    if (target == nullptr) {
        return;
    }
    event.pTarget = target;
    JovBase* const parent = target->getParent();
    if (parent != nullptr && parent->preprocessEvent(event)) {
        return;
    }
    if (!target->bDisabled && target->onEvent(event)) {
        return;
    }
    if (parent != nullptr) {
        parent->postprocessEvent(event);
    }
}
