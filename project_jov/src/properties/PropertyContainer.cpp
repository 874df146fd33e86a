/*
 * Moves a group's values by calling netSerializeProperty on its members from head to tail. That
 * order is the only thing that tells values apart on the wire, so both sides need the same live
 * members in the same order.
 */
#include "PropertyContainer.h"

#include <utility>

#include "Packet.h"

JOV_IMPLEMENT_RUNTIME_CLASS(PropertyContainer, Property::staticRuntimeClass(), nullptr)

PropertyContainer::PropertyContainer(JString name, std::uint32_t flags) : Property(std::move(name), flags) {}

void PropertyContainer::netSerializeProperty(Packet& packet) {
    for (BasicLink* node = head; node != nullptr; node = node->next) {
        // Once received data has gone wrong, nothing more of it is read.
        if (!packet.isValid()) {
            return;
        }
        if (!node->isLive()) {
            continue;
        }
        Property* const member = asProperty(node);
        const std::uint32_t f = member->flags;
        // The packet's kind is not looked at here: a member with PROPERTY_NOT_NETWORK is left out
        // of a local packet too.
        if ((f & (PROPERTY_NOT_NETWORK | PROPERTY_NOT_LOCAL)) || ((f & PROPERTY_ONLY_WRITING) && !packet.bWriting) ||
            ((f & PROPERTY_ONLY_READING) && packet.bWriting)) {
            continue;
        }
        member->netSerializeProperty(packet);
    }
}

JString PropertyContainer::toString() { return head != nullptr ? JString("...") : JString("(empty)"); }
