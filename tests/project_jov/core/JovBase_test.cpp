/*
 * Exercises the engine's object tree: registration, the tick and render walks, hit search, event
 * delivery and the lookups up the parent chain. Probe overrides the virtual hooks and writes a
 * line to a journal for what happens to it, so comparing the whole journal checks order as well as
 * what did not happen. The probes of a test share the fixture's journal and hang under a root on
 * the stack, whose children are heap objects that go with their parent. The last test needs the
 * opposite setting, a process without an engine.
 */
#include "JovBase.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "Jov.h"
#include "TestEngine.h"

namespace {

// An engine object that journals what happens to it and can be steered from
// the test: a hook run during its tick, whether the mouse is inside it, and
// what its event hooks answer.
class Probe : public JovBase {
public:
    // The journal is borrowed and must outlive the probe, since the destructor still writes to it.
    Probe(std::string name, std::vector<std::string>* journal) : name(std::move(name)), journal(journal) {}
    // Runs before the base destructor, which deletes the children, so a parent's name is noted
    // ahead of its children's.
    ~Probe() override { journal->push_back("~" + name); }

    void tick(double t, double dt) override {
        journal->push_back("tick " + name);
        // The hook runs inside the object's own tick and before the base walks the children, so a
        // test can mark or extend the tree in mid-walk.
        if (onTick) onTick(*this);
        JovBase::tick(t, dt);
    }
    void render() override {
        journal->push_back("render " + name);
        JovBase::render();
    }
    bool isMouseInside() override { return bMouseInside; }
    bool onPreEvent(ObjectEvent& e) override { return hook("pre", e, bTakePre); }
    bool onEvent(ObjectEvent& e) override { return hook("on", e, bTakeOn); }
    bool onPostEvent(ObjectEvent& e) override { return hook("post", e, bTakePost); }

    // The new child belongs to this probe, which deletes it in turn; the returned pointer is only
    // for steering it.
    Probe* child(const std::string& childName) {
        auto* p = new Probe(childName, journal);
        add(p);
        return p;
    }

    std::string name;
    std::vector<std::string>* journal;
    std::function<void(Probe&)> onTick;
    bool bMouseInside = false;
    bool bTakePre = false, bTakeOn = false, bTakePost = false;

private:
    // Notes the call whether or not the event is taken. The base hook is not called, so a Probe
    // never forwards to an eventListener.
    bool hook(const char* phase, ObjectEvent& e, bool take) {
        journal->push_back(std::string(phase) + " " + name + " type " + std::to_string(e.type));
        return take;
    }
};

class JovBaseTest : public TestEngine {
protected:
    // A fixture member outlives the probes local to a test body, whose destructors still append to
    // it.
    std::vector<std::string> journal;
};

TEST_F(JovBaseTest, NewObjectJoinsTheRegistryAndLeavesIt) {
    auto* a = new JovBase;
    auto* b = new JovBase;
    // The count is exact: the bare engine brings no registered objects of its own. Objects join at
    // the tail, so the first one made is the head until it is deleted.
    EXPECT_EQ(jov()->objectRegistry.getCount(), 2);
    EXPECT_EQ(jov()->objectRegistry.head, &a->registryNode);
    EXPECT_EQ(a->registryNode.object, a);
    EXPECT_EQ(a->bVisible, 1);
    EXPECT_EQ(a->bSkipVisibility, 0);
    EXPECT_EQ(a->bDisabled, 0);
    EXPECT_EQ(a->objectUID, -1);
    EXPECT_FALSE(a->isValidUID());
    EXPECT_EQ(a->getRuntimeClass()->name, "JovBase");
    a->deleteMe();
    EXPECT_EQ(jov()->objectRegistry.getCount(), 1);
    EXPECT_EQ(jov()->objectRegistry.head, &b->registryNode);
    delete b;
}

TEST_F(JovBaseTest, ObjectsMadeByClassAreEngineObjects) {
    auto* made = static_cast<BasicLink*>(JovBase::staticRuntimeClass()->createObject());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getRuntimeClass(), JovBase::staticRuntimeClass());
    // Creation through the runtime class registers the object just as new does.
    EXPECT_EQ(jov()->objectRegistry.getCount(), 1);
    made->deleteMe();
}

