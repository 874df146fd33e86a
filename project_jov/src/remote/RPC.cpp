/*
 * Decides from a call's flags and the current role whether it must be sent and whether it runs
 * here. invokeLocal() overwrites the role's execution flags for the length of call(), so a call
 * made from inside another is not sent to a side that already runs the outer one.
 */
#include "RPC.h"

#include "ErrorManager.h"
#include "JovNetwork.h"
#include "NetRole.h"

JOV_IMPLEMENT_RUNTIME_CLASS(RPC, nullptr, (createRuntimeObject<RPC, RPC>))

RPC::RPC(int flags)
    : bExecutesOnServer((flags & 1) != 0), bExecutesOnClient((flags & 2) != 0), bCallableOnClient((flags & 4) != 0) {}

void RPC::netSerialize(Packet& /*packet*/) {}

void RPC::addPropertiesTo(PropertyContainer* /*container*/) {}

bool RPC::executeRemotely() {
    NetRole* const role = JovNetwork::getCurrentRole();
    if (role == nullptr) {
        return false;
    }
    // On a client, flags 3 are fatal while role->bExecutesOnServer is unset, but pass inside a
    // call that the server runs too.
    if (!bCallableOnClient && !role->bIsServer && bExecutesOnServer && !role->bExecutesOnServer) {
        JOV_FATAL(format("Can't call '%s' client-side.", getRuntimeClass()->name.c_str()));
    }
    if (role->bIsServer) {
        return bExecutesOnClient && !role->bExecutesOnClient;
    }
    return bCallableOnClient && bExecutesOnServer && !role->bExecutesOnServer;
}

void RPC::invokeRemote() {
    if (executeRemotely()) {
        JovNetwork::getCurrentRole()->sendRPC(this, nullptr);
    }
}

void RPC::invokeLocal() {
    NetRole* const role = JovNetwork::getCurrentRole();
    if (role == nullptr) {
        call();
        return;
    }
    if (!(role->bIsServer ? bExecutesOnServer : bExecutesOnClient)) {
        return;
    }
    // Kept in this call object, so nested calls each put back what they found.
    bSavedExecutesOnServer = role->bExecutesOnServer;
    bSavedExecutesOnClient = role->bExecutesOnClient;
    role->bExecutesOnServer = bExecutesOnServer != 0;
    role->bExecutesOnClient = bExecutesOnClient != 0;
    call();
    // The call may have deleted the role's objects, never the role.
    role->bExecutesOnServer = bSavedExecutesOnServer != 0;
    role->bExecutesOnClient = bSavedExecutesOnClient != 0;
}
