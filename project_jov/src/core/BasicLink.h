#pragma once
// An intrusive doubly linked list node that is at the same time the head of a
// list of its own: one structure gives the whole object tree. A list owns its
// nodes; no list operation allocates.
#include <cstdint>

#include "RuntimeClass.h"

class BasicLink {
    JOV_DECLARE_RUNTIME_CLASS();

public:
    BasicLink() = default;
    BasicLink(const BasicLink&) = delete;
    BasicLink& operator=(const BasicLink&) = delete;

    virtual RuntimeClass* getRuntimeClass() const;
    // Leaves the owner's list, then deletes its own nodes, last first.
    virtual ~BasicLink();
    virtual void deleteMe();

    // The node must be in no list.
    void addTail(BasicLink* node);
    void addHead(BasicLink* node);
    // After must be a member, or null on an empty list.
    void insertAfter(BasicLink* node, BasicLink* after);
    // The node must be a member. Its prev and next keep their old values.
    void remove(BasicLink* node);
    std::int32_t getCount() const;
    // The head for any n below 1; null past the end.
    BasicLink* getNth(std::int32_t n) const;
    // Deletes every node through its destructor (not deleteMe), last first.
    void deleteAll();

    // Neither delete-pending nor skipped: the nodes the engine's walks visit.
    bool isLive() const { return bDeletePending == 0 && bSkip == 0; }

    BasicLink* prev = nullptr;
    BasicLink* next = nullptr;
    BasicLink* head = nullptr;
    BasicLink* tail = nullptr;
    BasicLink* owner = nullptr;
    std::uint8_t bDeletePending = 0;
    std::uint8_t bSkip = 0;
};
