#pragma once
// Weak references between engine objects. A reference sits in its target's
// list of referrers; when the target is destroyed every reference to it
// becomes null and its holder receives EVENT_REFERENCE_CLEARED, so no
// reference ever dangles.
#include "BasicLink.h"

class JovBase;
class Packet;

class ReferenceBase : public BasicLink {
public:
    // References are normally members of their holder.
    explicit ReferenceBase(JovBase* holder) : holder(holder) {}
    // Clears the reference, telling the holder when it pointed at something.
    ~ReferenceBase() override;

    // Moves the reference to the end of the new target's referrer list (null
    // allowed). Clearing a reference that had a target sends the holder
    // EVENT_REFERENCE_CLEARED with param1 this reference.
    void set(JovBase* newTarget);
    // The target as an object reference; reading goes through set, so the
    // referrer lists stay right.
    void netSerialize(Packet& packet);

    JovBase* target = nullptr;
    JovBase* holder;
};

template <class T>
class Reference : public ReferenceBase {
public:
    explicit Reference(JovBase* holder) : ReferenceBase(holder) {}

    T* get() const { return static_cast<T*>(target); }
    T* operator->() const { return get(); }
    explicit operator bool() const { return target != nullptr; }
};

// The referrer list every JovBase owns: its nodes are the references whose
// target is that object.
class ReferrerList : public BasicLink {
public:
    ReferrerList() = default;
    // Clears every reference still in the list, telling each holder.
    ~ReferrerList() override;
};
