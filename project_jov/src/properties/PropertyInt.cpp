/*
 * Moves an int as a signed or unsigned varint, as PROPERTY_UNSIGNED selects; the two sides must
 * agree on that flag, as the wire does not carry it.
 */
#include "PropertyInt.h"

#include <cstdio>
#include <utility>

#include "ErrorManager.h"
#include "Packet.h"

JOV_IMPLEMENT_RUNTIME_CLASS(PropertyInt, Property::staticRuntimeClass(), nullptr)

PropertyInt::PropertyInt(JString name, std::uint32_t flags, std::int32_t* value)
    : Property(std::move(name), flags), value(value) {}

void PropertyInt::netSerializeProperty(Packet& packet) {
    if (!(flags & PROPERTY_UNSIGNED)) {
        packet.doSignedVarInt(*value);
        return;
    }
    if (packet.bWriting) {
        JOV_ASSERT(*value>=0);
    }
    // The varint works on a copy, so the received number can be checked before it reaches the
    // field.
    std::uint32_t wire = static_cast<std::uint32_t>(*value);
    packet.doVarInt(wire);
    if (!packet.bWriting) {
        // A received number beyond the int range is malformed.
        if (wire > 0x7FFFFFFFu) {
            packet.markInvalid();
            // The field gets 0 rather than a negative number: 0x80000000 would otherwise turn into
            // -2147483648.
            wire = 0;
        }
        *value = static_cast<std::int32_t>(wire);
    }
}

JString PropertyInt::toString() {
    JString text;
    formatInto(text, "%d", *value);
    return text;
}

void PropertyInt::fromString(const JString& text) {
    int parsed = 0;
    if (std::sscanf(text.c_str(), "%d", &parsed) == 1) {
        *value = parsed;
    }
}
