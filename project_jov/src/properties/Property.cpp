/*
 * Walks a tree of properties whose members hang below each one in a linked list. The base type
 * holds no value, so its own transfer and text functions do nothing; derived types supply them.
 * netSerialize passes down the tree only through itself, so values move only where
 * netSerializeProperty is called.
 */
#include "Property.h"

#include <utility>

#include "Packet.h"

JOV_IMPLEMENT_RUNTIME_CLASS(Property, JovBase::staticRuntimeClass(), nullptr)

Property::Property(JString name, std::uint32_t flags) : flags(flags), name(std::move(name)) {}

bool Property::isExcludedFrom(const Packet& packet) const {
    return ((flags & PROPERTY_NOT_NETWORK) && (packet.flags & PACKET_NETWORK)) ||
           ((flags & PROPERTY_NOT_LOCAL) && (packet.flags & PACKET_LOCAL));
}

void Property::netSerialize(Packet& packet) {
    if (isExcludedFrom(packet)) {
        return;
    }
    for (BasicLink* node = head; node != nullptr; node = node->next) {
        if (node->isLive()) {
            asProperty(node)->netSerialize(packet);
        }
    }
}

void Property::netSerializeProperty(Packet& /*packet*/) {}

JString Property::toString() { return JString(); }

void Property::fromString(const JString& /*text*/) {}

Property* Property::findMarked() {
    // Going from the tail makes the first hit the last in tree order; this property precedes its
    // members, so its own flag is tested after them.
    for (BasicLink* node = tail; node != nullptr; node = node->prev) {
        if (!node->isLive()) {
            continue;
        }
        if (Property* const found = asProperty(node)->findMarked()) {
            return found;
        }
    }
    return (flags & PROPERTY_MARKED) ? this : nullptr;
}

void Property::deleteFlagged(std::uint32_t mask) {
    BasicLink* node = head;
    while (node != nullptr) {
        // Taken before deleteMe, which may unlink the node.
        BasicLink* const following = node->next;
        if (!node->bDeletePending && (asProperty(node)->flags & mask) != 0) {
            node->deleteMe();
        }
        node = following;
    }
    // Only survivors are searched further down, since a deleted property takes its members with
    // it.
    for (node = head; node != nullptr; node = node->next) {
        if (!node->bDeletePending) {
            asProperty(node)->deleteFlagged(mask);
        }
    }
}
