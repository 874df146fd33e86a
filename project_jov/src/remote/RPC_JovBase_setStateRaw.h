#pragma once
// Sets the object's state field alone on every side: no timer reset, no onStateChange.
#include <cstdint>

#include "RPC.h"

class JovBase;

class RPC_JovBase_setStateRaw : public RPC {
    JOV_DECLARE_RUNTIME_CLASS();

public:
    // Runs on the server and on every client; a client may not start it.
    explicit RPC_JovBase_setStateRaw(JovBase* object = nullptr, std::uint32_t state = 0);

    RuntimeClass* getRuntimeClass() const override;
    void netSerialize(Packet& packet) override;
    void addPropertiesTo(PropertyContainer* container) override;
    void call() override;

    JovBase* object;
    std::uint32_t state;
};
