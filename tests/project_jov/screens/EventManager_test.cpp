// GUI event dispatch over a small object tree on scripted input: hover and
// focus, clicks against drags, keys, and delivery in three phases (the
// ancestors' pre hooks, the target, the ancestors' post hooks).
#include "EventManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Jov.h"
#include "KeyCodes.h"
#include "ScriptedInput.h"
#include "TestEngine.h"

using testsupport::ScriptedInput;

namespace {

// One delivered event as a hook saw it.
struct Seen {
    std::string object;
    // One of "pre", "on" or "post", matching the three hooks of Widget.
    std::string phase;
    std::int32_t type;
    // For EVENT_FOCUS_LOST this is the address of the object that takes the focus over, or 0 when
    // none does. The other events in these tests carry 0.
    std::intptr_t param2;

    // Lets whole logs be compared as vectors, so a missing, extra or reordered event fails the
    // test.
    bool operator==(const Seen& other) const {
        return object == other.object && phase == other.phase && type == other.type && param2 == other.param2;
    }
};

// Found by googletest through the namespace of Seen, so a failed comparison prints readable events
// and not raw bytes.
std::ostream& operator<<(std::ostream& out, const Seen& seen) {
    return out << seen.object << "." << seen.phase << "(" << seen.type << ", " << seen.param2 << ")";
}

// A widget that the mouse is inside when told so, and that records every
// event hook; consumes names the phases whose hooks take the event.
class Widget : public JovBase {
public:
    // The widget hangs itself under its parent, so parents must be made first. The order among
    // siblings matters too: the one added later lies on top.
    Widget(std::vector<Seen>& log, std::string name, JovBase* parent = nullptr) : log(log), name(std::move(name)) {
        if (parent != nullptr) {
            parent->add(this);
        }
    }
    // The hit test is this flag alone. Mouse coordinates therefore matter only for motion and for
    // the distance between press and release.
    bool isMouseInside() override { return inside; }
    bool onPreEvent(ObjectEvent& event) override { return record("pre", event); }
    bool onEvent(ObjectEvent& event) override { return record("on", event); }
    bool onPostEvent(ObjectEvent& event) override { return record("post", event); }

    bool inside = false;
    // Searched for the phase name, so "pre post" would take both phases and an empty string takes
    // none.
    std::string consumes;

private:
    // Logs before deciding whether to take the event, so the hook that ends a delivery is still
    // the last entry in the log.
    bool record(const std::string& phase, const ObjectEvent& event) {
        // The manager's own weak references tell it (through its listener
        // here) whenever hover or focus is cleared; that is theirs to test.
        if (event.type == EVENT_REFERENCE_CLEARED) {
            return false;
        }
        EXPECT_NE(event.pEventManager, nullptr);
        log.push_back({name, phase, event.type, event.param2});
        return consumes.find(phase) != std::string::npos;
    }

    // All widgets share the fixture's log, which is what makes the order of calls across different
    // objects visible.
    std::vector<Seen>& log;
    std::string name;
};

class EventManagerTest : public TestEngine {
protected:
    void SetUp() override {
        manager = new EventManager();
        jov()->eventManager = manager;
        root = new Widget(log, "root");
        // The tree is root, then panel, then a and b side by side. Both leaves share two
        // ancestors, so each delivery to them can show the full path down and up.
        panel = new Widget(log, "panel", root);
        a = new Widget(log, "a", panel);
        b = new Widget(log, "b", panel);
        // Events that nobody has the focus for go to the manager itself;
        // a listener makes them visible.
        managerListener = new Widget(log, "manager");
        manager->eventListener = managerListener;
        input.mousePosition = V3(100, 100, 0);
    }
    void TearDown() override {
        // The engine's pointer is cleared before the manager goes. The manager is deleted before
        // the widgets, so its listener and any focused widget outlive it.
        jov()->eventManager = nullptr;
        delete manager;
        delete root;
        delete managerListener;
        TestEngine::TearDown();
    }

