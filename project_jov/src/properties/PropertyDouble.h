#pragma once
// A 64-bit float that travels as a 4-byte single, or as a 2-byte half float
// with PROPERTY_HALF. Writing leaves the owner's field at its single-precision
// rounding, the value a reader of the single form receives.
#include "Property.h"

class PropertyDouble : public Property {
    JOV_DECLARE_RUNTIME_CLASS();

public:
    PropertyDouble(JString name, std::uint32_t flags, double* value);
    RuntimeClass* getRuntimeClass() const override;

    void netSerializeProperty(Packet& packet) override;
    JString toString() override;
    void fromString(const JString& text) override;

    double* value;
};