TEST_F(JovBaseTest, TickWalkDeletesMarkedChildrenAndSkipsSkipped) {
    Probe root("root", &journal);
    Probe* marked = root.child("marked");
    Probe* self = root.child("self");
    Probe* skipped = root.child("skipped");
    root.child("last");
    // Marked before the walk, this child is deleted without being ticked, whereas "self" marks
    // itself from inside its tick.
    marked->bDeletePending = 1;
    skipped->bSkip = 1;
    self->onTick = [](Probe& p) { p.bDeletePending = 1; };

    root.tick(0, 0.25);
    // The marked child goes untouched; the self-marking one goes right after
    // its tick, before its next sibling ticks; the skipped one stays.
    EXPECT_EQ(journal, (std::vector<std::string>{"tick root", "~marked", "tick self", "~self", "tick last"}));
    EXPECT_EQ(root.getCount(), 2);
    EXPECT_EQ(root.head, skipped);
    EXPECT_DOUBLE_EQ(root.timeInState, 0.25);  // the state ticks too
}

TEST_F(JovBaseTest, RenderWalkDeletesLikeTheTickWalk) {
    Probe root("root", &journal);
    Probe* a = root.child("a");
    root.child("b")->bSkip = 1;
    root.child("c");
    a->bDeletePending = 1;
    root.render();
    EXPECT_EQ(journal, (std::vector<std::string>{"render root", "~a", "render c"}));
    // The two left are "b", neither rendered nor deleted because of bSkip, and "c".
    EXPECT_EQ(root.getCount(), 2);
}

TEST_F(JovBaseTest, ChildrenAppendedDuringTheWalkTickInTheSamePass) {
    Probe root("root", &journal);
    Probe* first = root.child("first");
    root.child("second");
    first->onTick = [](Probe& p) {
        // With two children present the new one is appended behind "second", where the running
        // pass still reaches it. A walk limited to the count at its start would miss it.
        if (p.owner->getCount() == 2) static_cast<Probe*>(p.getParent())->child("added");
    };
    root.tick(0, 0);
    EXPECT_EQ(journal, (std::vector<std::string>{"tick root", "tick first", "tick second", "tick added"}));
}

TEST_F(JovBaseTest, DeletingAnObjectDeletesChildrenLastFirstBeforeLeavingItsParent) {
    Probe root("root", &journal);
    Probe* parent = root.child("parent");
    parent->child("a");
    parent->child("b")->child("b.1");
    root.child("sibling");
    delete parent;
    // After "~parent" the base destructor works from the tail: "b" goes first and takes "b.1" with
    // it, then "a". The sibling is untouched.
    EXPECT_EQ(journal, (std::vector<std::string>{"~parent", "~b", "~b.1", "~a"}));
    EXPECT_EQ(root.getCount(), 1);
    EXPECT_EQ(jov()->objectRegistry.getCount(), 2);  // root and sibling

    journal.clear();
    root.child("x");
    root.clear();
    EXPECT_EQ(journal, (std::vector<std::string>{"~x", "~sibling"}));
    EXPECT_EQ(root.head, nullptr);
}

TEST_F(JovBaseTest, FindObjectUnderMouseCountsHitsTopmostFirst) {
    Probe root("root", &journal);
    Probe* a = root.child("a");
    Probe* b = root.child("b");
    Probe* c = root.child("c");
    // The root itself stays outside the mouse, so only the three children can be hits.
    for (Probe* p : {a, b, c}) p->bMouseInside = true;

    struct Case {
        int skip;
        JovBase* found;
    } cases[] = {{0, c}, {1, b}, {2, a}, {3, nullptr}};
    for (const Case& cs : cases) {
        // The search takes the count by reference, so each case hands it a copy. With 1 it passes
        // over "c", the last and topmost child, and returns "b"; with 3 it runs out of hits and
        // returns null.
        int skip = cs.skip;
        EXPECT_EQ(root.findObjectUnderMouse(skip), cs.found) << cs.skip;
    }

    // A child's subtree counts depth first before the parent itself.
    Probe* inner = b->child("b.inner");
    inner->bMouseInside = true;
    // bSkip takes "c" out of the search too, leaving "b.inner" as hit 0 and "b" as hit 1.
    c->bSkip = 1;
    int skip = 0;
    EXPECT_EQ(root.findObjectUnderMouse(skip), inner);
    skip = 1;
    EXPECT_EQ(root.findObjectUnderMouse(skip), b);

    // A disabled subtree is never found.
    b->bDisabled = 1;
    skip = 0;
    EXPECT_EQ(root.findObjectUnderMouse(skip), a);
    root.bDisabled = 1;
    skip = 0;
    EXPECT_EQ(root.findObjectUnderMouse(skip), nullptr);
}

