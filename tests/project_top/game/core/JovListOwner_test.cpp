// The list walk that drives the game's objects: order, deletion of finished
// objects during the walk, and objects added while it runs.
#include "JovListOwner.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "TestEngine.h"

namespace {

// Logs its name when processed and runs an optional action then.
class Probe : public QroBase {
public:
    Probe(std::string* log, char name, std::function<void(Probe&)> action = {})
        : log(log), name(name), action(std::move(action)) {}
    ~Probe() override { *log += '~'; }
    void process() override {
        *log += name;
        if (action) action(*this);
    }

    std::string* log;
    char name;
    std::function<void(Probe&)> action;
};

using JovListOwnerTest = TestEngine;

TEST_F(JovListOwnerTest, ProcessesOldestFirstAndDeletesWhatFinishedBeforeOrDuringItsProcess) {
    std::string log;
    JovListOwner list;
    list.process();  // empty: nothing to do
    list.add(new Probe(&log, 'a'));
    auto* finished = new Probe(&log, 'b');
    finished->bDeletePending = 1;
    list.add(finished);
    list.add(new Probe(&log, 'c', [](Probe& self) { self.bDeletePending = 1; }));
    list.add(new Probe(&log, 'd'));

    list.process();
    // b goes unprocessed; c is deleted right after its own process.
    EXPECT_EQ(log, "a~c~d");
    EXPECT_EQ(list.getCount(), 2);
    log.clear();
    list.process();
    EXPECT_EQ(log, "ad");
}

TEST_F(JovListOwnerTest, AListOfFinishedObjectsIsEmptiedByOneWalk) {
    std::string log;
    JovListOwner list;
    for (char name : {'a', 'b', 'c'}) {
        auto* probe = new Probe(&log, name);
        probe->bDeletePending = 1;
        list.add(probe);
    }
    list.process();
    EXPECT_EQ(log, "~~~");
    EXPECT_EQ(list.getCount(), 0);
}

TEST_F(JovListOwnerTest, AnObjectAddedDuringTheWalkRunsInTheSameFrameUnlessTheLastOneAddedIt) {
    std::string log;
    JovListOwner list;
    list.add(new Probe(&log, 'a', [&](Probe& self) {
        if (self.name == 'a') list.add(new Probe(&log, 'x'));
        self.action = nullptr;
    }));
    list.add(new Probe(&log, 'b'));
    list.process();
    EXPECT_EQ(log, "abx");

    log.clear();
    JovListOwner tail;
    tail.add(new Probe(&log, 'a', [&](Probe& self) {
        tail.add(new Probe(&log, 'y'));
        self.action = nullptr;
    }));
    tail.process();
    EXPECT_EQ(log, "a");
    log.clear();
    tail.process();
    EXPECT_EQ(log, "ay");
}

TEST_F(JovListOwnerTest, RenderRunsProcessWithoutRenderingChildren) {
    std::string log;
    Probe parent(&log, 'p');
    parent.add(new Probe(&log, 'c'));
    parent.render();
    EXPECT_EQ(log, "p");
    // The tick walk still reaches the children (their state machines).
    auto* child = static_cast<Probe*>(parent.head);
    child->StateBase::setState(2, 0.5, true);
    parent.tick(0.0, 0.5);
    EXPECT_EQ(child->state, 2u);
}

}  // namespace
