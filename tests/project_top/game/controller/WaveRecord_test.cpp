// The wave table: titles, blinks and drift of every wave by stage and system.
#include "WaveRecord.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Language.h"
#include "TestEngine.h"

namespace {

// Lends the engine a Language for the length of each test. The engine holds only a raw pointer to
// it, so TearDown clears that pointer before the fixture's unique_ptr frees the object.
class WaveTableTest : public TestEngine {
protected:
    void SetUp() override {
        jov()->language = language.get();
        language->setCurrentLanguage(0);
    }
    void TearDown() override { jov()->language = nullptr; }

    std::unique_ptr<Language> language = std::make_unique<Language>();
    // One entry more than there are waves, so a wave's number is its index; the fill leaves entry
    // 0 alone.
    WaveRecord waves[WAVE_COUNT + 1];
};

TEST_F(WaveTableTest, TitlesBlinksAndDriftFollowStageAndSystem) {
    // The texts are taken from language 0, set in SetUp, so the expected strings below hold for
    // that language only.
    fillWaveTable(waves);
    struct Case {
        int wave;
        const char* middle;
        int middleBlink;
        const char* lower;
        int lowerBlink;
        int drift;
    } cases[] = {
        {1, "first contact", 0, "", 0, -1},
        {11, "initial approach", 0, "", 0, -1},
        {4, "meteor shower", 0, "watch out!", 2, -4},
        {10, "show'em who's boss!", 0, "", 0, -1},
        {20, "fight!", 0, "", 0, -1},
        {16, "reinforcements", 0, "watch your back!", 2, -6},
        {17, "help!", 2, "hang in there", 0, -7},
        {25, "scramble!", 0, "breakfast time", 0, -5},
        {75, "berserk chickens!", 0, "don't make them mad!", 0, -5},
        {35, "chicken interception", 0, "stay near the center!", 2, -5},
        {45, "uh-oh", 2, "terminator chickens", 0, -5},
        {105, "paratroopers!", 0, "", 0, -5},
        {40, "mother-hen ship", 0, "crack that shell!", 1, -1},
        {70, "mother-hen ship", 0, "so, we meet again!", 0, -1},
        {110, "mother-hen ship", 0, "final showdown!", 1, -1},
        {51, "heads up!", 0, "incoming asteroids", 2, -1},
        {60, "leaving asteroid belt", 0, "bonus?", 0, -10},
        {98, "asteroids!", 0, "no,really", 0, -8},
        {99, "bonus", 0, "", 0, -9},
    };
    for (const Case& c : cases) {
        const WaveRecord& w = waves[c.wave];
        EXPECT_EQ(std::string(w.upperText.c_str()), "wave " + std::to_string(c.wave));
        EXPECT_STREQ(w.middleText.c_str(), c.middle) << "wave " << c.wave;
        EXPECT_EQ(w.middleBlink, c.middleBlink) << "wave " << c.wave;
        EXPECT_STREQ(w.lowerText.c_str(), c.lower) << "wave " << c.wave;
        EXPECT_EQ(w.lowerBlink, c.lowerBlink) << "wave " << c.wave;
        EXPECT_EQ(w.upperBlink, 0);
        EXPECT_EQ(w.scrollSpeed, c.drift) << "wave " << c.wave;
    }
    // Only the belt's last wave drifts at -10; entry 0 keeps the defaults.
    for (int wave = 1; wave <= WAVE_COUNT; ++wave) {
        // Comparing two truth values checks both directions: wave 60 must drift at -10, and no
        // other wave may.
        EXPECT_EQ(waves[wave].scrollSpeed == -10, wave == 60) << "wave " << wave;
    }
    EXPECT_TRUE(waves[0].upperText.empty() && waves[0].middleText.empty() && waves[0].lowerText.empty());
    EXPECT_EQ(waves[0].scrollSpeed, -1);
}

TEST_F(WaveTableTest, TextsAreCopiedInTheLanguageOfTheMoment) {
    // The language has to change before the fill, because the fill is what reads the texts.
    language->setCurrentLanguage(2);
    fillWaveTable(waves);
    const std::string word = language->getText(Language::WAVEDEFAULT);
    EXPECT_EQ(std::string(waves[7].upperText.c_str()), word + " 7");
    // The number in the text id is one below the wave's here: wave 7 takes its middle line from
    // WAVE06.
    EXPECT_STREQ(waves[7].middleText.c_str(), language->getText(Language::WAVE06));
    language->setCurrentLanguage(0);
    // The same id now gives the text of language 0 while the record still holds that of language
    // 2. A record that looked its text up on each read would compare equal here and fail.
    EXPECT_STRNE(waves[7].middleText.c_str(), language->getText(Language::WAVE06));
}

}  // namespace
