/*
 * Carries one object reference in the packet and runs JovBase::clear() on it, with object needing
 * to be set by then.
 */
#include "RPC_JovBase_clear.h"

#include "JovBase.h"

JOV_IMPLEMENT_RUNTIME_CLASS_NUMBER(RPC_JovBase_clear, 0xae3f6255u, RPC::staticRuntimeClass(),
                                   (createRuntimeObject<RPC, RPC_JovBase_clear>))

RPC_JovBase_clear::RPC_JovBase_clear(JovBase* object) : RPC(3), object(object) {}

void RPC_JovBase_clear::netSerialize(Packet& packet) { doTarget(packet, object); }

void RPC_JovBase_clear::call() { object->clear(); }
