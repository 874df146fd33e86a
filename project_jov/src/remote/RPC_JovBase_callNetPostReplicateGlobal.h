#pragma once
// Runs the object's netPostReplicateGlobal on every side.
#include <cstdint>

#include "RPC.h"

class JovBase;

class RPC_JovBase_callNetPostReplicateGlobal : public RPC {
    JOV_DECLARE_RUNTIME_CLASS();

public:
    // Runs on the server and on every client; a client may not start it.
    explicit RPC_JovBase_callNetPostReplicateGlobal(JovBase* object = nullptr);

    RuntimeClass* getRuntimeClass() const override;
    void netSerialize(Packet& packet) override;
    void call() override;

    JovBase* object;
};
