/*
 * Moves a 32-bit word through a packet and to and from hex text, working directly on the owner's
 * field.
 */
#include "PropertyDWORD.h"

#include <cstdio>
#include <utility>

#include "Packet.h"

JOV_IMPLEMENT_RUNTIME_CLASS(PropertyDWORD, Property::staticRuntimeClass(), nullptr)

PropertyDWORD::PropertyDWORD(JString name, std::uint32_t flags, std::uint32_t* value)
    : Property(std::move(name), flags), value(value) {}

void PropertyDWORD::netSerializeProperty(Packet& packet) {
    std::uint8_t bytes[4];
    // Lowest byte first on any host: 0x11223344 travels as 44 33 22 11. When reading, doBytes
    // replaces these bytes, with zeros if the data runs out, so the field becomes 0.
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<std::uint8_t>(*value >> (8 * i));
    packet.doBytes(bytes, 4);
    *value = static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
             static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

JString PropertyDWORD::toString() {
    JString text;
    formatInto(text, "%08x", static_cast<unsigned>(*value));
    return text;
}

void PropertyDWORD::fromString(const JString& text) {
    unsigned parsed = 0;
    if (std::sscanf(text.c_str(), "%x", &parsed) == 1) {
        *value = parsed;
    }
}
