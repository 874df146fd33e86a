/*
 * Carries a target, a state and a delay in that order and passes them to JovBase::setState() where
 * the call runs.
 */
#include "RPC_JovBase_setState.h"

#include "JovBase.h"
#include "PropertyContainer.h"
#include "PropertyDouble.h"
#include "PropertyInt.h"

JOV_IMPLEMENT_RUNTIME_CLASS_NUMBER(RPC_JovBase_setState, 0x7b13321bu, RPC::staticRuntimeClass(),
                                   (createRuntimeObject<RPC, RPC_JovBase_setState>))

RPC_JovBase_setState::RPC_JovBase_setState(JovBase* object, std::uint32_t state, double delay)
    : RPC(3), object(object), state(state), delay(delay) {}

void RPC_JovBase_setState::netSerialize(Packet& packet) {
    doTarget(packet, object);
    // The state travels as a signed number with the same 32 bits: 0xFFFFFFFF goes out as -1 and is
    // cast back to 0xFFFFFFFF on reading.
    std::int32_t wireState = static_cast<std::int32_t>(state);
    packet.doSignedVarInt(wireState);
    state = static_cast<std::uint32_t>(wireState);
    packet.doHalfDouble(delay);
}

void RPC_JovBase_setState::addPropertiesTo(PropertyContainer* container) {
    // The property works on the unsigned field's own bits.
    container->addTail(new PropertyInt("_stateGoto", 0, reinterpret_cast<std::int32_t*>(&state)));
    container->addTail(new PropertyDouble("_stateLeft", PROPERTY_HALF, &delay));
}

void RPC_JovBase_setState::call() { object->setState(state, delay); }
