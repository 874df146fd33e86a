#pragma once
// A colour: blue, green, red, alpha on the wire; the number
// alpha·2^24 + red·2^16 + green·2^8 + blue as "%08x" text.
#include "JColor.h"
#include "Property.h"

class PropertyJColor : public Property {
    JOV_DECLARE_RUNTIME_CLASS();

public:
    PropertyJColor(JString name, std::uint32_t flags, JColor* value);
    RuntimeClass* getRuntimeClass() const override;

    void netSerializeProperty(Packet& packet) override;
    JString toString() override;
    void fromString(const JString& text) override;

    JColor* value;
};
