/*
 * Moves a colour through a packet by doJColor, and through text as one hex number with alpha in
 * the top byte.
 */
#include "PropertyJColor.h"

#include <cstdio>
#include <utility>

#include "Packet.h"

JOV_IMPLEMENT_RUNTIME_CLASS(PropertyJColor, Property::staticRuntimeClass(), nullptr)

PropertyJColor::PropertyJColor(JString name, std::uint32_t flags, JColor* value)
    : Property(std::move(name), flags), value(value) {}

void PropertyJColor::netSerializeProperty(Packet& packet) { packet.doJColor(*value); }

JString PropertyJColor::toString() {
    JString text;
    formatInto(text, "%08x", static_cast<unsigned>(value->getARGB()));
    return text;
}

void PropertyJColor::fromString(const JString& text) {
    unsigned number = 0;
    if (std::sscanf(text.c_str(), "%x", &number) == 1) {
        // The text "80ff4020" gives blue 0x20, green 0x40, red 0xff and alpha 0x80. With only six
        // digits, as in "ff4020", alpha becomes 0.
        value->blue = static_cast<std::uint8_t>(number);
        value->green = static_cast<std::uint8_t>(number >> 8);
        value->red = static_cast<std::uint8_t>(number >> 16);
        value->alpha = static_cast<std::uint8_t>(number >> 24);
    }
}
