/*
 * Carries one object reference in the packet and calls netPostReplicateGlobal() on it wherever the
 * call runs.
 */
#include "RPC_JovBase_callNetPostReplicateGlobal.h"

#include "JovBase.h"

JOV_IMPLEMENT_RUNTIME_CLASS_NUMBER(RPC_JovBase_callNetPostReplicateGlobal, 0x9a4605a1u, RPC::staticRuntimeClass(),
                                   (createRuntimeObject<RPC, RPC_JovBase_callNetPostReplicateGlobal>))

RPC_JovBase_callNetPostReplicateGlobal::RPC_JovBase_callNetPostReplicateGlobal(JovBase* object)
    : RPC(3), object(object) {}

void RPC_JovBase_callNetPostReplicateGlobal::netSerialize(Packet& packet) { doTarget(packet, object); }

// Uses object untested, so a call built with the default null must be filled by netSerialize()
// first.
void RPC_JovBase_callNetPostReplicateGlobal::call() { object->netPostReplicateGlobal(); }
