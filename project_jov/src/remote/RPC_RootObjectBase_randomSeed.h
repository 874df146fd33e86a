#pragma once
// Seeds the role's shared random generator on every side.
#include <cstdint>

#include "RPC.h"

class RootObjectBase;

class RPC_RootObjectBase_randomSeed : public RPC {
    JOV_DECLARE_RUNTIME_CLASS();

public:
    // Runs on the server and on every client; a client may not start it.
    explicit RPC_RootObjectBase_randomSeed(RootObjectBase* object = nullptr, std::uint32_t seed = 0);

    RuntimeClass* getRuntimeClass() const override;
    void netSerialize(Packet& packet) override;
    void addPropertiesTo(PropertyContainer* container) override;
    void call() override;

    RootObjectBase* object;
    std::uint32_t seed;
};
