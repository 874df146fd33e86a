#pragma once
// A 32-bit float: 4 raw bytes on the wire, or a 2-byte half float with
// PROPERTY_HALF.
#include "Property.h"

class PropertyFloat : public Property {
    JOV_DECLARE_RUNTIME_CLASS();

public:
    PropertyFloat(JString name, std::uint32_t flags, float* value);
    RuntimeClass* getRuntimeClass() const override;

    void netSerializeProperty(Packet& packet) override;
    JString toString() override;
    void fromString(const JString& text) override;

    float* value;
};
