/*
 * Pairs each replicated operation of the root with its local body: the rpc methods build a call
 * object on the stack and invoke it, and the call comes back to randomSeed() or destroyObject() on
 * the sides that run it. Both bodies work on the current role, and without one seeding does
 * nothing while destroying still deletes.
 */
#include "RootObjectBase.h"

#include "JovNetwork.h"
#include "NetRole.h"
#include "PropertyContainer.h"
#include "PropertyInt.h"
#include "RPC_RootObjectBase_destroyObject.h"
#include "RPC_RootObjectBase_randomSeed.h"

JOV_IMPLEMENT_RUNTIME_CLASS_NUMBER(RootObjectBase, 0x04790976u, JovBase::staticRuntimeClass(),
                                   (createRuntimeObject<BasicLink, RootObjectBase>))

void RootObjectBase::addPropertiesTo(PropertyContainer* container) {
    JovBase::addPropertiesTo(container);
    if (NetRole* const role = JovNetwork::getCurrentRole()) {
        container->addTail(new PropertyInt("THEROLE->nextObjectUID", PROPERTY_UNSIGNED, &role->nextObjectUID));
    }
}

void RootObjectBase::rpcRandomSeed(std::uint32_t seed) { RPC_RootObjectBase_randomSeed(this, seed).invoke(); }

void RootObjectBase::rpcDestroyObject(JovBase* o) { RPC_RootObjectBase_destroyObject(this, o).invoke(); }

void RootObjectBase::randomSeed(std::uint32_t seed) {
    if (NetRole* const role = JovNetwork::getCurrentRole()) {
        role->random.seed(seed);
    }
}

void RootObjectBase::destroyObject(JovBase* o) {
    if (o == nullptr) {
        return;
    }
    NetRole* const role = JovNetwork::getCurrentRole();
    if (role != nullptr) {
        // Unregistered first, while o is still a live object.
        role->unregisterObject(o);
        // The root may be destroyed too; the role must not keep it.
        if (role->root == o) {
            role->root = nullptr;
        }
    }
    // o may be this very object, so no member may be touched after the delete.
    delete o;
}
