#pragma once
// The replicated state change (JovBase::setState) on every side.
#include <cstdint>

#include "RPC.h"

class JovBase;

class RPC_JovBase_setState : public RPC {
    JOV_DECLARE_RUNTIME_CLASS();

public:
    // Runs on the server and on every client; a client may not start it.
    explicit RPC_JovBase_setState(JovBase* object = nullptr, std::uint32_t state = 0, double delay = 0.0);

    RuntimeClass* getRuntimeClass() const override;
    void netSerialize(Packet& packet) override;
    void addPropertiesTo(PropertyContainer* container) override;
    void call() override;

    JovBase* object;
    std::uint32_t state;
    double delay;
};
