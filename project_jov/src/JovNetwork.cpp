/*
 * Logs the network subsystem's start and end, and looks up the current role through theJov, so
 * callers need no network object of their own.
 */
#include "JovNetwork.h"

#include "Jov.h"
#include "Logger.h"

JOV_IMPLEMENT_RUNTIME_CLASS(JovNetwork, nullptr, nullptr)

JovNetwork::JovNetwork() {
    JOV_LOG("JovNetwork", "%s", "Starting...");
    JOV_LOG("JovNetwork", "%s", "Done.");
}

JovNetwork::~JovNetwork() {
    JOV_LOG("~JovNetwork", "%s", "Cleaning up...");
    JOV_LOG("~JovNetwork", "%s", "Done.");
}

NetRole* JovNetwork::getCurrentRole() {
    if (theJov == nullptr || theJov->network == nullptr) {
        return nullptr;
    }
    return theJov->network->THEROLE;
}
