/*
 * Carries an object and a child as two references, checks them on receipt and then links them
 * through JovBase::add().
 */
#include "RPC_JovBase_add.h"

#include "JovBase.h"
#include "PropertyContainer.h"
#include "PropertyPointer.h"

JOV_IMPLEMENT_RUNTIME_CLASS_NUMBER(RPC_JovBase_add, 0x02468b57u, RPC::staticRuntimeClass(),
                                   (createRuntimeObject<RPC, RPC_JovBase_add>))

RPC_JovBase_add::RPC_JovBase_add(JovBase* object, JovBase* child) : RPC(3), object(object), child(child) {}

void RPC_JovBase_add::netSerialize(Packet& packet) {
    doTarget(packet, object);
    doTarget(packet, child);
    // A received child must be free to join the object's list.
    if (!packet.bWriting && packet.isValid() && !object->canAdopt(child)) {
        packet.markInvalid();
    }
}

void RPC_JovBase_add::addPropertiesTo(PropertyContainer* container) {
    container->addTail(new PropertyPointer("obj", 0, &child, JovBase::staticRuntimeClass()));
}

// Neither pointer is tested here, so both must be set before the call runs.
void RPC_JovBase_add::call() { object->add(child); }
