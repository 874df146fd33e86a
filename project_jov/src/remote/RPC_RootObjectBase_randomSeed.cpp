/*
 * Carries the root object and a 32-bit seed, and hands the seed to the root's randomSeed() so that
 * the sides running the call start from the same value.
 */
#include "RPC_RootObjectBase_randomSeed.h"

#include "PropertyContainer.h"
#include "PropertyDWORD.h"
#include "RootObjectBase.h"

JOV_IMPLEMENT_RUNTIME_CLASS_NUMBER(RPC_RootObjectBase_randomSeed, 0xcfad751bu, RPC::staticRuntimeClass(),
                                   (createRuntimeObject<RPC, RPC_RootObjectBase_randomSeed>))

RPC_RootObjectBase_randomSeed::RPC_RootObjectBase_randomSeed(RootObjectBase* object, std::uint32_t seed)
    : RPC(3), object(object), seed(seed) {}

void RPC_RootObjectBase_randomSeed::netSerialize(Packet& packet) {
    doTarget(packet, object);
    std::uint8_t bytes[4];
    // Lowest byte first, whatever the machine's byte order: 0x11223344 goes as 44 33 22 11. When
    // reading, these bytes are replaced by doBytes() and the seed is rebuilt from them.
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<std::uint8_t>(seed >> (8 * i));
    packet.doBytes(bytes, 4);
    seed = static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
           static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

void RPC_RootObjectBase_randomSeed::addPropertiesTo(PropertyContainer* container) {
    container->addTail(new PropertyDWORD("seed", 0, &seed));
}

void RPC_RootObjectBase_randomSeed::call() { object->randomSeed(seed); }
