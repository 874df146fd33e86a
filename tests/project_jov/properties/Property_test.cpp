/*
 * Checks how property objects carry a variable to and from packets and text. A value property is
 * built over the address of a local variable: a test sets the variable, calls netSerializeProperty
 * or toString and compares the bytes or string, then feeds bytes or text in and looks at the
 * variable. The same serialising call writes or reads according to the packet's mode. Pointer
 * tests first set up a resource manager, and a role where ids are needed; container tests pass the
 * call down a tree of members. Some tables depend on values left by earlier rows, so their order
 * matters.
 */
#include "Property.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "JColor.h"
#include "NetTestEngine.h"
#include "PropertyContainer.h"
#include "PropertyDWORD.h"
#include "PropertyDouble.h"
#include "PropertyFloat.h"
#include "PropertyInt.h"
#include "PropertyJColor.h"
#include "PropertyPointer.h"
#include "ResourceManager.h"
#include "RootObjectBase.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using testsupport::packetOf;
using testsupport::writtenBytes;

class PropertyTest : public NetTestEngine {};

// A newly made Packet is in writing mode, so the call emits the field instead of filling it. Only
// the container test passes flags other than the network default.
Bytes wireOf(Property& property, std::uint32_t packetFlags = PACKET_NETWORK) {
    Packet p(packetFlags, 64);
    property.netSerializeProperty(p);
    return writtenBytes(p);
}

TEST_F(PropertyTest, WireBytesByClassAndFlags) {
    std::int32_t i = 0;
    std::uint32_t word = 255;
    float f = 1.0f;
    double d = 1.0;
    JColor colour(0xAA, 0xBB, 0xCC, 0xDD);
    JovBase* pointer = nullptr;
    // Both closures capture the locals above by reference, so rows share fields and a value set by
    // one row stays for the next. The row that sets f to -0.0 therefore has to follow the float
    // rows that expect 1.0.
    struct Case {
        const char* what;
        std::function<std::unique_ptr<Property>()> make;
        std::function<void()> set;
        Bytes bytes;
    };
    // A signed int keeps six value bits, the sign (0x40) and a continuation bit (0x80) in its
    // first byte: -5 is 0x40 + 5 = 0x45, and 100 is 36 + 64, giving 0x24 + 0x80 = 0xA4, then 1. An
    // unsigned int has seven value bits in that byte: 300 is 44 + 2 * 128, giving 0xAC, 0x02.
    // Fixed-size values go low byte first, so half 1.0 (0x3C00) is 00 3C. Half -0.0 loses its
    // sign. The colour travels as its third, second, first and fourth constructor arguments.
    const Case cases[] = {
        {"int -5", [&] { return std::make_unique<PropertyInt>("i", 0, &i); }, [&] { i = -5; }, {0x45}},
        {"int 100", [&] { return std::make_unique<PropertyInt>("i", 0, &i); }, [&] { i = 100; }, {0xA4, 0x01}},
        {"unsigned int 300",
         [&] { return std::make_unique<PropertyInt>("i", PROPERTY_UNSIGNED, &i); },
         [&] { i = 300; },
         {0xAC, 0x02}},
        {"word", [&] { return std::make_unique<PropertyDWORD>("w", 0, &word); }, [] {}, {0xFF, 0x00, 0x00, 0x00}},
        {"float raw", [&] { return std::make_unique<PropertyFloat>("f", 0, &f); }, [] {}, {0x00, 0x00, 0x80, 0x3F}},
        {"float half 1.0",
         [&] { return std::make_unique<PropertyFloat>("f", PROPERTY_HALF, &f); },
         [] {},
         {0x00, 0x3C}},
        {"float half -0.0",
         [&] { return std::make_unique<PropertyFloat>("f", PROPERTY_HALF, &f); },
         [&] { f = -0.0f; },
         {0x00, 0x00}},
        {"double single",
         [&] { return std::make_unique<PropertyDouble>("d", 0, &d); },
         [] {},
         {0x00, 0x00, 0x80, 0x3F}},
        {"double half", [&] { return std::make_unique<PropertyDouble>("d", PROPERTY_HALF, &d); }, [] {}, {0x00, 0x3C}},
        {"colour", [&] { return std::make_unique<PropertyJColor>("c", 0, &colour); }, [] {}, {0xCC, 0xBB, 0xAA, 0xDD}},
        {"null pointer", [&] { return std::make_unique<PropertyPointer>("p", 0, &pointer, nullptr); }, [] {}, {0x00}},
        {"null resource",
         [&] { return std::make_unique<PropertyPointer>("p", PROPERTY_RESOURCE, &pointer, nullptr); },
         [] {},
         {0x00}},
    };
    for (const Case& c : cases) {
        c.set();
        std::unique_ptr<Property> property = c.make();
        EXPECT_EQ(wireOf(*property), c.bytes) << c.what;
    }
}

