#pragma once
// Unregisters an object and deletes it on every side.
#include <cstdint>

#include "RPC.h"

class RootObjectBase;

class RPC_RootObjectBase_destroyObject : public RPC {
    JOV_DECLARE_RUNTIME_CLASS();

public:
    // Runs on the server and on every client; a client may not start it.
    explicit RPC_RootObjectBase_destroyObject(RootObjectBase* object = nullptr, JovBase* o = nullptr);

    RuntimeClass* getRuntimeClass() const override;
    void netSerialize(Packet& packet) override;
    void addPropertiesTo(PropertyContainer* container) override;
    void call() override;

    RootObjectBase* object;
    JovBase* o;
};
