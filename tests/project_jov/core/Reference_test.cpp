/*
 * Checks how a Reference follows its target. Setting one links it into the target's referrers
 * list, and the holder given at construction receives an ObjectEvent when that link ends. Three
 * endings are reported: the target is destroyed, the reference is set to null, or the reference
 * itself is destroyed. Moving a reference to another target changes lists without an event. Holder
 * stores what it receives, so the tests can compare the number, order and contents of the events.
 */
#include "Reference.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "JovBase.h"
#include "TestEngine.h"

namespace {

// Holds references and keeps the events it receives.
class Holder : public JovBase {
public:
    bool onEvent(ObjectEvent& e) override {
        received.push_back(e);
        return true;
    }
    std::vector<ObjectEvent> received;
};

// Events name the reference they concern by its address in param1, so the tests compare against
// this integer form.
std::intptr_t id(const ReferenceBase& r) { return reinterpret_cast<std::intptr_t>(&r); }

class ReferenceTest : public TestEngine {
protected:
    Holder holder;
};

TEST_F(ReferenceTest, DestroyedTargetClearsEveryReferenceAndTellsEachHolderOnce) {
    Holder holder2;
    auto* target = new JovBase;
    Reference<JovBase> r1(&holder), r2(&holder2), r3(&holder);
    r2.set(target);
    r1.set(target);
    r3.set(target);
    EXPECT_EQ(target->referrers.getCount(), 3);
    EXPECT_EQ(r1.get(), target);

    delete target;
    EXPECT_EQ(r1.get(), nullptr);
    EXPECT_EQ(r2.get(), nullptr);
    EXPECT_EQ(r3.get(), nullptr);
    // owner points at the referrers list the reference is linked in. That list dies with the
    // target, so a pointer left here would dangle.
    EXPECT_EQ(r1.owner, nullptr);
    // In the order the references were set.
    ASSERT_EQ(holder.received.size(), 2u);
    ASSERT_EQ(holder2.received.size(), 1u);
    EXPECT_EQ(holder2.received[0].param1, id(r2));
    EXPECT_EQ(holder.received[0].param1, id(r1));
    EXPECT_EQ(holder.received[1].param1, id(r3));
    for (const ObjectEvent& e : holder.received) {
        EXPECT_EQ(e.type, EVENT_REFERENCE_CLEARED);
        // A cleared reference gets no sender, since the target is going away; notifyReferrers()
        // does name the live target.
        EXPECT_EQ(e.pSender, nullptr);
        EXPECT_EQ(e.pTarget, &holder);
        EXPECT_EQ(e.param2, 0);
    }
}

TEST_F(ReferenceTest, SettingAndResettingSendsNothing) {
    JovBase a, b;
    Reference<JovBase> r(&holder), other(&holder);
    r.set(nullptr);  // already null
    r.set(&a);
    other.set(&a);
    r.set(&a);  // again: moves to the end of the list
    EXPECT_EQ(a.referrers.head, &other);
    EXPECT_EQ(a.referrers.tail, &r);
    r.set(&b);  // re-pointing
    EXPECT_EQ(a.referrers.getCount(), 1);
    EXPECT_EQ(b.referrers.getCount(), 1);
    EXPECT_EQ(r.owner, &b.referrers);
    EXPECT_TRUE(holder.received.empty());

    r.set(nullptr);
    ASSERT_EQ(holder.received.size(), 1u);
    EXPECT_EQ(holder.received[0].param1, id(r));
    EXPECT_EQ(b.referrers.getCount(), 0);
    other.set(nullptr);
}

TEST_F(ReferenceTest, DestroyedReferenceLeavesItsTargetAndTellsItsHolder) {
    JovBase target;
    auto r = std::make_unique<Reference<JovBase>>(&holder);
    r->set(&target);
    // Taken before reset(), because the address can no longer be read through r afterwards.
    const std::intptr_t rid = id(*r);
    r.reset();
    EXPECT_EQ(target.referrers.getCount(), 0);
    ASSERT_EQ(holder.received.size(), 1u);
    EXPECT_EQ(holder.received[0].param1, rid);

    Reference<JovBase> unset(&holder);  // destroyed pointing nowhere: no event
}

TEST_F(ReferenceTest, ReferencesToAnObjectInsideTheDeletedTreeAreCleared) {
    auto* parent = new JovBase;
    auto* child = new JovBase;
    parent->add(child);
    Reference<JovBase> toChild(&holder), toParent(&holder);
    toChild.set(child);
    toParent.set(parent);
    // Deleting the parent takes the child with it, so both references lose their targets in one
    // call.
    parent->deleteMe();
    EXPECT_EQ(toChild.get(), nullptr);
    EXPECT_EQ(toParent.get(), nullptr);
    ASSERT_EQ(holder.received.size(), 2u);
    EXPECT_EQ(holder.received[0].param1, id(toChild));  // children go first
}

TEST_F(ReferenceTest, NotifyReferrersReachesLiveReferences) {
    JovBase target;
    Holder other;
    Reference<JovBase> live(&holder), skipped(&other);
    live.set(&target);
    skipped.set(&target);
    // The reference stays linked to the target but is passed over by the notice, so its holder
    // hears nothing.
    skipped.bSkip = 1;
    target.notifyReferrers();
    ASSERT_EQ(holder.received.size(), 1u);
    EXPECT_EQ(holder.received[0].type, EVENT_REFERRER_NOTICE);
    EXPECT_EQ(holder.received[0].pSender, &target);
    EXPECT_EQ(holder.received[0].param1, id(live));
    EXPECT_TRUE(other.received.empty());
    live.set(nullptr);
    skipped.set(nullptr);
}

}  // namespace