TEST_F(JovBaseTest, EventsPassPreHooksTargetAndPostHooksInOrder) {
    Probe root("root", &journal);
    Probe* parent = root.child("parent");
    Probe* target = parent->child("target");
    ObjectEvent event;
    event.type = EVENT_CLICK;

    // The pre phase runs from the root down to the target's parent and the post phase from that
    // parent back up. The target itself gets only onEvent.
    deliverEvent(event, target);
    EXPECT_EQ(event.pTarget, target);
    EXPECT_EQ(journal, (std::vector<std::string>{"pre root type 4", "pre parent type 4", "on target type 4",
                                                 "post parent type 4", "post root type 4"}));

    struct Case {
        const char* name;
        std::function<void()> setup;
        std::vector<std::string> expected;
    } cases[] = {
        {"root takes the pre phase", [&] { root.bTakePre = true; }, {"pre root type 4"}},
        {"target takes the event",
         [&] { target->bTakeOn = true; },
         {"pre root type 4", "pre parent type 4", "on target type 4"}},
        {"parent takes the post phase",
         [&] { parent->bTakePost = true; },
         {"pre root type 4", "pre parent type 4", "on target type 4", "post parent type 4"}},
        {"a disabled ancestor swallows it", [&] { root.bDisabled = 1; }, {}},
        {"a disabled target is skipped; the parent still posts",
         [&] { target->bDisabled = 1; },
         {"pre root type 4", "pre parent type 4", "post parent type 4", "post root type 4"}},
        {"a disabled parent swallows it before any hook", [&] { parent->bDisabled = 1; }, {}},
    };
    for (const Case& cs : cases) {
        // The cases share one tree, so the flags of the previous case are cleared before setup
        // sets its own.
        root.bTakePre = target->bTakeOn = parent->bTakePost = false;
        root.bDisabled = parent->bDisabled = target->bDisabled = 0;
        cs.setup();
        journal.clear();
        deliverEvent(event, target);
        EXPECT_EQ(journal, cs.expected) << cs.name;
    }
    journal.clear();
    // A null target is accepted and reaches no hook.
    deliverEvent(event, nullptr);
    EXPECT_TRUE(journal.empty());
}

TEST_F(JovBaseTest, HooksForwardToTheListener) {
    Probe listener("listener", &journal);
    // A plain JovBase is needed here, because Probe replaces the forwarding hooks.
    JovBase plain;
    ObjectEvent event;
    event.type = EVENT_KEY;
    EXPECT_FALSE(plain.onEvent(event));  // no listener
    plain.eventListener = &listener;
    listener.bTakeOn = true;
    // The listener's answer is passed back as the object's own: onEvent returns true because of
    // bTakeOn, while the other two return false.
    EXPECT_TRUE(plain.onEvent(event));
    EXPECT_FALSE(plain.onPreEvent(event));
    EXPECT_FALSE(plain.onPostEvent(event));
    EXPECT_EQ(journal, (std::vector<std::string>{"on listener type 6", "pre listener type 6", "post listener type 6"}));
}

TEST_F(JovBaseTest, IsDisabledLooksUpTheTree) {
    Probe root("root", &journal);
    Probe* leaf = root.child("mid")->child("leaf");
    EXPECT_FALSE(JovBase::isDisabled(nullptr));
    EXPECT_FALSE(JovBase::isDisabled(leaf));
    root.bDisabled = 1;
    // The leaf's own flag is still 0; the answer comes from the root, two levels up.
    EXPECT_TRUE(JovBase::isDisabled(leaf));
    EXPECT_EQ(leaf->getParent()->getParent(), &root);
    EXPECT_EQ(root.getParent(), nullptr);

    // A plain list is not a parent.
    BasicLink list;
    JovBase loose;
    list.addTail(&loose);
    EXPECT_EQ(loose.getParent(), nullptr);
    // The object lives on the stack, so it is unlinked before it and the list go out of scope.
    list.remove(&loose);
}

}  // namespace

namespace {

// A plain TEST, so no fixture makes an engine first.
TEST(JovBaseDeathTest, NeedsTheEngine) {
    ASSERT_EQ(theJov, nullptr);
    // Death tests match what the child writes to standard error, so dup2 sends its standard output
    // there as well before the constructor fails.
    EXPECT_EXIT(
        {
            dup2(2, 1);
            JovBase orphan;
        },
        testing::ExitedWithCode(255), "Statement: theJov != nullptr\n Function: JovBase\\(\\)");
}

}  // namespace
