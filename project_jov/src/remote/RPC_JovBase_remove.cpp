/*
 * Carries an object and a child as two references, checks on receipt that they belong together and
 * then separates them through JovBase::remove().
 */
#include "RPC_JovBase_remove.h"

#include "JovBase.h"
#include "PropertyContainer.h"
#include "PropertyPointer.h"

JOV_IMPLEMENT_RUNTIME_CLASS_NUMBER(RPC_JovBase_remove, 0x98af025cu, RPC::staticRuntimeClass(),
                                   (createRuntimeObject<RPC, RPC_JovBase_remove>))

RPC_JovBase_remove::RPC_JovBase_remove(JovBase* object, JovBase* child) : RPC(3), object(object), child(child) {}

void RPC_JovBase_remove::netSerialize(Packet& packet) {
    doTarget(packet, object);
    doTarget(packet, child);
    // A received child must have this very object as its owner. The isValid() test guards
    // child->owner, since a failed doTarget() leaves null.
    if (!packet.bWriting && packet.isValid() && child->owner != object) {
        packet.markInvalid();
    }
}

void RPC_JovBase_remove::addPropertiesTo(PropertyContainer* container) {
    container->addTail(new PropertyPointer("obj", 0, &child, JovBase::staticRuntimeClass()));
}

void RPC_JovBase_remove::call() { object->remove(child); }