    // One frame of the event manager with the given button state.
    void frame(bool buttonDown, float dx = 0, float dy = 0, float dz = 0) {
        // A key pressed before this call must still be delivered in this frame; the key tests
        // press first and then run the frame.
        input.nextFrame();
        input.mouseButtons[0] = buttonDown;
        // Without motion the mouse is left alone, and the tests expect no EVENT_MOUSE_MOVE from
        // such a frame.
        if (dx != 0 || dy != 0 || dz != 0) {
            input.moveMouse(dx, dy, dz);
        }
        manager->update(root);
    }

    // Just the targets' own hooks, with the type, in order.
    std::vector<Seen> targetEvents() const {
        // Drops the ancestors' pre and post entries, which would otherwise add four lines for each
        // event sent to a or b.
        std::vector<Seen> seen;
        for (const Seen& s : log) {
            if (s.phase == "on") {
                seen.push_back(s);
            }
        }
        return seen;
    }

    // Taking a JovBase pointer converts a Widget to its base before the address becomes a number,
    // the form in which param2 is compared.
    static std::intptr_t id(JovBase* object) { return reinterpret_cast<std::intptr_t>(object); }

    ScriptedInput input;
    std::vector<Seen> log;
    EventManager* manager = nullptr;
    Widget* root = nullptr;
    Widget* panel = nullptr;
    Widget* a = nullptr;
    Widget* b = nullptr;
    Widget* managerListener = nullptr;
};

TEST_F(EventManagerTest, PressFocusesAndReleaseClicksInThreePhases) {
    // Another widget has the focus first, so the press has to produce both notices. Clearing the
    // log then removes the one that b got for gaining it.
    manager->setFocus(b);
    log.clear();
    a->inside = true;
    frame(true);
    EXPECT_EQ(manager->getHover(), a);
    EXPECT_EQ(manager->getFocus(), a);
    EXPECT_TRUE(manager->isFocusWithin(panel));
    EXPECT_TRUE(manager->isFocusWithin(a));
    EXPECT_FALSE(manager->isFocusWithin(b));
    // The old focus is told first and learns its successor through param2. The press itself sends
    // no click.
    EXPECT_EQ(targetEvents(),
              (std::vector<Seen>{{"b", "on", EVENT_FOCUS_LOST, id(a)}, {"a", "on", EVENT_FOCUS_GAINED, 0}}));

    log.clear();
    frame(false);
    // Root down to the parent, the target, then the parent up to the root.
    EXPECT_EQ(log, (std::vector<Seen>{{"root", "pre", EVENT_CLICK, 0},
                                      {"panel", "pre", EVENT_CLICK, 0},
                                      {"a", "on", EVENT_CLICK, 0},
                                      {"panel", "post", EVENT_CLICK, 0},
                                      {"root", "post", EVENT_CLICK, 0}}));
}

TEST_F(EventManagerTest, ReleaseClicksOnlyWithinTwoUnitsOfThePress) {
    // The distance must be strictly below 2 and counts all three axes. The diagonal 1.2, 1.4 has
    // length sqrt(1.44 + 1.96), about 1.84, and clicks; exactly 2 does not, and a wheel step of
    // 120 on z is far beyond it.
    struct Case {
        const char* name;
        float dx, dy, dz;
        bool clicks;
    } cases[] = {
        {"still", 0, 0, 0, true},
        {"1.5 units", 1.5f, 0, 0, true},
        {"3 units", 3, 0, 0, false},
        {"exactly 2 units", 0, -2, 0, false},
        {"diagonal 1.9", 1.2f, 1.4f, 0, true},
        {"wheel turned", 0, 0, 120, false},
    };
    a->inside = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frame(true);
        // In the first case the press also gives a the focus, and that notice is not part of what
        // is checked.
        log.clear();
        frame(true, c.dx, c.dy, c.dz);
        const bool moved = c.dx != 0 || c.dy != 0 || c.dz != 0;
        std::vector<Seen> whileHeld;
        if (moved) {
            // Any motion with the button held counts as a drag, even below the click distance. At
            // 1.5 units the widget gets a move, a drag and, on release, still a click.
            whileHeld = {{"a", "on", EVENT_MOUSE_MOVE, 0}, {"a", "on", EVENT_DRAG, 0}};
        }
        EXPECT_EQ(targetEvents(), whileHeld);
        log.clear();
        frame(false);
        // Stays empty when the mouse went too far: the release then sends nothing at all.
        std::vector<Seen> released;
        if (c.clicks) {
            released = {{"a", "on", EVENT_CLICK, 0}};
        }
        EXPECT_EQ(targetEvents(), released);
    }
}

