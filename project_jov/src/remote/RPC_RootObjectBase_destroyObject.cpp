/*
 * Carries the root object and the object to destroy, and lets the root's destroyObject() do the
 * work on the side that runs it.
 */
#include "RPC_RootObjectBase_destroyObject.h"

#include "PropertyContainer.h"
#include "PropertyPointer.h"
#include "RootObjectBase.h"

JOV_IMPLEMENT_RUNTIME_CLASS_NUMBER(RPC_RootObjectBase_destroyObject, 0x4472ef3au, RPC::staticRuntimeClass(),
                                   (createRuntimeObject<RPC, RPC_RootObjectBase_destroyObject>))

RPC_RootObjectBase_destroyObject::RPC_RootObjectBase_destroyObject(RootObjectBase* object, JovBase* o)
    : RPC(3), object(object), o(o) {}

void RPC_RootObjectBase_destroyObject::netSerialize(Packet& packet) {
    doTarget(packet, object);
    // Read without doTarget(), so a null o does not mark the packet invalid here; destroyObject()
    // accepts null.
    packet.doPointer2(o);
}

void RPC_RootObjectBase_destroyObject::addPropertiesTo(PropertyContainer* container) {
    container->addTail(new PropertyPointer("o", 0, &o, JovBase::staticRuntimeClass()));
}

void RPC_RootObjectBase_destroyObject::call() { object->destroyObject(o); }
