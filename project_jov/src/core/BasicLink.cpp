/*
 * Links nodes into lists that own them, while each node can head a list of its own. Inserting a
 * node records its owner, and the destructor uses that to unlink the node before deleting its
 * children, so a whole subtree goes with its root.
 */
#include "BasicLink.h"

JOV_IMPLEMENT_RUNTIME_CLASS(BasicLink, nullptr, (createRuntimeObject<BasicLink, BasicLink>))

BasicLink::~BasicLink() {
    // Without this step the owner's list would keep a pointer to a destroyed node.
    if (owner != nullptr) {
        owner->remove(this);
    }
    deleteAll();
}

void BasicLink::deleteMe() { delete this; }

void BasicLink::addTail(BasicLink* node) {
    if (tail == nullptr) {
        node->prev = nullptr;
        node->next = nullptr;
        head = node;
        tail = node;
    } else {
        node->next = tail->next;
        node->prev = tail;
        tail->next = node;
        tail = node;
    }
    node->owner = this;
}

void BasicLink::addHead(BasicLink* node) {
    node->prev = nullptr;
    node->next = head;
    if (head != nullptr) {
        head->prev = node;
    } else {
        tail = node;
    }
    head = node;
    node->owner = this;
}

void BasicLink::insertAfter(BasicLink* node, BasicLink* after) {
    // On an empty list a null after equals the null tail and goes to addTail. Past this test after
    // has a successor, so after->next can be dereferenced.
    if (after == tail) {
        addTail(node);
        return;
    }
    node->next = after->next;
    after->next->prev = node;
    after->next = node;
    node->prev = after;
    node->owner = this;
}

void BasicLink::remove(BasicLink* node) {
    // Equal ends mean the node is the only member. In a list A, B, C, removing C moves tail to B,
    // and the relinking below sets B's next to null.
    if (head == tail) {
        head = nullptr;
        tail = nullptr;
    } else {
        if (node == head) {
            head = node->next;
        }
        if (node == tail) {
            tail = node->prev;
        }
    }
    if (node->prev != nullptr) {
        node->prev->next = node->next;
    }
    if (node->next != nullptr) {
        node->next->prev = node->prev;
    }
    node->owner = nullptr;
}

std::int32_t BasicLink::getCount() const {
    std::int32_t count = 0;
    for (const BasicLink* node = head; node != nullptr; node = node->next) {
        ++count;
    }
    return count;
}

BasicLink* BasicLink::getNth(std::int32_t n) const {
    BasicLink* node = head;
    for (std::int32_t i = 0; i < n && node != nullptr; ++i) {
        node = node->next;
    }
    return node;
}

void BasicLink::deleteAll() {
    while (tail != nullptr) {
        BasicLink* node = tail;
        // Removing first clears the node's owner, so its destructor does not unlink it again, and
        // moves tail to the next node to delete.
        remove(node);
        delete node;
    }
}
