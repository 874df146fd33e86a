#pragma once
// An unsigned 32-bit word: 4 bytes on the wire, "%08x" as text.
#include <cstdint>

#include "Property.h"

class PropertyDWORD : public Property {
    JOV_DECLARE_RUNTIME_CLASS();

public:
    PropertyDWORD(JString name, std::uint32_t flags, std::uint32_t* value);
    RuntimeClass* getRuntimeClass() const override;

    void netSerializeProperty(Packet& packet) override;
    JString toString() override;
    void fromString(const JString& text) override;

    std::uint32_t* value;
};
