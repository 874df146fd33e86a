/*
 * Routes each change of target through set, which keeps the target and the referrer lists in step.
 */
#include "Reference.h"

#include "Jov.h"
#include "JovBase.h"
#include "Packet.h"

ReferenceBase::~ReferenceBase() { set(nullptr); }

void ReferenceBase::set(JovBase* newTarget) {
    JovBase* const oldTarget = target;
    if (oldTarget != nullptr) {
        oldTarget->referrers.remove(this);
    }
    target = newTarget;
    if (newTarget != nullptr) {
        newTarget->referrers.addTail(this);
    } else if (oldTarget != nullptr) {
        // Only clearing is announced, not retargeting; the link is already undone, so the holder
        // sees a null target.
        ObjectEvent event;
        event.type = EVENT_REFERENCE_CLEARED;
        event.param1 = reinterpret_cast<std::intptr_t>(this);
        event.pEventManager = theJov != nullptr ? theJov->eventManager : nullptr;
        deliverEvent(event, holder);
    }
}

void ReferenceBase::netSerialize(Packet& packet) {
    JovBase* object = target;
    packet.doPointer2(object);
    if (!packet.bWriting) {
        set(object);
    }
}

ReferrerList::~ReferrerList() {
    // set(nullptr) takes the head out of this list, so the loop ends.
    while (head != nullptr) {
        static_cast<ReferenceBase*>(head)->set(nullptr);
    }
}
