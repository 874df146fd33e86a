#pragma once
// Appends a child to the object on every side.
#include <cstdint>

#include "RPC.h"

class JovBase;

class RPC_JovBase_add : public RPC {
    JOV_DECLARE_RUNTIME_CLASS();

public:
    // Runs on the server and on every client; a client may not start it.
    explicit RPC_JovBase_add(JovBase* object = nullptr, JovBase* child = nullptr);

    RuntimeClass* getRuntimeClass() const override;
    void netSerialize(Packet& packet) override;
    void addPropertiesTo(PropertyContainer* container) override;
    void call() override;

    JovBase* object;
    JovBase* child;
};
