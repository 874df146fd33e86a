/*
 * Moves a pointer to an engine object as an address, a resource key or an object id, and to and
 * from text. An address that comes in from a packet or a text is looked up in the engine's object
 * registry before it is stored. Both netSerializeProperty and fromString store through setPointer,
 * so a derived class can act on a new target there.
 */
#include "PropertyPointer.h"

#include <cinttypes>
#include <cstdio>
#include <utility>

#include "Jov.h"
#include "Packet.h"
#include "ResourceManager.h"

JOV_IMPLEMENT_RUNTIME_CLASS(PropertyPointer, Property::staticRuntimeClass(), nullptr)

PropertyPointer::PropertyPointer(JString name, std::uint32_t flags, JovBase** value, RuntimeClass* targetClass)
    : Property(std::move(name), flags), value(value), targetClass(targetClass) {}

JovBase* PropertyPointer::findLiveObject(std::uintptr_t address) {
    // The number is only compared, never followed, so any value may be passed in. The cost grows
    // with the number of registered objects.
    for (BasicLink* node = theJov->objectRegistry.head; node != nullptr; node = node->next) {
        JovBase* const object = static_cast<OwnerLink*>(node)->object;
        if (reinterpret_cast<std::uintptr_t>(object) == address) {
            return object;
        }
    }
    return nullptr;
}

void PropertyPointer::netSerializeProperty(Packet& packet) {
    if ((packet.flags & PACKET_LOCAL) && (flags & PROPERTY_RAW_POINTER)) {
        // Takes as many bytes as a pointer has on this host, so writer and reader need the same
        // pointer size.
        std::uintptr_t address = reinterpret_cast<std::uintptr_t>(*value);
        packet.doBytes(&address, sizeof address);
        if (!packet.bWriting) {
            // An address read from outside must name a live object.
            *value = findLiveObject(address);
            // Address 0 is a proper null; any other number without a live object also reads as
            // null but makes the packet invalid.
            if (*value == nullptr && address != 0) {
                packet.markInvalid();
            }
        }
    } else if (flags & PROPERTY_RESOURCE) {
        packet.doResourcePointer2(*value);
    } else {
        packet.doPointer2(*value);
    }
    // An object of another class would be used as what it is not.
    if (!packet.bWriting && *value != nullptr && targetClass != nullptr &&
        !(*value)->getRuntimeClass()->isKindOf(targetClass)) {
        *value = nullptr;
        packet.markInvalid();
    }
    // Runs when writing too, with the pointer unchanged, so an override must put up with being
    // given the current target again.
    setPointer(*value);
}

JString PropertyPointer::toString() {
    ResourceManager* const resources = theJov->resourceManager;
    if (resources != nullptr && *value != nullptr) {
        // An object without a key falls through to its address.
        JString key = resources->findName(*value);
        if (!key.empty()) {
            return key;
        }
    }
    if (*value == nullptr) {
        return JString("NULL");
    }
    JString text;
    formatInto(text, "%08" PRIxPTR, reinterpret_cast<std::uintptr_t>(*value));
    return text;
}

void PropertyPointer::fromString(const JString& text) {
    ResourceManager* const resources = theJov->resourceManager;
    if (resources != nullptr) {
        // Keys are tried before numbers, so a resource named "beef" wins over the address 0xbeef.
        if (JovBase* const resource = resources->find(text, false)) {
            setPointer(resource);
            return;
        }
    }
    std::uintptr_t address = 0;
    if (std::sscanf(text.c_str(), "%" SCNxPTR, &address) != 1) {
        return;
    }
    // A text of "0" clears the pointer, while an address no live object has leaves it as it was.
    if (address == 0) {
        setPointer(nullptr);
    } else if (JovBase* const object = findLiveObject(address)) {
        setPointer(object);
    }
}

void PropertyPointer::setPointer(JovBase* pointer) { *value = pointer; }
