// The loader's step layout as a pure function of the language settings, and
// the layout the engine's settings select.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Language.h"
#include "Loader.h"
#include "ResourceList.h"
#include "TestEngine.h"

// Checks how the loader's step numbers follow from the language settings. Hand-filled Loader::Plan
// values give the expected layout, the resource tables are compared with fixed step numbers, and
// Loader::currentPlan must then reach the same totals from the engine's settings. The totals 144,
// 147 and 150 tie these checks together, so a change to the length of a list has to be carried
// through all of them.
TEST(LoaderSteps, TotalsByLanguageMode) {
    struct Case {
        const char* mode;
        bool codePage;
        bool glyphs;
        int total;
        int firstMain;
        int firstFont;
    };
    // The original list's 118, 121 and 124, each grown by the 14 loads the
    // later systems need and the 12 looks of the GUI themes.
    const Case cases[] = {{"multi-language", false, false, 144, 13, 138},
                          {"single language", false, true, 147, 13, 138},
                          {"single language with a code page", true, true, 150, 16, 141}};
    // The code page puts three steps before the main list, moving firstMain from 13 to 16 and
    // firstFont from 138 to 141. The glyphs add three more after the fonts, so they change only
    // the total: 144 + 3 + 3 = 150.
    for (const Case& c : cases) {
        Loader::Plan plan;
        plan.codePage = c.codePage;
        plan.glyphs = c.glyphs;
        EXPECT_EQ(plan.total(), c.total) << c.mode;
        EXPECT_EQ(plan.firstMain(), c.firstMain) << c.mode;
        EXPECT_EQ(plan.firstFont(), c.firstFont) << c.mode;
        EXPECT_EQ(plan.settingsStep(), c.total - 2) << c.mode << ": settings, language, hand-over close the list";
    }
}

TEST(LoaderSteps, TheOriginalListKeepsItsStepNumbers) {
    const ResourceSpan early = ResourceList::early();
    const ResourceSpan main = ResourceList::main();
    // Early entry i is step 4 + i and main entry i is step 13 + i, as long as no code-page steps
    // come between them. The assertion stops the test before a shorter table is read at index 8.
    ASSERT_EQ(early.count, 9u);
    EXPECT_STREQ(early[0].name, "musicWin") << "step 4";
    EXPECT_STREQ(early[8].name, "fontLargeTex2") << "step 12";
    EXPECT_STREQ(main[0].name, "autoConfigure") << "step 13";
    EXPECT_STREQ(main[76 - 13].name, "bmp_endingEarthPan") << "step 76";
    EXPECT_STREQ(main[77 - 13].name, "mouseClick") << "step 77";
    // Index 98 is the last of the 99 original entries; the 26 later ones follow it, so the earlier
    // steps keep their numbers.
    EXPECT_STREQ(main[111 - 13].name, "wav_carhorn") << "step 111";
    EXPECT_EQ(main.count, 99u + 14u + 12u);
}

class LoaderPlan : public TestEngine {
protected:
    // The compiled tables, with the code-page text of one language replaced.
    std::unique_ptr<Language> tablesWithCodePage(int language, const char* codePage) {
        Language compiled;
        std::vector<const char*> table(compiled.texts,
                                       compiled.texts + Language::LANGUAGE_MAX * Language::STRING_COUNT);
        // The table is flat, one block of STRING_COUNT texts per language, so the other languages
        // keep their own code page.
        table[size_t(language * Language::STRING_COUNT + Language::LANGUAGECODEPAGE)] = codePage;
        return std::make_unique<Language>(table.data());
    }
};

TEST_F(LoaderPlan, TheEnginesLanguageSettingsChooseTheGroups) {
    std::unique_ptr<Language> plain = std::make_unique<Language>();
    jov()->language = plain.get();
    jov()->bMultilanguage = true;
    EXPECT_EQ(Loader::currentPlan().total(), 144);
    jov()->bMultilanguage = false;
    EXPECT_EQ(Loader::currentPlan().total(), 147) << "every shipped language has an empty code page";

    std::unique_ptr<Language> withCodePage = tablesWithCodePage(0, "cp1250");
    jov()->language = withCodePage.get();
    jov()->singleLanguage = 0;
    EXPECT_EQ(Loader::currentPlan().total(), 150);
    // Only language 0 has a code page here, so 150 rather than 147 proves the fallback.
    jov()->singleLanguage = 9;
    EXPECT_EQ(Loader::currentPlan().total(), 150) << "a language out of range reads language 0";
    jov()->singleLanguage = 1;
    EXPECT_EQ(Loader::currentPlan().total(), 147);
    jov()->bMultilanguage = true;
    jov()->singleLanguage = 0;
    EXPECT_EQ(Loader::currentPlan().total(), 144) << "multi-language mode opens no code page";
    // The engine holds a plain pointer, and the tables die with this test body, before the fixture
    // is torn down.
    jov()->language = nullptr;
}
