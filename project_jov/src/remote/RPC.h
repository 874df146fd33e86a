#pragma once
// A remote call: an operation on an engine object that the replication role
// replays on the other machines. Three flags say where it runs and who may
// start it; the role's two execution flags say where the running code is.
// Without a role nothing is replicated and every call simply runs here.
#include <cstdint>

#include "Packet.h"
#include "RuntimeClass.h"

class PropertyContainer;

class RPC {
    JOV_DECLARE_RUNTIME_CLASS();

public:
    // Bit 0: runs on the server; bit 1: runs on the clients; bit 2: a client
    // may start it (it is then sent to the server).
    explicit RPC(int flags = 0);
    // Received calls are deleted through this base.
    virtual ~RPC() = default;

    virtual RuntimeClass* getRuntimeClass() const;
    // The target and arguments, in the packet's direction.
    virtual void netSerialize(Packet& packet);
    virtual void addPropertiesTo(PropertyContainer* container);
    virtual void call() {}

    // Whether this side must send the call; a client starting a call that it
    // may not start is fatal.
    bool executeRemotely();
    // Hands the call to the role's sender when it must travel.
    void invokeRemote();
    // Runs call() when this side executes it, under the call's own flags.
    void invokeLocal();
    // How every call is made: sent where it must travel, then run here.
    void invoke() {
        invokeRemote();
        invokeLocal();
    }

    std::uint8_t bExecutesOnServer;
    std::uint8_t bExecutesOnClient;
    std::uint8_t bCallableOnClient;
    std::uint8_t bSavedExecutesOnServer = 0;
    std::uint8_t bSavedExecutesOnClient = 0;

protected:
    // An object reference that a received call needs: reading an object that
    // is missing or not a T makes the packet invalid.
    template <class T>
    static void doTarget(Packet& packet, T*& target) {
        JovBase* object = target;
        packet.doPointer2(object);
        if (!packet.bWriting) {
            target = dynamic_cast<T*>(object);
            if (target == nullptr) {
                packet.markInvalid();
            }
        }
    }
};
