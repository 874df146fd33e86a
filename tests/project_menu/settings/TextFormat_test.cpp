// Numbers with the language's thousands separator, percentages in tenths and
// times in minutes and seconds, at their edges and with the signs no caller
// passes today.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "Language.h"
#include "TestEngine.h"
#include "TextFormat.h"

namespace {

// The fixture's own Language stands behind the engine's pointer for one test. The member is built
// before SetUp and destroyed after TearDown, so the pointer is cleared while the object still
// lives.
class TextFormatTest : public TestEngine {
protected:
    void SetUp() override { jov()->language = language.get(); }
    void TearDown() override { jov()->language = nullptr; }

    std::unique_ptr<Language> language = std::make_unique<Language>();
};

TEST_F(TextFormatTest, NumbersGroupTheirDigitsInEveryLanguage) {
    struct Case {
        int value;
        const char* english;
        const char* french;
        const char* german;
    };
    // The short negatives check that the sign is not counted as a digit: -100 must not become
    // "-,100". INT_MIN has no positive counterpart in int, so its digits cannot come from a plain
    // negation.
    const Case cases[] = {
        {0, "0", "0", "0"},
        {100, "100", "100", "100"},
        {999, "999", "999", "999"},
        {1000, "1,000", "1 000", "1.000"},
        {100000, "100,000", "100 000", "100.000"},
        {1234567, "1,234,567", "1 234 567", "1.234.567"},
        {INT_MAX, "2,147,483,647", "2 147 483 647", "2.147.483.647"},
        {-7, "-7", "-7", "-7"},
        {-100, "-100", "-100", "-100"},
        {-1000, "-1,000", "-1 000", "-1.000"},
        {-999999, "-999,999", "-999 999", "-999.999"},
        {INT_MIN, "-2,147,483,648", "-2 147 483 648", "-2.147.483.648"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        language->setCurrentLanguage(0);
        EXPECT_EQ(formatNumber(c.value), c.english);
        language->setCurrentLanguage(1);
        EXPECT_EQ(formatNumber(c.value), c.french);
        // Languages 2, 3 and 4 share the point as their mark, so one expected column serves them
        // all.
        for (int other : {2, 3, 4}) {
            language->setCurrentLanguage(other);
            EXPECT_EQ(formatNumber(c.value), c.german) << "language " << other;
        }
    }
}

// Two states without a choice: a Language on which setCurrentLanguage was never called, then no
// Language at all.
TEST_F(TextFormatTest, BeforeAnyLanguageIsCurrentNumbersUseTheEnglishMark) {
    EXPECT_EQ(formatNumber(-1234567), "-1,234,567");
    jov()->language = nullptr;
    EXPECT_EQ(formatNumber(1000), "1,000");
}

TEST(TextFormat, PercentagesAreTenthsWithAPointInAnyLanguage) {
    struct Case {
        int value;
        const char* text;
    };
    // 1234 splits into 123 and 4. For -5 the whole part is 0 and carries no sign, so the minus has
    // to be written separately to give "-0.5%".
    for (const Case& c : {Case{1234, "123.4%"}, Case{5, "0.5%"}, Case{0, "0.0%"}, Case{1000, "100.0%"},
                          Case{-5, "-0.5%"}, Case{-1234, "-123.4%"}, Case{INT_MIN, "-214748364.8%"}}) {
        EXPECT_EQ(formatPercent(c.value), c.text) << c.value;
    }
}

TEST(TextFormat, TimesAreWholeMinutesAndSeconds) {
    struct Case {
        double seconds;
        const char* text;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Fractions are cut, not rounded: 75.9 becomes 75 seconds, or 1 minute and 15. Minutes run on
    // past 59, and -0.5 cuts to zero and so shows no minus.
    for (const Case& c :
         {Case{75.9, "01:15"}, Case{3600, "60:00"}, Case{6000, "100:00"}, Case{59.999, "00:59"}, Case{60, "01:00"},
          Case{0, "00:00"}, Case{-0.5, "00:00"}, Case{-75.9, "-01:15"}, Case{nan, "00:00"}}) {
        EXPECT_EQ(formatTime(c.seconds), c.text) << c.seconds;
    }
    // Far beyond any game, still a time and never undefined arithmetic.
    EXPECT_EQ(formatTime(std::numeric_limits<double>::infinity()).substr(0, 6), "150000");
    // The sign takes one character, so seven are compared here against six above.
    EXPECT_EQ(formatTime(-1e300).substr(0, 7), "-150000");
}

}  // namespace
