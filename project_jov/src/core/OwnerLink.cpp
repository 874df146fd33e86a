/*
 * Clears the node's own pointers on destruction, leaving its neighbours untouched.
 */
#include "OwnerLink.h"

OwnerLink::~OwnerLink() {
    head = nullptr;
    tail = nullptr;
    owner = nullptr;
}