// Writing a double also changes the writer's own field: it is rounded to single precision even
// when the wire carries a half. The reader gets what the wire form can hold, so with PROPERTY_HALF
// the two ends differ: 0.1 stays 0.1f at the writer but arrives as 0.0999755859375. At the ends of
// the half range the expected values are further off, 129984 for 200000 and about 3.1e-05 for
// 1e-6.
TEST_F(PropertyTest, ValuesArriveInTheirWireForm) {
    struct Case {
        std::uint32_t flags;
        double written;
        double writerKeeps;
        double readerGets;
    } doubles[] = {
        {0, 0.1, 0.100000001490116, 0.100000001490116},
        {PROPERTY_HALF, 0.1, static_cast<double>(0.1f), 0.0999755859375},
        {PROPERTY_HALF, 200000.0, 200000.0, 129984.0},
        {PROPERTY_HALF, 1e-6, static_cast<double>(1e-6f), 3.0994415283203125e-05},
    };
    for (const Case& c : doubles) {
        double field = c.written;
        PropertyDouble writer("d", c.flags, &field);
        Packet p(PACKET_NETWORK, 8);
        writer.netSerializeProperty(p);
        // The tolerance has to be this tight to tell 0.1f from 0.1, which differ by only about
        // 1.5e-9.
        EXPECT_NEAR(field, c.writerKeeps, 1e-15) << c.written;
        // The same packet is turned from writing to reading; without this the reader's call would
        // append its own field.
        p.rewindToRead();
        // A start value that no row expects shows that the read really stored something.
        double received = -1.0;
        PropertyDouble reader("d", c.flags, &received);
        reader.netSerializeProperty(p);
        EXPECT_NEAR(received, c.readerGets, 1e-12) << c.written;
    }
}

TEST_F(PropertyTest, UnsignedIntOutOfRangeIsMalformed) {
    std::int32_t field = 3;
    PropertyInt property("i", PROPERTY_UNSIGNED, &field);
    // Five groups of seven bits, lowest first: four empty ones, then 8 shifted left by 28. That is
    // one more than a signed 32-bit field can hold, so the packet turns invalid and the field is
    // set to 0 instead of keeping its 3.
    auto p = packetOf({0x80, 0x80, 0x80, 0x80, 0x08});  // 2^31
    property.netSerializeProperty(*p);
    EXPECT_FALSE(p->isValid());
    EXPECT_EQ(field, 0);
}

