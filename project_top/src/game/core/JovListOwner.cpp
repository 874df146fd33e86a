/*
 * Walks the children from the head, deleting pending nodes and leaving skipped ones in place
 * unprocessed.
 */
#include "JovListOwner.h"

JovListOwner::JovListOwner() = default;

JovListOwner::~JovListOwner() = default;

void JovListOwner::process() {
    BasicLink* node = head;
    while (node != nullptr) {
        BasicLink* const next = node->next;
        if (node->bDeletePending) {
            node->deleteMe();
        } else if (!node->bSkip) {
            // The cast is unchecked, so a child of another type would be undefined behaviour.
            auto* object = static_cast<QroBase*>(node);
            object->process();
            if (object->bDeletePending) object->deleteMe();
        }
        node = next;
    }
}
