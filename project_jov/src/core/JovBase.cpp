/*
 * Gives the nodes of the object tree their shared behaviour: ticking, drawing, mouse search, event
 * passes along the parent chain, deletion, serialisation and state changes. Children are cast to
 * JovBase without a check, so nothing else may be put in an object's list. Ticking and drawing go
 * from head to tail, while the mouse search and clearing go from tail to head. While a network
 * role runs, deleting a registered object and changing state with a delay take separate paths that
 * depend on that role.
 */
#include "JovBase.h"

#include <cinttypes>
#include <memory>

#include "Context.h"
#include "ErrorManager.h"
#include "EventManager.h"
#include "Jov.h"
#include "JovNetwork.h"
#include "NetRole.h"
#include "Packet.h"
#include "PropertyContainer.h"
#include "PropertyInt.h"
#include "RPC_JovBase_add.h"
#include "RPC_JovBase_callNetPostReplicate.h"
#include "RPC_JovBase_callNetPostReplicateGlobal.h"
#include "RPC_JovBase_clear.h"
#include "RPC_JovBase_remove.h"
#include "RPC_JovBase_setState.h"
#include "RPC_JovBase_setStateRaw.h"
#include "RootObjectBase.h"

JOV_IMPLEMENT_RUNTIME_CLASS(JovBase, BasicLink::staticRuntimeClass(), (createRuntimeObject<BasicLink, JovBase>))

JovBase::JovBase() {
    JOV_CHECK(theJov != nullptr, "An engine object needs the engine.");
    theJov->objectRegistry.addTail(&registryNode);
}

JovBase::~JovBase() {
    // The test goes by objectUID alone, so deleteMe's local path gets past it only if
    // unregisterObject has left the id at 0 or below.
    if (objectUID > 0 && JovNetwork::getCurrentRole() != nullptr) {
        JOV_FATAL(format("Deletion of registered object %d is not allowed (use NETDELETE instead).", objectUID));
    }
    // tail is read afresh each round, so a child whose deletion takes siblings with it leaves no
    // stale pointer here. The loop ends only because each deleteMe takes its object off the list.
    while (tail != nullptr) {
        tail->deleteMe();
    }
    // The registry points at a member of this object, so the node must leave before the memory
    // goes.
    theJov->objectRegistry.remove(&registryNode);
}

void JovBase::deleteMe() {
    NetRole* const role = JovNetwork::getCurrentRole();
    if (objectUID > 0 && role != nullptr) {
        if (auto* const root = dynamic_cast<RootObjectBase*>(role->root)) {
            // The call destroys this object here as well, so nothing may touch it afterwards.
            root->rpcDestroyObject(this);
            return;
        }
        // Without a root object there is no call to go through: the object
        // leaves the role here only.
        role->unregisterObject(this);
    }
    delete this;
}

