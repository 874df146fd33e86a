/*
 * Pins down the string type and its free helpers: hashing, number parsing, editing in place and
 * printf-style formatting. Most tests run a table of inputs and expected results through one
 * function. The editing helpers change their argument, so each case starts from a fresh string.
 * Line extraction eats its argument from the front, so both the returned line and the rest are
 * checked. The formatting tests also let the target serve as format or argument, and push results
 * past the length limit.
 */
#include "JString.h"

#include <gtest/gtest.h>

#include <unordered_map>

namespace {

// Each step is hash * 5 + byte, with the byte signed. For "abc": 97, then 97 * 5 + 98 = 583, then
// 583 * 5 + 99 = 3014.
TEST(JStringHash, MatchesTheSignedByteRecurrence) {
    struct Case {
        JString text;
        std::uint32_t hash;
    } cases[] = {
        {"", 0u},
        {"abc", 3014u},
        {"\xE9", 4294967273u},  // 0xE9 counts as -23
        {"a\xE9", 5u * 97u - 23u},
        {JString("ab\0cd", 5), 5u * 97u + 98u},  // stops at the zero byte
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JStringHash()(c.text), c.hash) << c.text;
        // Both hashers must agree, or a container's hash would depend on which one it was declared
        // with.
        EXPECT_EQ(std::hash<JString>()(c.text), c.hash) << c.text;
    }
    // A long text wraps modulo 2^32 rather than overflowing.
    JString longText(100, 'z');
    std::uint32_t h = 0;
    for (int i = 0; i < 100; ++i) h = h * 5u + 'z';
    EXPECT_EQ(JStringHash()(longText), h);
}

TEST(JStringHash, KeysAreCaseSensitive) {
    std::unordered_map<JString, int, JStringHash> map;
    map["Key"] = 1;
    map["key"] = 2;
    EXPECT_EQ(map.size(), 2u);
    EXPECT_EQ(map.at("Key"), 1);
}

TEST(JStringType, ConvertsFromStandardStringResults) {
    JString a("foo");
    JString joined = a + "bar";
    EXPECT_EQ(joined, "foobar");
    JString sub = joined.substr(3);
    EXPECT_EQ(sub, "bar");
    JString copy;
    copy = sub;
    EXPECT_EQ(copy, sub);
}

// Parsing skips leading blanks, reads base ten and stops at the first character that does not fit,
// so "0x10" gives 0 and "3.9" gives 3. Text without a number gives 0, and integers out of range
// stick at the nearest limit.
TEST(StringParsing, IntegersAndDoubles) {
    struct IntCase {
        const char* text;
        int value;
    } ints[] = {
        {"", 0},
        {"abc", 0},
        {"-", 0},
        {"42xyz", 42},
        {" \t\r\n17", 17},
        {"-8", -8},
        {"+5", 5},
        {"3.9", 3},
        {"0x10", 0},
        {"99999999999", 2147483647},
        {"-99999999999", -2147483647 - 1},
    };
    for (const IntCase& c : ints) EXPECT_EQ(stringToInt(c.text), c.value) << '"' << c.text << '"';

    struct DoubleCase {
        const char* text;
        double value;
    } doubles[] = {
        {"", 0.0}, {"kg", 0.0}, {"2.5kg", 2.5}, {"1e3", 1000.0}, {"  -0.125", -0.125}, {"7", 7.0},
    };
    for (const DoubleCase& c : doubles) EXPECT_DOUBLE_EQ(stringToDouble(c.text), c.value) << '"' << c.text << '"';
}

TEST(StringEditing, ReplaceAll) {
    struct Case {
        const char* text;
        const char* from;
        const char* to;
        const char* result;
    } cases[] = {
        {"aaa", "aa", "b", "ba"},   // left to right, no overlap
        {"aa", "a", "aa", "aaaa"},  // inserted text is not searched again
        {"a.b.c", ".", "", "abc"},
        {"abc", "x", "y", "abc"},
        {"abc", "", "y", "abc"},  // empty search text changes nothing
        {"%s and %s", "%s", "%d", "%d and %d"},
    };
    for (const Case& c : cases) {
        JString text(c.text);
        // Searching inserted text again would make the "a" to "aa" case grow without end.
        replaceAll(text, c.from, c.to);
        EXPECT_EQ(text, c.result) << c.text << " / " << c.from;
    }
}

