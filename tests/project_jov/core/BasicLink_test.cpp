/*
 * Tests an intrusive doubly linked list whose one type is both list and node: head and tail lead
 * to its children, while prev, next and owner place it in a parent. expectList checks all of these
 * links after a change. A BasicLink deletes the nodes it still holds when it dies, so tests with
 * nodes on the stack take them out by hand, and nodes made with new are left to the list or
 * deleted singly. OwnerLink differs: its destructor touches neither the list it is in nor its own
 * children.
 */
#include "BasicLink.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OwnerLink.h"

namespace {

// A node that records its destruction in a shared journal.
class Traced : public BasicLink {
public:
    Traced(std::string name, std::vector<std::string>* journal) : name(std::move(name)), journal(journal) {}
    // Runs before the base destructor deletes the children, so a parent's name lands in the
    // journal ahead of theirs.
    ~Traced() override { journal->push_back(name); }
    std::string name;
    // Borrowed: it must outlive the node, which writes to it while dying.
    std::vector<std::string>* journal;
};

// Checks every link of the list against the expected order.
void expectList(const BasicLink& list, const std::vector<const BasicLink*>& nodes) {
    ASSERT_EQ(list.getCount(), static_cast<std::int32_t>(nodes.size()));
    EXPECT_EQ(list.head, nodes.empty() ? nullptr : nodes.front());
    EXPECT_EQ(list.tail, nodes.empty() ? nullptr : nodes.back());
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        EXPECT_EQ(nodes[i]->owner, &list) << i;
        EXPECT_EQ(nodes[i]->prev, i == 0 ? nullptr : nodes[i - 1]) << i;
        EXPECT_EQ(nodes[i]->next, i + 1 == nodes.size() ? nullptr : nodes[i + 1]) << i;
    }
}

TEST(BasicLink, NewNodeIsEmpty) {
    BasicLink node;
    EXPECT_EQ(node.prev, nullptr);
    EXPECT_EQ(node.next, nullptr);
    EXPECT_EQ(node.head, nullptr);
    EXPECT_EQ(node.tail, nullptr);
    EXPECT_EQ(node.owner, nullptr);
    EXPECT_EQ(node.bDeletePending, 0);
    EXPECT_EQ(node.bSkip, 0);
    EXPECT_EQ(node.getCount(), 0);
    EXPECT_EQ(node.getNth(0), nullptr);
}

TEST(BasicLink, InsertionsKeepOrderAndLinks) {
    BasicLink list;
    BasicLink a, b, c, d, e;
    list.addHead(&b);  // empty list: head and tail
    expectList(list, {&b});
    list.addTail(&c);
    list.addHead(&a);
    expectList(list, {&a, &b, &c});
    list.insertAfter(&d, &a);  // in the middle
    expectList(list, {&a, &d, &b, &c});
    list.insertAfter(&e, &c);  // after the tail is addTail
    expectList(list, {&a, &d, &b, &c, &e});
    // Taken in list order, so each removal works on the current head and the last one on an only
    // node.
    list.remove(&a);
    list.remove(&d);
    list.remove(&b);
    list.remove(&c);
    list.remove(&e);
    expectList(list, {});

    BasicLink empty;
    BasicLink only;
    empty.insertAfter(&only, nullptr);  // empty list with no after node
    expectList(empty, {&only});
    empty.remove(&only);
}

TEST(BasicLink, RemoveRelinksNeighbours) {
    BasicLink list;
    BasicLink a, b, c;

    list.addTail(&a);
    list.remove(&a);  // the only node
    expectList(list, {});
    // Cleared by remove, and the node can then be added again, as below.
    EXPECT_EQ(a.owner, nullptr);

    list.addTail(&a);
    list.addTail(&b);
    list.remove(&a);  // head of two
    expectList(list, {&b});

    list.addHead(&a);
    list.addTail(&c);
    list.remove(&b);  // middle
    expectList(list, {&a, &c});
    list.remove(&c);  // tail
    expectList(list, {&a});
    list.remove(&a);
}

TEST(BasicLink, GetNthCountsEveryNode) {
    BasicLink list;
    BasicLink a, b, c;
    list.addTail(&a);
    list.addTail(&b);
    list.addTail(&c);
    // Neither flag hides a node: the count stays 3, and b and c keep indexes 1 and 2.
    b.bDeletePending = 1;
    c.bSkip = 1;
    EXPECT_EQ(list.getCount(), 3);
    // A negative index counts as 0, while 3, one past the last index, gives null.
    struct Case {
        std::int32_t n;
        BasicLink* node;
    } cases[] = {{-3, &a}, {0, &a}, {1, &b}, {2, &c}, {3, nullptr}, {100, nullptr}};
    for (const Case& cs : cases) {
        EXPECT_EQ(list.getNth(cs.n), cs.node) << cs.n;
    }
    list.remove(&a);
    list.remove(&b);
    list.remove(&c);
}

TEST(BasicLink, DestroyingAListDeletesItsNodesLastFirst) {
    std::vector<std::string> journal;
    auto* list = new Traced("list", &journal);
    list->addTail(new Traced("a", &journal));
    list->addTail(new Traced("b", &journal));
    auto* c = new Traced("c", &journal);
    list->addTail(c);
    c->addTail(new Traced("c.child", &journal));
    delete list;
    // The list's own destructor body runs first, then its nodes go last first;
    // a node's children go with it.
    EXPECT_EQ(journal, (std::vector<std::string>{"list", "c", "c.child", "b", "a"}));
}

TEST(BasicLink, DeletingAMemberLeavesTheListConsistent) {
    std::vector<std::string> journal;
    BasicLink list;
    auto* a = new Traced("a", &journal);
    auto* b = new Traced("b", &journal);
    auto* c = new Traced("c", &journal);
    list.addTail(a);
    list.addTail(b);
    list.addTail(c);
    // Takes effect at once: b is out of the list, and its name in the journal, before a is
    // deleted.
    b->deleteMe();
    expectList(list, {a, c});
    delete a;
    expectList(list, {c});
    list.deleteAll();
    expectList(list, {});
    EXPECT_EQ(journal, (std::vector<std::string>{"b", "a", "c"}));
}

TEST(OwnerLink, DestroyingItLeavesItsListAlone) {
    BasicLink registry;
    BasicLink first;
    registry.addTail(&first);
    auto* entry = new OwnerLink(nullptr);
    registry.addTail(entry);
    BasicLink child;
    entry->addTail(&child);  // not deleted with the entry
    // Saved as a number while the object lives, because the pointer's value may not be used after
    // the delete.
    const auto entryAddress = reinterpret_cast<std::uintptr_t>(entry);

    delete entry;
    // The list still names the dead entry: whoever destroys an OwnerLink
    // removes it first. Only the addresses are compared here.
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(registry.tail), entryAddress);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(first.next), entryAddress);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(child.owner), entryAddress);
    // Every link to the dead entry is cut by hand, or the destructors of child, first and registry
    // could follow it at the end of the scope.
    registry.head = registry.tail = nullptr;
    first.owner = first.next = nullptr;
    child.owner = nullptr;
}

TEST(OwnerLink, StandsForItsObjectAndAnswersTheBasicLinkRecord) {
    int object = 0;
    // An int stands in for the object, since the test only compares its address.
    OwnerLink entry(reinterpret_cast<JovBase*>(&object));
    EXPECT_EQ(entry.object, reinterpret_cast<JovBase*>(&object));
    EXPECT_EQ(entry.getRuntimeClass(), BasicLink::staticRuntimeClass());
    EXPECT_EQ(entry.getRuntimeClass()->name, "BasicLink");
}

}  // namespace