TEST_F(PropertyTest, TextForms) {
    double d = 0;
    float f = 0;
    std::uint32_t w = 0;
    std::int32_t i = 0;
    JColor c(0xAA, 0xBB, 0xCC, 0xDD);
    PropertyDouble pd("d", 0, &d);
    PropertyFloat pf("f", 0, &f);
    PropertyDWORD pw("w", 0, &w);
    PropertyInt pi("i", 0, &i);
    PropertyJColor pc("c", 0, &c);
    // Doubles print with at least one decimal, and a value as small as 1e-10 comes out as "0.0". A
    // DWORD prints as eight lower-case hex digits. The colour text starts with the fourth
    // constructor argument: (AA, BB, CC, DD) gives ddaabbcc.
    struct Case {
        std::function<void()> set;
        Property& property;
        const char* text;
    } cases[] = {
        {[&] { d = 1.5; }, pd, "1.5"},
        {[&] { d = 2.0; }, pd, "2.0"},
        {[&] { d = 1e-10; }, pd, "0.0"},
        {[&] { d = -3.25; }, pd, "-3.25"},
        {[&] { d = std::numeric_limits<double>::infinity(); }, pd, "inf"},
        {[&] { f = 0.1f; }, pf, "0.100000001"},
        {[&] { w = 255; }, pw, "000000ff"},
        {[&] { i = -7; }, pi, "-7"},
        {[] {}, pc, "ddaabbcc"},
    };
    for (const Case& k : cases) {
        k.set();
        EXPECT_EQ(k.property.toString(), k.text);
    }

    // Text that does not parse leaves the field as it was, so these rows check against what came
    // before: "abc" expects the 42 of the row above it, and "x" expects the infinity set in the
    // first table. Leading blanks and trailing letters around a number are accepted. Moving or
    // removing a row can break a later one.
    struct Parse {
        Property& property;
        const char* text;
        std::function<bool()> holds;
    } parses[] = {
        {pw, "FF", [&] { return w == 255; }},
        {pw, "zz", [&] { return w == 255; }},
        {pi, "  42abc", [&] { return i == 42; }},
        {pi, "abc", [&] { return i == 42; }},
        {pd, "x", [&] { return d == std::numeric_limits<double>::infinity(); }},
        {pd, "-0.5", [&] { return d == -0.5; }},
        {pf, "2.5", [&] { return f == 2.5f; }},
        {pc, "01020304", [&] { return c == JColor(0x02, 0x03, 0x04, 0x01); }},
        {pc, "ddaabbcc", [&] { return c == JColor(0xAA, 0xBB, 0xCC, 0xDD); }},
    };
    for (const Parse& k : parses) {
        k.property.fromString(k.text);
        EXPECT_TRUE(k.holds()) << k.property.name << " from " << k.text;
    }
}

TEST_F(PropertyTest, PointerTextAcceptsOnlyNullLiveObjectsAndResources) {
    jov()->resourceManager = new ResourceManager;
    JovBase resource;
    JovBase live;
    jov()->resourceManager->addResource("snd_boom", &resource);
    JovBase* field = nullptr;
    // The class passed here is JovBase's own, so the class check cannot be what turns the later
    // strings away.
    PropertyPointer property("p", 0, &field, JovBase::staticRuntimeClass());

    EXPECT_EQ(property.toString(), "NULL");
    property.fromString("NULL");
    EXPECT_EQ(field, nullptr);

    property.fromString("snd_boom");
    EXPECT_EQ(field, &resource);
    EXPECT_EQ(property.toString(), "snd_boom") << "a resource gives its key without PROPERTY_RESOURCE";

    // Zero is the one plain number accepted without a live object behind it.
    property.fromString("0");
    EXPECT_EQ(field, nullptr);

    field = &live;
    const JString text = property.toString();
    // The address is printed in hex, padded with zeros to at least eight digits; longer addresses
    // are not cut.
    EXPECT_EQ(text, format("%08" PRIxPTR, reinterpret_cast<std::uintptr_t>(&live)));
    field = nullptr;
    property.fromString(text);
    EXPECT_EQ(field, &live) << "the printed address of a live object reads back";

    // Numbers that name no live object leave the field alone.
    int notAnObject = 0;
    // These cover numbers that are no object's address, the address of readable memory that holds
    // no JovBase, and text that is not hex at all.
    const JString strangers[] = {"ffff", "12345678",
                                 format("%" PRIxPTR, reinterpret_cast<std::uintptr_t>(&notAnObject)), "zz"};
    for (const JString& s : strangers) {
        property.fromString(s);
        EXPECT_EQ(field, &live) << s;
    }
    auto* gone = new JovBase;
    // The text has to be made before the delete, since the pointer's value may not be used
    // afterwards. No JovBase may be created between the delete and fromString either, as it could
    // take over the same address and make the text valid again.
    const JString goneText = format("%" PRIxPTR, reinterpret_cast<std::uintptr_t>(gone));
    delete gone;
    property.fromString(goneText);
    EXPECT_EQ(field, &live) << "a deleted object's address";
}

