#pragma once
// Keeps the hover object (under the mouse, found again every frame) and the
// focus object (the last one pressed with the first mouse button) of the
// object tree, and tells objects what happens to them: focus changes,
// clicks, mouse motion, drags and keys. Events travel in three phases: the
// target's ancestors first (root down), the target, the ancestors again
// (parent up). Both objects are held through weak references, so a deleted
// object simply stops being either.
#include "JovBase.h"
#include "ObjectEvent.h"
#include "Reference.h"
#include "V3.h"

class NetRole;

class EventManager : public JovBase {
public:
    EventManager();
    // Clears hover, focus and the role reference, in that order.
    ~EventManager() override;

    // Delivers one event to the target (nothing for null), filling in the
    // target and the manager.
    void sendEvent(ObjectEvent& event, JovBase* target);
    // An event of the given type from the sender, both parameters 0, to the
    // target or, when that is null, to the sender.
    void raiseEvent(std::int32_t type, JovBase* sender, JovBase* target);
    // Tells the old focus it lost the focus (with the new one in param2) and
    // the new one it gained it; nothing when the object already has it.
    void setFocus(JovBase* object);
    // There is a focus and it is the object or lies below it.
    bool isFocusWithin(const JovBase* object) const;
    JovBase* getFocus() const { return focus.get(); }
    JovBase* getHover() const { return hover.get(); }

    // The per-frame step, with the root screen, after the root's tick.
    void update(JovBase* root);

    // While it has a target, the update runs under that network role.
    Reference<NetRole> netRole{this};
    // The mouse position (x, y, wheel) when the first button last went down.
    V3 pressPosition;
    Reference<JovBase> focus{this};
    Reference<JovBase> hover{this};

private:
    // Focus-less events go to the manager, which takes none of them.
    void sendToFocus(std::int32_t type);
};
