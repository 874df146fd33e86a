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

class JovBase : public BasicLink, public StateBase {
    JOV_DECLARE_RUNTIME_CLASS();

public:
    // Needs the engine: the object joins theJov's registry of live objects.
    JovBase();
    RuntimeClass* getRuntimeClass() const override;
    // Deletes the children (last first), leaves the registry, clears every
    // weak reference to this object, then leaves the parent's list.
    ~JovBase() override;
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
    virtual void netPostReplicate() {}
    virtual void netPostReplicateGlobal() {}
    // Deletes every child through its deleteMe, last first.
    virtual void clear();
    virtual void add(JovBase* child);
    virtual void remove(JovBase* child);
    using BasicLink::remove;

    void deleteChildren() { JovBase::clear(); }
    // The owner as an engine object; null at a root or in a plain list.
    JovBase* getParent() const;
    // True when the object or any object above it is disabled; false for null.
    static bool isDisabled(const JovBase* object);
    // Sends EVENT_REFERRER_NOTICE to the holder of every live reference here.
    void notifyReferrers();
    bool isValidUID() const { return objectUID > 0; }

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
