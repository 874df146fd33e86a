/*
 * Moves a double in one of two shorter wire forms, chosen by this property's flags; both sides
 * must build it with the same PROPERTY_HALF setting, or every later value is read from the wrong
 * place.
 */
#include "PropertyDouble.h"

#include <cstdio>
#include <utility>

#include "Packet.h"
#include "PropertyText.h"

JOV_IMPLEMENT_RUNTIME_CLASS(PropertyDouble, Property::staticRuntimeClass(), nullptr)

PropertyDouble::PropertyDouble(JString name, std::uint32_t flags, double* value)
    : Property(std::move(name), flags), value(value) {}

void PropertyDouble::netSerializeProperty(Packet& packet) {
    if (flags & PROPERTY_HALF) {
        packet.doHalfDouble(*value);
    } else {
        packet.doFloat(*value);
    }
}

// Nine decimals are kept, so 1e-10 becomes "0.0".
JString PropertyDouble::toString() { return formatDecimal(*value); }

void PropertyDouble::fromString(const JString& text) {
    double parsed = 0.0;
    if (std::sscanf(text.c_str(), "%lf", &parsed) == 1) {
        *value = parsed;
    }
}
