#pragma once
// The engine's network subsystem object. Here it holds what the engine core
// reaches of the network: the current replication role, THEROLE, which is
// null whenever no replicated game runs (then every object stays local).
#include <cstdint>

#include "RuntimeClass.h"

class NetRole;

class JovNetwork {
    JOV_DECLARE_RUNTIME_CLASS();

public:
    JovNetwork();
    JovNetwork(const JovNetwork&) = delete;
    JovNetwork& operator=(const JovNetwork&) = delete;

    virtual RuntimeClass* getRuntimeClass() const;
    virtual ~JovNetwork();

    // The role of the engine's network object; null without an engine, a
    // network object or a role.
    static NetRole* getCurrentRole();

    // Every connection bound to 127.0.0.1 becomes an in-memory link.
    bool bEmulateLocalhost = true;
    NetRole* THEROLE = nullptr;
    std::uint16_t nextEmulatedPort = 1;
};
