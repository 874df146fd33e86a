#pragma once
// A pointer to an engine object. It travels as the target's object id, as its
// resource key with PROPERTY_RESOURCE, or (PROPERTY_RAW_POINTER in a local
// packet) as the address itself; as text it is the resource key, "NULL" or
// the address in hex.
#include <cstdint>

#include "Property.h"

class PropertyPointer : public Property {
    JOV_DECLARE_RUNTIME_CLASS();

public:
    PropertyPointer(JString name, std::uint32_t flags, JovBase** value, RuntimeClass* targetClass);
    RuntimeClass* getRuntimeClass() const override;

    void netSerializeProperty(Packet& packet) override;
    JString toString() override;
    // A registered resource key, or a hex number that is 0 or the address of
    // an object alive in the engine's registry; anything else changes nothing.
    void fromString(const JString& text) override;
    virtual void setPointer(JovBase* pointer);

    // The live engine object at that address; null for any other number.
    static JovBase* findLiveObject(std::uintptr_t address);

    JovBase** value;
    RuntimeClass* targetClass;
};
