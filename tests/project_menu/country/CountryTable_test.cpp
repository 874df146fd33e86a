// The country list: entries in the order of their names' string ids, the
// chooser's order by code in byte order (the same whatever the language),
// the first-letter jump, and what reaches the settings record.
#include "CountryTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>
#include <string>

#include "Config.h"
#include "Language.h"
#include "LocationToVector.h"
#include "MathConstants.h"
#include "TestEngine.h"

namespace {
// Checks that the country table, the string ids of the names and the chooser's list agree, and
// what a chosen entry puts into the settings. Two numberings are in play: an entry index follows
// the name ids, while a position counts along listOrder, whose element at that position is an
// entry index. AF, for example, is entry 1 but position 3. The letter jump works in positions,
// while writeTo takes an entry.
std::string codeAt(const std::array<std::int32_t, CountryTable::COUNT>& order, int position) {
    return CountryTable::entry(order[size_t(position)]).code;
}
}  // namespace

TEST(CountryTable, EntriesFollowTheNameIdsAndEveryLanguageNamesThem) {
    Language language;
    EXPECT_STREQ(Language::getKeyName(CountryTable::nameId(0)), "COUNTRYNONE");
    EXPECT_STREQ(CountryTable::entry(0).code, "--");
    for (int i = 1; i < CountryTable::COUNT; ++i) {
        // Entry and string id have to move together: a country added to only one of the two lists
        // would pair the entries after it with the wrong names.
        EXPECT_EQ(std::string(Language::getKeyName(CountryTable::nameId(i))),
                  std::string("COUNTRY") + CountryTable::entry(i).code)
            << i;
    }
    for (int l = 0; l < Language::LANGUAGE_MAX; ++l) {
        for (int i = 0; i < CountryTable::COUNT; ++i) {
            // One flat array holds the texts of all languages, STRING_COUNT apart, so language l
            // has its text for an id at l * STRING_COUNT + id.
            const char* name = language.texts[l * Language::STRING_COUNT + CountryTable::nameId(i)];
            ASSERT_NE(name, nullptr);
            EXPECT_GT(std::strlen(name), 0u) << l << " " << i;
        }
    }
}

TEST(CountryTable, TheListIsEntryZeroThenCodesInByteOrderInEveryLanguage) {
    Language language;
    const auto first = CountryTable::listOrder();
    EXPECT_EQ(first[0], 0);
    std::set<std::int32_t> seen(first.begin(), first.end());
    EXPECT_EQ(seen.size(), size_t(CountryTable::COUNT)) << "each entry once";
    // Starts at 2 to compare position 1 with its successor; position 0 is fixed by the check
    // above. Strictly less also rules out a code listed twice.
    for (int p = 2; p < CountryTable::COUNT; ++p) {
        EXPECT_LT(
            std::strcmp(CountryTable::entry(first[size_t(p - 1)]).code, CountryTable::entry(first[size_t(p)]).code), 0)
            << p;
    }
    EXPECT_EQ(codeAt(first, 1) + codeAt(first, 2) + codeAt(first, 3), "ADAEAF");
    EXPECT_EQ(codeAt(first, 238) + codeAt(first, 239) + codeAt(first, 240), "ZAZMZW");
    for (int l = 0; l < Language::LANGUAGE_MAX; ++l) {
        language.setCurrentLanguage(l);
        EXPECT_EQ(CountryTable::listOrder(), first) << "language " << l;
    }
}

TEST(CountryTable, TheLetterJumpWrapsAndTakesOnlyLowerCase) {
    const auto order = CountryTable::listOrder();
    const int af = 3;
    struct Case {
        int from;
        char typed;
        const char* expected;
    };
    // The search starts one past the current position, so repeating a letter walks through its
    // codes: z at 238 (ZA) gives 239 (ZM), and z at 240 (ZW) runs round the end to ZA. Typing a at
    // position 1 gives AE, not AD again.
    const Case cases[] = {
        {af, 'z', "ZA"}, {238, 'z', "ZM"}, {239, 'z', "ZW"}, {240, 'z', "ZA"},  // round the Zs
        {0, 'a', "AD"},  {240, 'a', "AD"},                                      // wraps past the end
        {af, '-', "--"}, {af, 'x', "AF"},  {af, 'Z', "AF"},  {af, 0, "AF"},     // no match keeps the value
        {1, 'a', "AE"},  {240, 'w', "WF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(codeAt(order, CountryTable::letterJump(order, c.from, c.typed)), c.expected)
            << "from " << c.from << " typing '" << c.typed << "'";
    }
    // 481 lies past the last position, 240, and has to come back as it is, not reduced into the
    // list.
    EXPECT_EQ(CountryTable::letterJump(order, 240 + 241, 'x'), 240 + 241) << "a stored value out of range stays";
}

class CountryRecord : public TestEngine {};

TEST_F(CountryRecord, PlacesAndWhatTheRecordReceives) {
    struct Row {
        int entry;
        const char* code;
        float latitude, longitude;
    };
    for (const Row& r :
         {Row{1, "AF", 34.46f, 69.18f}, Row{8, "AQ", -80.0f, 0.0f}, Row{13, "AU", -34.75f, 149.13f},
          Row{74, "FR", 48.83f, 2.33f}, Row{75, "FX", 48.83f, 2.33f}, Row{86, "GL", 64.16f, -50.41f},
          Row{155, "NZ", -40.68f, 174.76f}, Row{225, "US", 40.51f, -76.96f}, Row{240, "ZW", -16.28f, 31.03f}}) {
        EXPECT_STREQ(CountryTable::entry(r.entry).code, r.code);
        EXPECT_EQ(CountryTable::entry(r.entry).latitude, r.latitude) << r.code;
        EXPECT_EQ(CountryTable::entry(r.entry).longitude, r.longitude) << r.code;
    }
    for (int i = 1; i < CountryTable::COUNT; ++i) {
        EXPECT_LE(std::fabs(CountryTable::entry(i).latitude), 90.0f);
        EXPECT_LE(std::fabs(CountryTable::entry(i).longitude), 180.0f);
    }

    Config config;
    CountryTable::writeTo(config, CountryTable::entry(0));
    // Exactly two characters are read, so the check does not count on a terminator.
    EXPECT_EQ(std::string(config.countryCode, 2), "--");
    EXPECT_NEAR(config.countryVector.z, -1.0f, 1e-6f);
    CountryTable::writeTo(config, CountryTable::entry(74));
    const V3 france = config.countryVector;
    EXPECT_EQ(std::string(config.countryCode, 2), "FR");
    CountryTable::writeTo(config, CountryTable::entry(75));
    EXPECT_EQ(std::string(config.countryCode, 2), "FX");
    // FX has the same coordinates as FR, so only the code may change.
    EXPECT_EQ(config.countryVector.x, france.x);
    EXPECT_EQ(config.countryVector.y, france.y);
    // The vector's y is the sine of the latitude: 48.83 degrees north gives about 0.753, 80
    // degrees south about -0.985.
    EXPECT_NEAR(france.y, std::sin(48.83 * PI / 180.0), 1e-5) << "north of the equator";
    CountryTable::writeTo(config, CountryTable::entry(8));
    EXPECT_NEAR(config.countryVector.y, -std::sin(80.0 * PI / 180.0), 1e-5) << "Antarctica at the bottom";
}
