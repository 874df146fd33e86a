/*
 * Carries one object reference in the packet and calls netPostReplicate() on it wherever the call
 * runs.
 */
#include "RPC_JovBase_callNetPostReplicate.h"

#include "JovBase.h"

JOV_IMPLEMENT_RUNTIME_CLASS_NUMBER(RPC_JovBase_callNetPostReplicate, 0x67719ab0u, RPC::staticRuntimeClass(),
                                   (createRuntimeObject<RPC, RPC_JovBase_callNetPostReplicate>))

RPC_JovBase_callNetPostReplicate::RPC_JovBase_callNetPostReplicate(JovBase* object) : RPC(3), object(object) {}

void RPC_JovBase_callNetPostReplicate::netSerialize(Packet& packet) { doTarget(packet, object); }

// Uses object untested: the default constructor's null must have been replaced by netSerialize().
void RPC_JovBase_callNetPostReplicate::call() { object->netPostReplicate(); }
