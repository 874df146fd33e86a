/*
 * Moves a float through a packet as it is or in half form, and through text by way of a double.
 */
#include "PropertyFloat.h"

#include <cstdio>
#include <utility>

#include "Packet.h"
#include "PropertyText.h"

JOV_IMPLEMENT_RUNTIME_CLASS(PropertyFloat, Property::staticRuntimeClass(), nullptr)

PropertyFloat::PropertyFloat(JString name, std::uint32_t flags, float* value)
    : Property(std::move(name), flags), value(value) {}

void PropertyFloat::netSerializeProperty(Packet& packet) {
    if (flags & PROPERTY_HALF) {
        packet.doHalfFloat(*value);
    } else {
        // Raw bytes in memory order, so both sides must store a float alike.
        packet.doBytes(value, 4);
    }
}

// Widening is exact and shows the rounding: 0.1f gives "0.100000001".
JString PropertyFloat::toString() { return formatDecimal(static_cast<double>(*value)); }

void PropertyFloat::fromString(const JString& text) {
    float parsed = 0.0f;
    if (std::sscanf(text.c_str(), "%f", &parsed) == 1) {
        *value = parsed;
    }
}
