// Reading the user configuration's numbers against the range their reader
// works with: what passes, what is repaired, what the log and the file say.
#include "ConfigSection.h"

#include <gtest/gtest.h>

#include <string>

#include "MemoryIniFile.h"
#include "TestEngine.h"

namespace {

// Works on the engine's own configuration, which is held in memory here, so a repair can be read
// back through config() and its log line through logText().
class ConfigSectionTest : public TestEngine {
protected:
    MemoryIniFile& config() { return *jov()->config; }
    // The repair line of a key, as the log shows it.
    static std::string repairLine(const std::string& key, const std::string& held, const std::string& stored) {
        // held is the text found in the file and stored is the default as it is written back, so a
        // number must be passed here in its stored form.
        return "ConfigSection(): [S] " + key + "='" + held + "' is out of range: using the default " + stored + ".\n";
    }
};

// Both limits belong to the range, so 1 and 100 pass while 0 and 101 become 7. "50xyz" is read as
// its leading 50 and passes; "abc" has no number and is repaired.
TEST_F(ConfigSectionTest, IntegersOutsideTheirRangeTakeTheDefault) {
    struct Case {
        const char* held;  // null: the key is missing
        std::int32_t expected;
        bool repaired;
    } cases[] = {
        {nullptr, 7, false}, {"12", 12, false},    {"1", 1, false},          {"100", 100, false},
        {"0", 7, true},      {"101", 7, true},     {"-2147483648", 7, true}, {"99999999999", 7, true},
        {"abc", 7, true},    {"50xyz", 50, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.held != nullptr ? c.held : "missing");
        // Clears what the previous case left, so the missing key is really missing.
        config().removeKey("S", "n");
        if (c.held != nullptr) config().setString("S", "n", c.held);
        EXPECT_EQ(ConfigSection(&config(), "S").readInt("n", 7, 1, 100), c.expected);
        // Holds for the missing key too: its default is written to the file, but without a repair
        // line in the log.
        EXPECT_EQ(config().getInt("S", "n"), c.expected);
        // The log keeps growing through the loop; the held text in the line tells one case from
        // another.
        const bool logged = logText().find(repairLine("n", c.held != nullptr ? c.held : "", "7")) != std::string::npos;
        EXPECT_EQ(logged, c.repaired);
    }
}

// A NaN compares false with both limits, so a test for "below or above" alone would let it
// through. The infinities and 1e10 simply lie outside 0 to 1.
TEST_F(ConfigSectionTest, DoublesOutsideTheirRangeOrNotANumberTakeTheDefault) {
    struct Case {
        const char* held;
        double expected;
        bool repaired;
    } cases[] = {
        {"0.02", 0.02, false}, {"0", 0.0, false},    {"1", 1.0, false},    {"1e6", 0.015, true},  {"1e10", 0.015, true},
        {"-0.5", 0.015, true}, {"nan", 0.015, true}, {"inf", 0.015, true}, {"-inf", 0.015, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.held);
        config().setString("S", "frameRate", c.held);
        EXPECT_EQ(ConfigSection(&config(), "S").readDouble("frameRate", 0.015, 0.0, 1.0), c.expected);
        if (c.repaired) {
            // The default is stored with eight decimals, so 0.015 becomes "0.01500000", and the
            // log shows the same text.
            EXPECT_EQ(config().getString("S", "frameRate"), "0.01500000");
            EXPECT_NE(logText().find(repairLine("frameRate", c.held, "0.01500000")), std::string::npos);
        } else {
            // A value in range is not rewritten: "1" stays "1" and does not become "1.00000000".
            EXPECT_EQ(config().getString("S", "frameRate"), c.held);
        }
    }
}

TEST_F(ConfigSectionTest, TextsAndSwitchesAreWrittenWhenMissingAndReadAsTheyStand) {
    ConfigSection keys(&config(), "S");
    EXPECT_EQ(keys.readString("warning", "notice"), "notice");
    EXPECT_TRUE(keys.readBool("bOn", true));
    EXPECT_EQ(config().getString("S", "bOn"), "Yes");
    config().setString("S", "bOff", "maybe");
    // Text that is no clear yes reads as false even though the default is true, and it is left in
    // the file as it stands.
    EXPECT_FALSE(keys.readBool("bOff", true));
    EXPECT_EQ(config().getString("S", "bOff"), "maybe");
}

TEST_F(ConfigSectionTest, AValueTheReaderRefusesLaterIsRepairedTheSameWay) {
    config().setString("S", "frequency", "44100");
    ConfigSection keys(&config(), "S");
    // 44100 lies within the range, so readInt() keeps it and repairs nothing. Only repairInt()
    // replaces it, logging the value held until then.
    EXPECT_EQ(keys.readInt("frequency", 22050, 8000, 96000), 44100);
    keys.repairInt("frequency", 22050);
    EXPECT_EQ(config().getString("S", "frequency"), "22050");
    EXPECT_NE(logText().find(repairLine("frequency", "44100", "22050")), std::string::npos);
}

TEST_F(ConfigSectionTest, WithoutAConfigurationEveryKeyReadsItsDefault) {
    ConfigSection keys(nullptr, "S");
    EXPECT_EQ(keys.readInt("n", 7, 1, 100), 7);
    EXPECT_EQ(keys.readDouble("d", 0.5, 0.0, 1.0), 0.5);
    EXPECT_FALSE(keys.readBool("b", false));
    EXPECT_EQ(keys.readString("s", "x"), "x");
    // There is no file to write the default to, so the call must simply return.
    keys.repairInt("n", 7);
}

}  // namespace
