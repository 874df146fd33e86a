#pragma once
// A named group of properties: its members, in order, are its children.
// Nothing on the wire marks a member, so a reader builds the same tree.
#include "Property.h"

class PropertyContainer : public Property {
    JOV_DECLARE_RUNTIME_CLASS();

public:
    PropertyContainer(JString name, std::uint32_t flags);
    RuntimeClass* getRuntimeClass() const override;

    // Each live member in order, except those whose flags keep them out of
    // every packet or out of this direction.
    void netSerializeProperty(Packet& packet) override;
    // "..." when it has members (live or not), else "(empty)".
    JString toString() override;
};
