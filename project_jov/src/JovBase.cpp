/*
 * Runs a tree of engine objects: ticks and rendering pass from a parent to its children, mouse
 * searches try the last child first, and events travel along the parent chain. A child flagged
 * bDeletePending stays in its list until its parent's next walk reaches it, and as tick and render
 * share that walk, either may free it. The engine must outlive every object, since constructor and
 * destructor both use the registry in theJov.
 */
#include "JovBase.h"

#include "ErrorManager.h"
#include "Jov.h"

JOV_IMPLEMENT_RUNTIME_CLASS(JovBase, BasicLink::staticRuntimeClass(), (createRuntimeObject<BasicLink, JovBase>))

JovBase::JovBase() {
    JOV_CHECK(theJov != nullptr, "An engine object needs the engine.");
    theJov->objectRegistry.addTail(&registryNode);
}

JovBase::~JovBase() {
    // Reads tail afresh on each pass, so the loop ends only because a deleted child leaves this
    // list.
    while (tail != nullptr) {
        tail->deleteMe();
    }
    theJov->objectRegistry.remove(&registryNode);
}

void JovBase::deleteMe() {
    delete this;
}

template <class Visit>
void JovBase::walkChildren(Visit visit) {
    BasicLink* node = head;
    while (node != nullptr) {
        BasicLink* const following = node->next;
        if (node->bDeletePending) {
            node->deleteMe();
        } else if (!node->bSkip) {
            visit(static_cast<JovBase*>(node));
            // The visit itself may have set the flag; checking again frees the child in this walk
            // instead of the next.
            if (node->bDeletePending) {
                node->deleteMe();
            }
        }
        node = following;
    }
}

void JovBase::tick(double t, double dt) {
    StateBase::tick(t, dt);
    walkChildren([t, dt](JovBase* child) { child->tick(t, dt); });
}

void JovBase::render() {
    walkChildren([](JovBase* child) { child->render(); });
}

JovBase* JovBase::findObjectUnderMouse(int& skip) {
    if (bDisabled) {
        return nullptr;
    }
    for (BasicLink* node = tail; node != nullptr; node = node->prev) {
        if (!node->isLive()) {
            continue;
        }
        // With skip at 1, the first hit lowers it to 0 and is passed over; the second makes it -1
        // and is returned. Each ancestor then lowers it further, so a new search needs a fresh
        // count.
        if (JovBase* found = static_cast<JovBase*>(node)->findObjectUnderMouse(skip)) {
            --skip;
            return found;
        }
    }
    if (isMouseInside()) {
        --skip;
        if (skip < 0) {
            return this;
        }
    }
    return nullptr;
}

bool JovBase::isMouseInside() {
    return false;
}

bool JovBase::preprocessEvent(ObjectEvent& event) {
    if (bDisabled) {
        return true;
    }
    JovBase* const parent = getParent();
    // Climbs to the root before any hook runs, so a disabled object on the path consumes the event
    // unseen; otherwise hooks run from the root down until one returns true.
    if (parent != nullptr && parent->preprocessEvent(event)) {
        return true;
    }
    return onPreEvent(event);
}

bool JovBase::postprocessEvent(ObjectEvent& event) {
    if (bDisabled) {
        return false;
    }
    if (onPostEvent(event)) {
        return true;
    }
    JovBase* const parent = getParent();
    return parent != nullptr && parent->postprocessEvent(event);
}

bool JovBase::onPreEvent(ObjectEvent& event) {
    return eventListener != nullptr && eventListener->onPreEvent(event);
}

bool JovBase::onEvent(ObjectEvent& event) {
    return eventListener != nullptr && eventListener->onEvent(event);
}

bool JovBase::onPostEvent(ObjectEvent& event) {
    return eventListener != nullptr && eventListener->onPostEvent(event);
}

void JovBase::onJOVmodeChange(std::int32_t /*oldMode*/, std::int32_t /*newMode*/) {}

void JovBase::clear() {
    while (tail != nullptr) {
        tail->deleteMe();
    }
}

void JovBase::add(JovBase* child) {
    addTail(child);
}

void JovBase::remove(JovBase* child) {
    BasicLink::remove(child);
}

JovBase* JovBase::getParent() const {
    if (owner == nullptr || !owner->getRuntimeClass()->isKindOf(staticRuntimeClass())) {
        return nullptr;
    }
    return static_cast<JovBase*>(owner);
}

bool JovBase::isDisabled(const JovBase* object) {
    for (; object != nullptr; object = object->getParent()) {
        if (object->bDisabled) {
            return true;
        }
    }
    return false;
}

void JovBase::notifyReferrers() {
    BasicLink* node = referrers.head;
    while (node != nullptr) {
        // Read before delivery, because the holder may drop this reference while handling the
        // notice.
        BasicLink* const following = node->next;
        if (node->isLive()) {
            auto* reference = static_cast<ReferenceBase*>(node);
            ObjectEvent event;
            event.type = EVENT_REFERRER_NOTICE;
            event.pSender = this;
            event.param1 = reinterpret_cast<std::intptr_t>(reference);
            event.pEventManager = theJov->eventManager;
            deliverEvent(event, reference->holder);
        }
        node = following;
    }
}
