#pragma once
// A signed 32-bit integer: a signed varint on the wire, or with
// PROPERTY_UNSIGNED an unsigned one (the value must not be negative).
#include <cstdint>

#include "Property.h"

class PropertyInt : public Property {
    JOV_DECLARE_RUNTIME_CLASS();

public:
    PropertyInt(JString name, std::uint32_t flags, std::int32_t* value);
    RuntimeClass* getRuntimeClass() const override;

    void netSerializeProperty(Packet& packet) override;
    JString toString() override;
    void fromString(const JString& text) override;

    std::int32_t* value;
};
