#pragma once
// A named, typed handle on one field of an engine object. An object describes
// its state as a tree of properties (addPropertiesTo); the tree moves the
// fields through a Packet in a fixed order and form, and turns each one into
// a short text and back. A property never owns its field.
#include <cstdint>

#include "JString.h"
#include "JovBase.h"

class Packet;

enum PropertyFlags : std::uint32_t {
    PROPERTY_NOT_NETWORK = 0x1,
    PROPERTY_NOT_LOCAL = 0x2,
    PROPERTY_HALF = 0x4,
    PROPERTY_MARKED = 0x10,
    PROPERTY_RESOURCE = 0x20,
    PROPERTY_UNSIGNED = 0x40,
    PROPERTY_RAW_POINTER = 0x100,
    PROPERTY_ONLY_WRITING = 0x200,
    PROPERTY_ONLY_READING = 0x400,
};

class Property : public JovBase {
    JOV_DECLARE_RUNTIME_CLASS();

public:
    Property(JString name, std::uint32_t flags);
    RuntimeClass* getRuntimeClass() const override;

    // Moves no value: passes the packet on to the members, unless this
    // property is excluded from the packet's kind.
    void netSerialize(Packet& packet) override;
    // Moves the value in the packet's direction.
    virtual void netSerializeProperty(Packet& packet);
    virtual JString toString();
    // Leaves the value unchanged when the text does not parse.
    virtual void fromString(const JString& text);

    // The last property in tree order, this one and the live ones below it,
    // that has PROPERTY_MARKED; null when none has.
    Property* findMarked();
    // Deletes every property below this one whose flags share a bit with
    // mask, with its members; this property stays.
    void deleteFlagged(std::uint32_t mask);

    // True when the flags keep the property out of this kind of packet.
    bool isExcludedFrom(const Packet& packet) const;

    const std::uint32_t flags;
    const JString name;
};

// The members of a property are properties.
inline Property* asProperty(BasicLink* node) { return static_cast<Property*>(static_cast<JovBase*>(node)); }