TEST_F(PropertyTest, PointerTravelsAsIdKeyOrCheckedAddress) {
    NetRole* role = makeRole(false);
    jov()->resourceManager = new ResourceManager;
    JovBase resource;
    jov()->resourceManager->addResource("img_x", &resource);
    auto* replicated = new JovBase;
    role->registerObject(replicated, 9);

    // An id of 9 fits in one byte. The resource key "img_x" takes its five characters plus one
    // byte. PROPERTY_RAW_POINTER puts the address itself on the wire only in a local packet; in a
    // network packet the object still goes by its id.
    struct Case {
        std::uint32_t propertyFlags;
        std::uint32_t packetFlags;
        JovBase* target;
        std::size_t wireSize;
    } cases[] = {
        {0, PACKET_NETWORK, replicated, 1},
        {PROPERTY_RESOURCE, PACKET_NETWORK, &resource, 6},
        {PROPERTY_RAW_POINTER, PACKET_NETWORK, replicated, 1},
        {PROPERTY_RAW_POINTER, PACKET_LOCAL, &resource, sizeof(void*)},
    };
    for (const Case& c : cases) {
        JovBase* field = c.target;
        PropertyPointer writer("p", c.propertyFlags, &field, nullptr);
        Packet p(c.packetFlags, 32);
        writer.netSerializeProperty(p);
        EXPECT_EQ(static_cast<std::size_t>(p.getDataLength()), c.wireSize) << c.propertyFlags;
        // Any class, the target's own, and one the target is not of.
        for (RuntimeClass* wanted : {static_cast<RuntimeClass*>(nullptr), JovBase::staticRuntimeClass(),
                                     RootObjectBase::staticRuntimeClass()}) {
            // A new packet is made from the written bytes on each pass, so every reader starts at
            // the first byte and an invalid state does not carry over.
            auto in = packetOf(writtenBytes(p), c.packetFlags);
            JovBase* received = nullptr;
            PropertyPointer reader("p", c.propertyFlags, &received, wanted);
            reader.netSerializeProperty(*in);
            // A null class accepts any object. The targets are plain JovBase objects, so asking
            // for RootObjectBase must spoil the packet and yield null, however the pointer
            // travelled.
            const bool fits = wanted != RootObjectBase::staticRuntimeClass();
            EXPECT_EQ(in->isValid(), fits) << c.propertyFlags;
            EXPECT_EQ(received, fits ? c.target : nullptr) << c.propertyFlags;
        }
    }

    // A raw address from outside must name a live object.
    int notAnObject = 0;
    std::uintptr_t address = reinterpret_cast<std::uintptr_t>(&notAnObject);
    Bytes raw(reinterpret_cast<std::uint8_t*>(&address), reinterpret_cast<std::uint8_t*>(&address) + sizeof address);
    auto p = packetOf(raw, PACKET_LOCAL);
    // Starting from a valid pointer shows that a refused address clears the field, unlike refused
    // text, which leaves it alone.
    JovBase* received = &resource;
    PropertyPointer reader("p", PROPERTY_RAW_POINTER, &received, nullptr);
    reader.netSerializeProperty(*p);
    EXPECT_FALSE(p->isValid());
    EXPECT_EQ(received, nullptr);

    // The id is given up while the object still exists.
    role->unregisterObject(replicated);
    delete replicated;
}

