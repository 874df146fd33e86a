/*
 * Carries a target and a state, and writes the state straight into the object's field instead of
 * going through JovBase::setState().
 */
#include "RPC_JovBase_setStateRaw.h"

#include "JovBase.h"
#include "PropertyContainer.h"
#include "PropertyInt.h"

JOV_IMPLEMENT_RUNTIME_CLASS_NUMBER(RPC_JovBase_setStateRaw, 0x21ae2a05u, RPC::staticRuntimeClass(),
                                   (createRuntimeObject<RPC, RPC_JovBase_setStateRaw>))

RPC_JovBase_setStateRaw::RPC_JovBase_setStateRaw(JovBase* object, std::uint32_t state)
    : RPC(3), object(object), state(state) {}

void RPC_JovBase_setStateRaw::netSerialize(Packet& packet) {
    doTarget(packet, object);
    // Same signed form as a 32-bit pattern: 5 stays 5, while 0xFFFFFFFE travels as -2 and regains
    // its value in the cast below.
    std::int32_t wireState = static_cast<std::int32_t>(state);
    packet.doSignedVarInt(wireState);
    state = static_cast<std::uint32_t>(wireState);
}

void RPC_JovBase_setStateRaw::addPropertiesTo(PropertyContainer* container) {
    container->addTail(new PropertyInt("_state", 0, reinterpret_cast<std::int32_t*>(&state)));
}

void RPC_JovBase_setStateRaw::call() { object->state = state; }
