#pragma once
// The root object of a replicated game, registered with id 1: it seeds the
// shared random generator and destroys replicated objects on every side.
// A game's root derives from it and fills in the player hooks.
#include <cstdint>

#include "JovBase.h"

class Node;

class RootObjectBase : public JovBase {
    JOV_DECLARE_RUNTIME_CLASS();

public:
    RootObjectBase() = default;
    RuntimeClass* getRuntimeClass() const override;
    // JovBase's properties, then the role's next object id (so a client that
    // reads the root takes over the server's counter). Without a role there
    // is no counter to carry.
    void addPropertiesTo(PropertyContainer* container) override;

    virtual void server_playerConnected(Node* /*node*/) {}
    virtual void server_playerDisconnected(Node* /*node*/) {}

    void rpcRandomSeed(std::uint32_t seed);
    void rpcDestroyObject(JovBase* o);

    // The bodies of the two calls.
    void randomSeed(std::uint32_t seed);
    // Unregisters o from the role, then deletes it; null does nothing.
    void destroyObject(JovBase* o);
};