// A container skips excluded members and those of the other direction; the
// reader builds the same tree.
TEST_F(PropertyTest, ContainerSerialisesMembersByTheirFlags) {
    std::int32_t values[5] = {1, 2, 3, 4, 5};
    const std::uint32_t flags[5] = {0, PROPERTY_NOT_NETWORK, PROPERTY_NOT_LOCAL, PROPERTY_ONLY_WRITING,
                                    PROPERTY_ONLY_READING};
    // Every tree gets the same shape and flags and differs only in the array its members point
    // into, so writer and reader agree on the order of values.
    auto build = [&](std::int32_t* fields) {
        auto root = std::make_unique<PropertyContainer>("root", 0);
        auto* group = new PropertyContainer("group", 0);
        root->addTail(group);
        for (int k = 0; k < 5; ++k) group->addTail(new PropertyInt("v", flags[k], &fields[k]));
        return root;
    };
    for (std::uint32_t packetFlags : {PACKET_NETWORK, PACKET_LOCAL, 0u}) {
        auto writer = build(values);
        // Only values 1 and 4 are written, whichever packet flags are used: a member with either
        // NOT flag is left out of both kinds of packet, and the one for reading only is skipped
        // when writing.
        EXPECT_EQ(wireOf(*writer, packetFlags), (Bytes{0x01, 0x04})) << packetFlags;
    }
    std::int32_t read[5] = {0, 0, 0, 0, 0};
    auto reader = build(read);
    // The reader takes 7 for the unflagged member and 8 for the read-only one, the next it
    // accepts. Nothing asks for the 9, so one byte remains.
    auto p = packetOf({0x07, 0x08, 0x09});
    reader->netSerializeProperty(*p);
    EXPECT_EQ(read[0], 7);
    EXPECT_EQ(read[1], 0);
    EXPECT_EQ(read[2], 0);
    EXPECT_EQ(read[3], 0) << "written only";
    EXPECT_EQ(read[4], 8) << "read only";
    EXPECT_EQ(p->getRemaining(), 1);
}

TEST_F(PropertyTest, ContainerTextAndTreeSearches) {
    PropertyContainer empty("e", 0);
    EXPECT_EQ(empty.toString(), "(empty)");
    std::int32_t v = 0;
    auto* member = new PropertyInt("m", 0, &v);
    empty.addTail(member);
    member->bDeletePending = 1;
    EXPECT_EQ(empty.toString(), "...") << "a member pending deletion still counts";

    // root { a(marked) { a1 }, b { b1(marked), b2 } }
    PropertyContainer root("root", 0);
    auto* a = new PropertyContainer("a", PROPERTY_MARKED);
    auto* a1 = new PropertyInt("a1", 0x80, &v);
    auto* b = new PropertyContainer("b", 0x80);
    auto* b1 = new PropertyInt("b1", PROPERTY_MARKED, &v);
    auto* b2 = new PropertyInt("b2", 0, &v);
    root.addTail(a);
    a->addTail(a1);
    root.addTail(b);
    b->addTail(b1);
    b->addTail(b2);
    // b1 is preferred to a, although a comes earlier and stands one level higher.
    EXPECT_EQ(root.findMarked(), b1);
    b->bSkip = 1;
    EXPECT_EQ(root.findMarked(), a) << "members not live are passed over with their subtree";
    b->bSkip = 0;

    PropertyContainer lone("lone", PROPERTY_MARKED);
    lone.addTail(new PropertyInt("x", 0, &v));
    // With no marked member inside, the container on which the search was started can itself be
    // the result.
    EXPECT_EQ(lone.findMarked(), &lone);

    // Flag 0x80 on a1 and b: both go, b with its members; root stays.
    root.deleteFlagged(0x80);
    // Here a1, b, b1 and b2 are no longer valid pointers; only a may still be used, and only until
    // the next call removes it too.
    ASSERT_EQ(root.getCount(), 1);
    EXPECT_EQ(root.head, a);
    EXPECT_EQ(a->head, nullptr);
    root.deleteFlagged(PROPERTY_MARKED);
    EXPECT_EQ(root.head, nullptr);
}

}  // namespace