// Visits children in list order and deletes the marked ones on the way; nodes with bSkip are
// passed over but stay in the list. The mark is tested before the visit for a child marked
// earlier, and after it for one that marked itself. With A, B (marked) and C, it visits A, deletes
// B and visits C. Rendering uses this walk too, so drawing can also delete children.
template <class Visit>
void JovBase::walkChildren(Visit visit) {
    BasicLink* node = head;
    while (node != nullptr) {
        BasicLink* const following = node->next;
        if (node->bDeletePending) {
            node->deleteMe();
        } else if (!node->bSkip) {
            visit(static_cast<JovBase*>(node));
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

// Later children are drawn over earlier ones, which is why findObjectUnderMouse starts at the
// tail.
void JovBase::render() {
    walkChildren([](JovBase* child) { child->render(); });
}

// The whole search shares one skip: a hit takes one off, and the object that brings it below zero
// is the answer. With skip 1 and two overlapping leaves, the later one lowers it to 0 and is
// passed over, the earlier one lowers it to -1 and is returned. Parents lower it further on the
// way out, so its final value is no hit count. A disabled object hides its whole subtree.
JovBase* JovBase::findObjectUnderMouse(int& skip) {
    if (bDisabled) {
        return nullptr;
    }
    for (BasicLink* node = tail; node != nullptr; node = node->prev) {
        if (!node->isLive()) {
            continue;
        }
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

bool JovBase::isMouseInside() { return false; }

// The parent is asked before this object's own hook, so the hooks run from the root down. True
// ends the pass, and a disabled object on the path gives true.
bool JovBase::preprocessEvent(ObjectEvent& event) {
    if (bDisabled) {
        return true;
    }
    JovBase* const parent = getParent();
    if (parent != nullptr && parent->preprocessEvent(event)) {
        return true;
    }
    return onPreEvent(event);
}

// Climbs from this object towards the root until a hook returns true. A disabled object ends the
// climb with false, so its ancestors are not asked.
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

// The three base hooks forward to the same hook of the listener, and without one return false so
// the event goes on. A chain of listeners must not lead back to itself, or the calls would never
// end.
bool JovBase::onPreEvent(ObjectEvent& event) { return eventListener != nullptr && eventListener->onPreEvent(event); }

bool JovBase::onEvent(ObjectEvent& event) { return eventListener != nullptr && eventListener->onEvent(event); }

bool JovBase::onPostEvent(ObjectEvent& event) { return eventListener != nullptr && eventListener->onPostEvent(event); }

void JovBase::onJOVmodeChange(std::int32_t /*oldMode*/, std::int32_t /*newMode*/) {}

void JovBase::clear() {
    while (tail != nullptr) {
        tail->deleteMe();
    }
}

void JovBase::add(JovBase* child) { addTail(child); }

void JovBase::remove(JovBase* child) { BasicLink::remove(child); }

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
        // event.
        BasicLink* const following = node->next;
        if (node->isLive()) {
            auto* reference = static_cast<ReferenceBase*>(node);
            ObjectEvent event;
            event.type = EVENT_REFERRER_NOTICE;
            event.pSender = this;
            // Tells a holder with several references which one is meant.
            event.param1 = reinterpret_cast<std::intptr_t>(reference);
            event.pEventManager = theJov->eventManager;
            deliverEvent(event, reference->holder);
        }
        node = following;
    }
}

void JovBase::addPropertiesTo(PropertyContainer* container) {
    // The id travels in the replication commands, never with the object.
    container->addTail(new PropertyInt("objectUID", PROPERTY_NOT_NETWORK | PROPERTY_NOT_LOCAL, &objectUID));
    auto* group = new PropertyContainer("StateBase", 0);
    StateBase::addPropertiesTo(group);
    container->addTail(group);
}

PropertyContainer* JovBase::getProperties() {
    JString name = getRuntimeClass()->name;
    // The address is padded to at least eight hex digits: 0x1a2b3c gives "(001a2b3c)". The
    // properties are given pointers to this object's fields, so the container is for use only
    // while the object lives.
    name += format(" (%08" PRIxPTR ")", reinterpret_cast<std::uintptr_t>(this));
    auto* container = new PropertyContainer(name, 0);
    addPropertiesTo(container);
    return container;
}

bool JovBase::canAdopt(const JovBase* child) const {
    if (child == nullptr || child->owner != nullptr) {
        return false;
    }
    // Meeting child on the way up means that adopting it would close a loop. With a button in a
    // panel in a root, the button cannot adopt the root, though the root has no owner.
    for (const BasicLink* node = this; node != nullptr; node = node->owner) {
        if (node == child) {
            return false;
        }
    }
    return true;
}

void JovBase::netSerialize(Packet& packet) {
    {
        std::unique_ptr<PropertyContainer> properties(getProperties());
        properties->netSerializeProperty(packet);
    }
    // When reading, a different value here shows that the properties did not consume the bytes the
    // sender wrote for them.
    if (packet.flags & PACKET_DEBUG) {
        std::uint32_t marker = Packet::OBJECT_MARKER;
        packet.doBytes(&marker, 4);
        if (marker != Packet::OBJECT_MARKER) {
            packet.markInvalid();
        }
    }
    bool hasChildren = head != nullptr;
    packet.doBool(hasChildren);
    if (packet.bWriting) {
        if (hasChildren) {
            for (BasicLink* node = head; node != nullptr; node = node->next) {
                JovBase* child = static_cast<JovBase*>(node);
                // Without an id the other side has nothing to find the child by. If all children
                // are left out, the list is just the closing null.
                if ((packet.flags & PACKET_NETWORK) && !child->isValidUID()) {
                    continue;
                }
                packet.doPointer2(child);
            }
            // The null reference is the end mark that the reading loop stops at.
            JovBase* end = nullptr;
            packet.doPointer2(end);
        }
        return;
    }
    if (!hasChildren) {
        return;
    }
    JovBase* child = nullptr;
    // When set, the packet is only being checked: children are tested against that object and
    // nothing is linked.
    const JovBase* const checked = packet.standInFor;
    while (packet.isValid() && packet.doPointer2(child)) {
        if (checked != nullptr) {
            if (child->owner != checked && !checked->canAdopt(child)) {
                packet.markInvalid();
            }
            continue;
        }
        // A child read again moves to the end, as a fresh copy lists it.
        if (child->owner == this) {
            // Unlinking also clears the way for canAdopt, which refuses a child that has an owner.
            // The BasicLink calls here bypass any override of remove and add.
            BasicLink::remove(child);
        }
        if (!canAdopt(child)) {
            packet.markInvalid();
            return;
        }
        addTail(child);
    }
}

void JovBase::setState(std::uint32_t newState, double delay) {
    if (delay == 0.0) {
        StateBase::setState(newState, 0.0, false);
        return;
    }
    NetRole* const role = JovNetwork::getCurrentRole();
    if (role == nullptr) {
        StateBase::setState(newState, delay, false);
        return;
    }
    // The flags belong to the role, not to this object, so they are narrowed for the one call and
    // then put back.
    const bool savedServer = role->bExecutesOnServer;
    const bool savedClient = role->bExecutesOnClient;
    if (role->bIsServer) {
        role->bExecutesOnClient = false;
        StateBase::setState(newState, delay, false);
    } else {
        // The server's state reaches the client with the object's copies.
        role->bExecutesOnServer = false;
        // Far longer than any real wait, so the client does not make the change by its own clock.
        // For a delay of 1.5 the server waits 1.5 and the client gets 999999.
        StateBase::setState(newState, 999999.0, false);
    }
    role->bExecutesOnServer = savedServer;
    role->bExecutesOnClient = savedClient;
}

void JovBase::rpcClear() { RPC_JovBase_clear(this).invoke(); }

void JovBase::rpcAdd(JovBase* child) { RPC_JovBase_add(this, child).invoke(); }

void JovBase::rpcRemove(JovBase* child) { RPC_JovBase_remove(this, child).invoke(); }

void JovBase::rpcCallNetPostReplicate() { RPC_JovBase_callNetPostReplicate(this).invoke(); }

void JovBase::rpcCallNetPostReplicateGlobal() { RPC_JovBase_callNetPostReplicateGlobal(this).invoke(); }

void JovBase::rpcSetState(std::uint32_t newState, double delay) {
    RPC_JovBase_setState(this, newState, delay).invoke();
}

void JovBase::rpcSetStateRaw(std::uint32_t newState) { RPC_JovBase_setStateRaw(this, newState).invoke(); }

Context* JovBase::findContext() {
    // Follows owner rather than getParent, so a plain list on the way up does not end the search.
    for (BasicLink* node = this; node != nullptr; node = node->owner) {
        if (node->getRuntimeClass()->isKindOf(Context::staticRuntimeClass())) return static_cast<Context*>(node);
    }
    JOV_FATAL("Could not find any Context object.");
}

// Without an event manager, as in a bare engine or late in the shutdown, the answer is false.
bool JovBase::hasFocus() const { return theJov->eventManager != nullptr && theJov->eventManager->getFocus() == this; }

bool JovBase::isHovered() const { return theJov->eventManager != nullptr && theJov->eventManager->getHover() == this; }

bool JovBase::isFocusWithin() const {
    return theJov->eventManager != nullptr && theJov->eventManager->isFocusWithin(this);
}