TEST_F(EventManagerTest, MotionWithoutTheButtonIsNoDrag) {
    a->inside = true;
    // A press and release leave a with the focus, so the later motion is delivered to it and not
    // to the manager.
    frame(true);
    frame(false);
    log.clear();
    frame(false, 5, 5);
    EXPECT_EQ(targetEvents(), (std::vector<Seen>{{"a", "on", EVENT_MOUSE_MOVE, 0}}));
}

TEST_F(EventManagerTest, EventsWithoutFocusGoToTheManager) {
    frame(false, 4, 0);
    input.pressKey(DIK_A);
    frame(false);
    EXPECT_EQ(targetEvents(),
              (std::vector<Seen>{{"manager", "on", EVENT_MOUSE_MOVE, 0}, {"manager", "on", EVENT_KEY, 0}}));
    log.clear();
    // The same key now goes to b alone; the manager's listener is only reached while nothing has
    // the focus.
    manager->setFocus(b);
    input.pressKey(DIK_A);
    frame(false);
    EXPECT_EQ(targetEvents(), (std::vector<Seen>{{"b", "on", EVENT_FOCUS_GAINED, 0}, {"b", "on", EVENT_KEY, 0}}));
}

TEST_F(EventManagerTest, PressOnNothingClearsTheFocus) {
    manager->setFocus(a);
    log.clear();
    // No widget is inside, so the press finds no hover and sets the focus to nothing. The loser's
    // param2 is then 0.
    frame(true);
    EXPECT_EQ(manager->getHover(), nullptr);
    EXPECT_EQ(manager->getFocus(), nullptr);
    EXPECT_EQ(targetEvents(), (std::vector<Seen>{{"a", "on", EVENT_FOCUS_LOST, 0}}));
}

TEST_F(EventManagerTest, SetFocusTellsOnlyWhatChanged) {
    manager->setFocus(a);
    log.clear();
    manager->setFocus(a);
    // Setting the present focus again must be silent, or a widget would see itself lose and regain
    // the focus.
    EXPECT_TRUE(log.empty());
    manager->setFocus(nullptr);
    EXPECT_EQ(targetEvents(), (std::vector<Seen>{{"a", "on", EVENT_FOCUS_LOST, 0}}));
    log.clear();
    manager->setFocus(nullptr);
    EXPECT_TRUE(log.empty());
    // With no focus even the root of the tree does not contain it.
    EXPECT_FALSE(manager->isFocusWithin(root));
}

TEST_F(EventManagerTest, FocusIsDroppedWhenItBecomesUnusable) {
    manager->setFocus(a);
    // Disabling the parent is enough. The next update must look at the focused object's ancestors,
    // not just its own flags.
    panel->bDisabled = 1;
    log.clear();
    frame(false);
    EXPECT_EQ(manager->getFocus(), nullptr);
    // The disabled parent swallows the notice before any hook runs.
    EXPECT_TRUE(log.empty());

    panel->bDisabled = 0;
    manager->setFocus(b);
    // Here the flag is on the focused object itself.
    b->bSkip = 1;
    frame(false);
    EXPECT_EQ(manager->getFocus(), nullptr);
    b->bSkip = 0;

    // A deleted focus simply stops being the focus.
    manager->setFocus(a);
    delete a;
    // The pointer is reset because the object is gone. TearDown deletes through root and never
    // uses this field.
    a = nullptr;
    EXPECT_EQ(manager->getFocus(), nullptr);
}