TEST(StringEditing, CaseConversionTouchesOnlyAsciiLetters) {
    // 0xC9 and 0xE9 are an upper and lower case pair in Latin-1, yet both must stay as they are in
    // either direction. "[" comes right after "Z" in ASCII and catches a range that is one too
    // long.
    JString text("Hello \xC9t\xE9 \xFF Z09[");
    makeLowerCase(text);
    EXPECT_EQ(text, "hello \xC9t\xE9 \xFF z09[");
    makeUpperCase(text);
    EXPECT_EQ(text, "HELLO \xC9T\xE9 \xFF Z09[");
}

// Only space, tab, CR and LF are trimmed; form feed and vertical tab stay, although the C
// library's isspace counts them as space.
TEST(StringEditing, Trim) {
    struct Case {
        const char* text;
        const char* result;
    } cases[] = {
        {" \t\r\n", ""}, {"", ""}, {"  a b  ", "a b"}, {"\r\nx\r\n", "x"}, {"x\f", "x\f"}, {"\vx", "\vx"},
    };
    for (const Case& c : cases) {
        JString text(c.text);
        trim(text);
        EXPECT_EQ(text, c.result);
    }
}

TEST(StringEditing, ExtractLineSplitsLfAndCrLf) {
    // A CR goes only together with the LF after it, so the last piece, which has no LF, keeps its
    // own.
    JString text("one\r\ntwo\n\nthree\r");
    std::vector<JString> lines;
    while (!text.empty()) lines.push_back(extractLine(text));
    EXPECT_EQ(lines, (std::vector<JString>{"one", "two", "", "three\r"}));

    // A closing LF ends the last line and does not start another, empty one.
    JString endsWithLf("last\n");
    EXPECT_EQ(extractLine(endsWithLf), "last");
    EXPECT_TRUE(endsWithLf.empty());

    JString lone("\r\n");
    EXPECT_EQ(extractLine(lone), "");
    EXPECT_TRUE(lone.empty());

    JString innerCr("a\rb\nc");
    EXPECT_EQ(extractLine(innerCr), "a\rb");
    EXPECT_EQ(innerCr, "c");

    // Empty text and a blank line both return "", so a caller has to test for empty text before
    // the call, as the loop above does.
    JString empty;
    EXPECT_EQ(extractLine(empty), "");
    EXPECT_TRUE(empty.empty());
}

TEST(Formatting, PrintfConversions) {
    EXPECT_EQ(format("%s(): %s", "Logger", "Started."), "Logger(): Started.");
    EXPECT_EQ(format("%d|%5.2f|%x|%.3lf", -7, 3.14159, 255u, 0.5), "-7| 3.14|ff|0.500");
    EXPECT_EQ(format("no conversions"), "no conversions");
    JString out("old");
    formatInto(out, "%s:%d", "bmp_chicken", 3);
    EXPECT_EQ(out, "bmp_chicken:3");
}

TEST(Formatting, FormatHeldInAString) {
    JString fmt("Score: %d");
    EXPECT_EQ(format(fmt, 1200), "Score: 1200");
    JString out;
    formatInto(out, fmt, 5);
    EXPECT_EQ(out, "Score: 5");
    // The format may be the target itself.
    JString self("%d%%");
    // The result must be complete before the target is written, since writing it destroys the
    // format being read.
    formatInto(self, self, 50);
    EXPECT_EQ(self, "50%");
}

TEST(Formatting, ArgumentMayPointIntoTheTarget) {
    JString out("abc");
    // Both arguments point into the target's own buffer, which must stay intact until they have
    // been read.
    formatInto(out, "[%s|%s]", out.c_str(), out.c_str());
    EXPECT_EQ(out, "[abc|abc]");
}

TEST(Formatting, ZeroByteEndsTheResult) { EXPECT_EQ(format("ab%cde", 0), "ab"); }

TEST(Formatting, ResultIsCutAtTheLimit) {
    // FORMAT_LIMIT - 1 characters is the longest result that passes whole.
    JString longest(FORMAT_LIMIT - 1, 'x');
    EXPECT_EQ(format("%s", longest.c_str()), longest);

    JString tooLong(FORMAT_LIMIT + 100, 'y');
    // The "!" comes after the cut and is lost without any error.
    JString cut = format("%s!", tooLong.c_str());
    EXPECT_EQ(cut.size(), FORMAT_LIMIT - 1);
    EXPECT_EQ(cut, JString(FORMAT_LIMIT - 1, 'y'));
    // Padding far past the limit stays within the scratch too.
    EXPECT_EQ(format("%200000d", 1).size(), FORMAT_LIMIT - 1);
}

}  // namespace
