#pragma once
// The base of the engine's scene and game objects: a node of the object tree
// (it owns its children) with a timed state machine, an entry in the engine's
// registry of live objects, GUI event hooks and the list of weak references
// that point at it.
#include <cstdint>

#include "BasicLink.h"
#include "ObjectEvent.h"
#include "OwnerLink.h"
#include "Reference.h"
#include "StateBase.h"

class Packet;
class PropertyContainer;

class Context;

class JovBase : public BasicLink, public StateBase {
    JOV_DECLARE_RUNTIME_CLASS();

public:
    // Needs the engine: the object joins theJov's registry of live objects.
    JovBase();
    RuntimeClass* getRuntimeClass() const override;
    // Deletes the children (last first), leaves the registry, clears every
    // weak reference to this object, then leaves the parent's list. Deleting
    // a replicated object any other way than deleteMe while a network role
    // runs is fatal.
    ~JovBase() override;
    // A replicated object, while a network role runs, is destroyed on every
    // side through the role's root object; any other object at once.
    void deleteMe() override;

    // The state tick, then the children walk. The walk reads each node's
    // successor before handling it, so a child may mark itself for deletion
    // during its tick, but must not unlink its next sibling.
    void tick(double t, double dt) override;
    virtual void render();
    // The topmost live object under the mouse, children before their parent;
    // skip passes over that many hits first.
    virtual JovBase* findObjectUnderMouse(int& skip);
    virtual bool isMouseInside();
    virtual bool preprocessEvent(ObjectEvent& event);
    virtual bool postprocessEvent(ObjectEvent& event);
    virtual bool onPreEvent(ObjectEvent& event);
    virtual bool onEvent(ObjectEvent& event);
    virtual bool onPostEvent(ObjectEvent& event);
    virtual void onJOVmodeChange(std::int32_t oldMode, std::int32_t newMode);
    // The properties, a marker in a debug packet, then the children as object
    // references; in the packet's direction. Received data that names a child
    // which cannot join this list marks the packet invalid.
    virtual void netSerialize(Packet& packet);
    virtual void netPostReplicate() {}
    virtual void netPostReplicateGlobal() {}
    // Deletes every child through its deleteMe, last first.
    virtual void clear();
    virtual void add(JovBase* child);
    virtual void remove(JovBase* child);
    using BasicLink::remove;
    // The object id (never serialised), then the state group "StateBase".
    // Subclasses call this first, then append their own.
    void addPropertiesTo(PropertyContainer* container) override;

    void deleteChildren() { JovBase::clear(); }
    // The owner as an engine object; null at a root or in a plain list.
    JovBase* getParent() const;
    // True when the object or any object above it is disabled; false for null.
    static bool isDisabled(const JovBase* object);
    // The nearest screen, this object or above it; fatal when there is none.
    Context* findContext();
    // Widgets poll the event manager's focus and hover instead of listening.
    bool hasFocus() const;
    bool isHovered() const;
    bool isFocusWithin() const;
    // Sends EVENT_REFERRER_NOTICE to the holder of every live reference here.
    void notifyReferrers();
    bool isValidUID() const { return objectUID > 0; }

    // A new container named by the class and address, filled by
    // addPropertiesTo; the caller owns it.
    PropertyContainer* getProperties();
    // The replicated state change: a delay of 0 changes at once everywhere;
    // otherwise the server waits the delay and a client keeps the change
    // pending until the server's state reaches it.
    void setState(std::uint32_t newState, double delay);
    // Remote calls on this object: run here and, from the server, on every
    // client. Without a network role they only run here.
    void rpcClear();
    void rpcAdd(JovBase* child);
    void rpcRemove(JovBase* child);
    void rpcCallNetPostReplicate();
    void rpcCallNetPostReplicateGlobal();
    void rpcSetState(std::uint32_t newState, double delay);
    void rpcSetStateRaw(std::uint32_t newState);
    // Whether child may join this object's list: it exists, is in no list,
    // and this object is neither the child nor below it.
    bool canAdopt(const JovBase* child) const;

    std::uint8_t bVisible = 1;
    std::uint8_t bSkipVisibility = 0;
    std::uint8_t bDisabled = 0;
    std::int32_t objectUID = -1;
    // Not owned: the object the event hooks forward to.
    JovBase* eventListener = nullptr;
    ReferrerList referrers;
    OwnerLink registryNode{this};

private:
    template <class Visit>
    void walkChildren(Visit visit);
};