TEST_F(EventManagerTest, TabPicksTheObjectBelowTheTopmost) {
    constexpr int TAB = 15;
    // Both are hit at once, and b wins without Tab because it was added after a.
    a->inside = b->inside = true;
    frame(false);
    EXPECT_EQ(manager->getHover(), b);
    // The key stays down in the frames that follow, so the press below also picks the lower
    // widget.
    input.keys[TAB] = 1;
    frame(false);
    EXPECT_EQ(manager->getHover(), a);
    // Pressing with Tab held focuses the lower one.
    frame(true);
    EXPECT_EQ(manager->getFocus(), a);
}

TEST_F(EventManagerTest, HooksThatTakeTheEventEndTheDelivery) {
    manager->setFocus(a);
    // The list of expected entries covers all phases and ends at the taker. With panel taking
    // "pre", neither the target nor a post hook runs; with panel taking "post", root's post hook
    // is left out.
    struct Case {
        const char* name;
        Widget* taker;
        const char* phases;
        bool disableTarget;
        std::vector<Seen> seen;
    } cases[] = {
        {"pre hook of an ancestor",
         nullptr,
         "pre",
         false,
         {{"root", "pre", EVENT_KEY, 0}, {"panel", "pre", EVENT_KEY, 0}}},
        {"target",
         nullptr,
         "on",
         false,
         {{"root", "pre", EVENT_KEY, 0}, {"panel", "pre", EVENT_KEY, 0}, {"a", "on", EVENT_KEY, 0}}},
        {"post hook of the parent",
         nullptr,
         "post",
         false,
         {{"root", "pre", EVENT_KEY, 0},
          {"panel", "pre", EVENT_KEY, 0},
          {"a", "on", EVENT_KEY, 0},
          {"panel", "post", EVENT_KEY, 0}}},
        // A disabled target is passed over; its parent's post hook still sees it.
        {"disabled target",
         nullptr,
         "",
         true,
         {{"root", "pre", EVENT_KEY, 0},
          {"panel", "pre", EVENT_KEY, 0},
          {"panel", "post", EVENT_KEY, 0},
          {"root", "post", EVENT_KEY, 0}}},
    };
    // The takers are widgets of this fixture. The last case keeps null, so nobody takes its event
    // and it travels the whole way.
    cases[0].taker = panel;
    cases[1].taker = a;
    cases[2].taker = panel;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.taker != nullptr) {
            c.taker->consumes = c.phases;
        }
        a->bDisabled = c.disableTarget;
        log.clear();
        ObjectEvent event;
        event.type = EVENT_KEY;
        manager->sendEvent(event, a);
        // The manager fills in target and manager on the event itself, even when an ancestor ends
        // the delivery before the target is reached.
        EXPECT_EQ(event.pTarget, a);
        EXPECT_EQ(event.pEventManager, manager);
        EXPECT_EQ(log, c.seen);
        if (c.taker != nullptr) {
            // Undone after each case, along with the disabled flag, so that no taker carries over
            // into the next one.
            c.taker->consumes.clear();
        }
        a->bDisabled = 0;
    }
}

TEST_F(EventManagerTest, RaiseEventGoesToTheSenderWithoutATarget) {
    // The arguments are the type, the sender and the target. With a null target b receives its own
    // event; with a as target the sender gets nothing in its own hook.
    manager->raiseEvent(EVENT_DRAG, b, nullptr);
    manager->raiseEvent(EVENT_CLICK, b, a);
    EXPECT_EQ(targetEvents(), (std::vector<Seen>{{"b", "on", EVENT_DRAG, 0}, {"a", "on", EVENT_CLICK, 0}}));
}

}  // namespace
