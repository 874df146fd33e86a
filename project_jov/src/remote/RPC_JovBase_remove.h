#pragma once
// Takes a child out of the object's list on every side.
#include <cstdint>

#include "RPC.h"

class JovBase;

class RPC_JovBase_remove : public RPC {
    JOV_DECLARE_RUNTIME_CLASS();

public:
    // Runs on the server and on every client; a client may not start it.
    explicit RPC_JovBase_remove(JovBase* object = nullptr, JovBase* child = nullptr);

    RuntimeClass* getRuntimeClass() const override;
    void netSerialize(Packet& packet) override;
    void addPropertiesTo(PropertyContainer* container) override;
    void call() override;

    JovBase* object;
    JovBase* child;
};
