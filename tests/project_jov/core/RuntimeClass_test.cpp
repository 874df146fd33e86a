/*
 * Exercises the class records and the registry that links them. Constructing a RuntimeClass puts
 * it at the front of its manager's list, which findByHash() walks, so lookups work before any
 * sorting. buildClassArray() then sorts the records by name, gives each one its index, and sets
 * bBadClasses when names repeat. Most tests use a local manager and made-up records; the last one
 * reads the shared manager that the engine's own classes register with.
 */
#include "RuntimeClass.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "BasicLink.h"
#include "ErrorManager.h"
#include "Jov.h"
#include "JovBase.h"
#include "Logger.h"
#include "ResourceManager.h"
#include "RuntimeClassManager.h"

namespace {

// The registered classes of the finished program, in index order, with
// whether each goes by a number of its own.
struct TableEntry {
    const char* name;
    bool numbered;
};
// Must stay in ascending byte order, because the tests compare the sorted array with it position
// by position or walk it forwards. "RPC" stands before "Renderable" since 'P' (0x50) is below 'e'
// (0x65), and the numbered names come last since '_' (0x5F) follows the capitals.
const TableEntry kClassTable[] = {
    {"BasicLink", false},
    {"Camera", false},
    {"Console", false},
    {"Context", false},
    {"ContextAutoConfigure", false},
    {"ContextBlender", false},
    {"ContextManager", false},
    {"ErrorManager", false},
    {"FileManager", false},
    {"FontGDI", false},
    {"FontQuad", false},
    {"FontQuadCacheEntry", false},
    {"Jov", false},
    {"JovAudio", false},
    {"JovBase", false},
    {"JovGraphics", false},
    {"JovInput", false},
    {"JovNetwork", false},
    {"Logger", false},
    {"Property", false},
    {"PropertyContainer", false},
    {"PropertyDWORD", false},
    {"PropertyDouble", false},
    {"PropertyFloat", false},
    {"PropertyInt", false},
    {"PropertyJColor", false},
    {"PropertyPointer", false},
    {"Quad", false},
    {"RPC", false},
    {"Renderable", false},
    {"ResourceManager", false},
    {"Skin", false},
    {"Sound", false},
    {"SoundChannel", false},
    {"Texture", false},
    {"TimeKeeper", false},
    {"VertexBuffer", false},
    {"_02468b57", true},
    {"_04790976", true},
    {"_21ae2a05", true},
    {"_4472ef3a", true},
    {"_67719ab0", true},
    {"_7b13321b", true},
    {"_98af025c", true},
    {"_9a4605a1", true},
    {"_ae3f6255", true},
    {"_cfad751b", true},
};
constexpr std::size_t kClassCount = sizeof(kClassTable) / sizeof(kClassTable[0]);

// Skips the underscore and reads the rest as hexadecimal: "_02468b57" gives 0x02468b57. std::stoul
// throws if no hex digit follows the first character, so this is for numbered entries only.
std::uint32_t hashOfNumberedName(const char* name) {
    return static_cast<std::uint32_t>(std::stoul(name + 1, nullptr, 16));
}

// Counts the factory calls. Its address also serves as the object that createMarker() hands out,
// so a test can recognise the result without allocating anything.
int created = 0;
void* createMarker() {
    ++created;
    return &created;
}

// The hash starts at 0 and for each byte becomes 33 times itself plus the byte taken as signed.
// "AB" gives 33 * 65 + 66 = 2211, "A\xE9" gives 2145 - 23 = 2122, and "\xE9" alone wraps to
// 4294967273.
TEST(RuntimeClass, NameHashIs33hPlusSignedByte) {
    struct Case {
        const char* name;
        std::uint32_t hash;
    } cases[] = {
        {"", 0u},
        {"A", 65u},
        {"AB", 33u * 65u + 66u},
        {"A\xE9", 33u * 65u - 23u},  // a byte of 0xE9 adds -23
        {"\xE9", static_cast<std::uint32_t>(-23)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RuntimeClass::hashName(c.name), c.hash) << c.name;
    }
    // The arithmetic wraps modulo 2^32.
    std::uint32_t h = 0;
    // Whether plain char is signed depends on the platform, but this name is pure ASCII, so the
    // conversion gives the same value either way. Its twenty characters are enough to overflow 32
    // bits.
    for (const char* p = "ContextAutoConfigure"; *p; ++p) h = h * 33u + static_cast<std::uint32_t>(*p);
    EXPECT_EQ(RuntimeClass::hashName("ContextAutoConfigure"), h);
}

TEST(RuntimeClass, KindTestsFollowTheParentChain) {
    RuntimeClassManager manager;
    RuntimeClass basicLink(manager, 1, "BasicLink", nullptr, nullptr);
    RuntimeClass root(manager, 2, "Root", nullptr, nullptr);
    // Passes its own address while it is being constructed. The constructor has to turn that into
    // a null parent, or a walk up the chain would never end.
    RuntimeClass selfParent(manager, 3, "SelfParent", &selfParent, nullptr);
    RuntimeClass jovBase(manager, 4, "JovBase", &basicLink, nullptr);
    RuntimeClass skin(manager, 5, "Skin", &jovBase, nullptr);
    RuntimeClass quad(manager, 6, "Quad", &skin, createMarker);

    EXPECT_EQ(selfParent.parent, nullptr);  // given itself as parent: a root class
    EXPECT_TRUE(quad.isKindOf(&quad));
    EXPECT_TRUE(quad.isKindOf(&skin));
    EXPECT_TRUE(quad.isKindOf(&jovBase));
    EXPECT_TRUE(jovBase.isKindOf(&basicLink));
    EXPECT_FALSE(basicLink.isKindOf(&jovBase));
    EXPECT_FALSE(quad.isKindOf(&root));
    EXPECT_FALSE(quad.isKindOf(nullptr));

    // Skin was given no factory, and createObject() answers that with null instead of calling
    // through a null pointer.
    EXPECT_EQ(skin.createObject(), nullptr);
    created = 0;
    EXPECT_EQ(quad.createObject(), &created);
    EXPECT_EQ(created, 1);
}

// New records go in at the front of the list, so of two records with the same hash the later one
// is found and hides the earlier.
TEST(RuntimeClassManager, FindByHashWalksFromTheLatestRecord) {
    RuntimeClassManager manager;
    RuntimeClass first(manager, RuntimeClass::hashName("Twin"), "Twin", nullptr, nullptr);
    RuntimeClass other(manager, RuntimeClass::hashName("Other"), "Other", nullptr, nullptr);
    RuntimeClass second(manager, RuntimeClass::hashName("Twin"), "Twin", nullptr, nullptr);
    EXPECT_EQ(manager.firstClass, &second);
    EXPECT_EQ(second.nextClass, &other);
    EXPECT_EQ(other.nextClass, &first);
    EXPECT_EQ(manager.findByHash(RuntimeClass::hashName("Twin")), &second);
    EXPECT_EQ(manager.findByHash(RuntimeClass::hashName("Other")), &other);
    EXPECT_EQ(manager.findByHash(12345u), nullptr);

    EXPECT_EQ(first.index, -1);  // before the array is built
    EXPECT_TRUE(manager.classArray.empty());
    manager.buildClassArray();
    // The two Twin records raise the flag, yet the array is still complete and sorted, with Other
    // at index 0.
    EXPECT_TRUE(manager.bBadClasses);  // the registry still works
    EXPECT_EQ(manager.classArray.size(), 3u);
    EXPECT_EQ(manager.classArray[0], &other);
}

// Registers the finished program's 47 classes in a shuffled order and checks
// that the sort reproduces the table, whatever the order of registration.
TEST(RuntimeClassManager, SortReproducesTheClassTable) {
    std::vector<std::size_t> order(kClassCount);
    for (std::size_t i = 0; i < kClassCount; ++i) order[i] = i;
    // The fixed seed repeats the same sequence of shuffles on each run, so a failure can be
    // reproduced.
    std::mt19937 random(7);
    for (int round = 0; round < 3; ++round) {
        std::shuffle(order.begin(), order.end(), random);
        RuntimeClassManager manager;
        // Indexed by table position, not by order of creation, so records[i] can be compared with
        // kClassTable[i] after the sort. Holding pointers keeps each record at a fixed address,
        // which the manager's linked list depends on.
        std::vector<std::unique_ptr<RuntimeClass>> records(kClassCount);
        for (std::size_t i : order) {
            const TableEntry& e = kClassTable[i];
            // A numbered class takes its hash from the digits in its name, the others from hashing
            // the text.
            const std::uint32_t hash = e.numbered ? hashOfNumberedName(e.name) : RuntimeClass::hashName(e.name);
            records[i] = std::make_unique<RuntimeClass>(manager, hash, e.name, nullptr, nullptr);
        }
        for (const auto& record : records) EXPECT_EQ(record->index, -1);
        manager.buildClassArray();
        EXPECT_FALSE(manager.bBadClasses);
        ASSERT_EQ(manager.classArray.size(), kClassCount);
        for (std::size_t i = 0; i < kClassCount; ++i) {
            EXPECT_EQ(manager.classArray[i]->name, kClassTable[i].name) << i;
            EXPECT_EQ(records[i]->index, static_cast<std::int32_t>(i)) << kClassTable[i].name;
        }
    }
}

TEST(RuntimeClassManager, NamesCompareAsUnsignedBytesPrefixFirst) {
    struct Case {
        const char* smaller;
        const char* larger;
    } cases[] = {
        {"RPC", "Renderable"},                // 'P' is below 'e'
        {"Context", "ContextAutoConfigure"},  // a prefix first
        {"Z", "_0"},                          // '_' after the capitals
        {"z", "\xE9"},                        // bytes compare unsigned
        {"", "A"},
    };
    for (const Case& c : cases) {
        RuntimeClassManager manager;
        // The smaller name is registered between the two larger ones, so neither the order of
        // registration nor its reverse gives the expected indices. The hashes 1, 2 and 3 do not
        // follow the expected order either: only the name counts.
        RuntimeClass larger(manager, 1, c.larger, nullptr, nullptr);
        RuntimeClass smaller(manager, 2, c.smaller, nullptr, nullptr);
        // The larger name with one more byte. By the prefix rule it belongs right after larger, as
        // "Renderable~" does after "Renderable".
        RuntimeClass larger2(manager, 3, JString(c.larger) + "~", nullptr, nullptr);
        manager.buildClassArray();
        EXPECT_FALSE(manager.bBadClasses);
        EXPECT_EQ(smaller.index, 0) << c.smaller << " < " << c.larger;
        EXPECT_EQ(larger.index, 1) << c.smaller << " < " << c.larger;
        EXPECT_EQ(larger2.index, 2);
    }
}

TEST(RuntimeClassManager, EqualNamesAnywhereAreFound) {
    // Equal names at the front, in the middle and at the end of the order.
    const std::vector<std::vector<const char*>> sets = {
        {"A", "A", "B", "C"}, {"C", "B", "A", "B"}, {"D", "C", "B", "A", "D"}, {"X", "Y", "Z", "Z"}};
    for (const auto& names : sets) {
        RuntimeClassManager manager;
        std::vector<std::unique_ptr<RuntimeClass>> records;
        // Equal names need not be registered next to each other: C, B, A, B sorts to A, B, B, C,
        // where the pair becomes adjacent.
        for (const char* n : names) records.push_back(std::make_unique<RuntimeClass>(manager, 0, n, nullptr, nullptr));
        manager.buildClassArray();
        EXPECT_TRUE(manager.bBadClasses) << names.size();
    }
}

// The number becomes eight lower-case hex digits after an underscore, with leading zeros kept, so
// hashOfNumberedName() can turn the name back into the same number.
TEST(RuntimeClassManager, NumberedNamesCarryTheirNumber) {
    EXPECT_EQ(RuntimeClass::numberName(0x02468b57u), "_02468b57");
    EXPECT_EQ(RuntimeClass::numberName(0xcfad751bu), "_cfad751b");
    EXPECT_EQ(RuntimeClass::numberName(0u), "_00000000");
}

// What this build registers: its records answer by class, carry the name
// hash, and sort in the order of the finished program's table.
TEST(RuntimeClassManager, RegisteredClassesFollowTheTable) {
    const std::vector<RuntimeClass*> engineClasses = {
        BasicLink::staticRuntimeClass(), JovBase::staticRuntimeClass(),      Jov::staticRuntimeClass(),
        Logger::staticRuntimeClass(),    ErrorManager::staticRuntimeClass(), ResourceManager::staticRuntimeClass(),
    };
    EXPECT_EQ(JovBase::staticRuntimeClass()->parent, BasicLink::staticRuntimeClass());
    for (RuntimeClass* c : engineClasses) {
        if (c != JovBase::staticRuntimeClass()) {
            // JovBase is the one class in this list with a parent; the others are roots.
            EXPECT_EQ(c->parent, nullptr) << c->name;
        }
    }
    RuntimeClassManager* manager = RuntimeClassManager::getInstance();
    manager->buildClassArray();
    EXPECT_FALSE(manager->bBadClasses);
    // A lower bound, not an exact count, since the shared manager also holds any other class
    // linked into the test program.
    ASSERT_GE(manager->classArray.size(), engineClasses.size());
    EXPECT_LT(manager->classArray.size(), 1024u);

    // Moves forward only. Both sequences are sorted, so table entries that this build does not
    // register are stepped over, while a name that is unknown or out of order runs the position
    // off the end of the table.
    std::size_t tablePosition = 0;
    for (std::size_t i = 0; i < manager->classArray.size(); ++i) {
        const RuntimeClass* c = manager->classArray[i];
        EXPECT_EQ(c->index, static_cast<std::int32_t>(i));
        // findByHash() returns the latest record with a hash, so getting c itself back shows that
        // no later record shares its hash.
        EXPECT_EQ(manager->findByHash(c->hash), c) << c->name;
        while (tablePosition < kClassCount && c->name != kClassTable[tablePosition].name) ++tablePosition;
        // Has to stop the test here, because the table is indexed with this position next.
        ASSERT_LT(tablePosition, kClassCount) << c->name << " is not in the class table, or out of its order";
        const std::uint32_t expected = kClassTable[tablePosition].numbered
                                           ? hashOfNumberedName(kClassTable[tablePosition].name)
                                           : RuntimeClass::hashName(kClassTable[tablePosition].name);
        EXPECT_EQ(c->hash, expected) << c->name;
    }
    // An index still at -1 would mean that the class never reached the manager's list.
    for (RuntimeClass* c : engineClasses) EXPECT_GE(c->index, 0) << c->name;

    // Factories: BasicLink and JovBase can be made by class; the services cannot.
    auto* link = static_cast<BasicLink*>(BasicLink::staticRuntimeClass()->createObject());
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->getRuntimeClass(), BasicLink::staticRuntimeClass());
    delete link;
    // Only the presence of the factory is checked. Calling it would make a JovBase, and this test
    // runs without the TestEngine fixture.
    EXPECT_NE(JovBase::staticRuntimeClass()->createFunction, nullptr);
    EXPECT_EQ(Logger::staticRuntimeClass()->createObject(), nullptr);
    EXPECT_EQ(Jov::staticRuntimeClass()->createObject(), nullptr);
}

}  // namespace
