// The language tables: completeness, the rows whose form other code relies
// on, lookup by key name and the localized key names.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "InputTestEngine.h"
#include "KeyCodes.h"
#include "Language.h"

namespace {

constexpr int LANGUAGES = Language::LANGUAGE_MAX;
constexpr int ROWS = Language::STRING_COUNT;

// The printf conversions of a text, in order ("%%" is not one).
std::vector<std::string> placeholders(const char* text) {
    std::vector<std::string> found;
    for (const char* p = std::strchr(text, '%'); p != nullptr; p = std::strchr(p, '%')) {
        // strcspn counts the flags, width, precision and length letters before the conversion
        // letter, and 2 adds the percent sign and that letter. For "%.2lf" it skips ".2l", which
        // is 3, so the length is 5 and the whole conversion is kept.
        const std::size_t length = std::strcspn(p + 1, "diouxXeEfFgGaAcspn%") + 2;
        found.emplace_back(p, length);
        // Stepping over the whole conversion makes the next search start in the text behind it.
        p += length;
    }
    return found;
}

// Each test gets its own Language, with no language chosen yet. The base class supplies
// startInput, which only the tests that need the input call.
class LanguageTest : public InputTestEngine {
protected:
    Language language;

    // The texts lie in one flat array, one block of ROWS pointers per language, so row 5 of
    // language 2 is at 2 * ROWS + 5. Reading it directly works without a current language and
    // leaves that setting alone.
    const char* text(int lang, int id) const { return language.texts[lang * ROWS + id]; }
};

TEST_F(LanguageTest, EveryTextIsPresentAndTheNameMapHoldsEveryRowOnce) {
    for (int lang = 0; lang < LANGUAGES; ++lang) {
        for (int id = 0; id < ROWS; ++id) {
            // A fatal assertion stops at the first null pointer.
            ASSERT_NE(text(lang, id), nullptr) << "language " << lang << " id " << id;
        }
    }
    // A map keeps one entry per key, so two rows sharing a name would make it smaller than ROWS.
    // Together with the lookups below, this proves that names and ids match one to one.
    EXPECT_EQ(language.nameToId.size(), std::size_t(ROWS));
    for (int id = 0; id < ROWS; ++id) {
        EXPECT_EQ(language.nameToId.at(Language::getKeyName(id)), id);
    }
    EXPECT_EQ(language.currentLanguage, -1);
    EXPECT_EQ(Language::getKeyName(0), std::string("NULL"));
    EXPECT_EQ(Language::getKeyName(ROWS), nullptr);
}

TEST_F(LanguageTest, AMissingTextIsFatalWithItsIdAndLanguage) {
    // Only the pointers are copied, so one entry can be nulled without touching the table the
    // other tests read.
    std::vector<const char*> table(language.texts, language.texts + LANGUAGES * ROWS);
    table[2 * ROWS + 5] = nullptr;
    // The statement runs in a child process, and googletest matches the pattern against that
    // process's stderr. Hence stdout is redirected first, inside the statement, so that the test
    // process keeps its own output.
    EXPECT_EXIT(
        {
            sendStdoutToStderr();
            Language broken(table.data());
        },
        testing::ExitedWithCode(255), "Error: String 5 is missing from language 2\\.\n Function: Language\\(\\)");
}

TEST_F(LanguageTest, SpecialRowsPerLanguage) {
    struct Case {
        const char* name;
        const char* thousands;
        const char* decimal;
        const char* placeholder;
    };
    // The French name is split in two literals because a hex escape swallows every hex digit after
    // it: the "a" of "ais" would join \xE7. The Spanish name needs no split, since "o" is not a
    // hex digit.
    const Case cases[LANGUAGES] = {
        {"English", ",", ".", " "},
        {"Fran\xE7"
         "ais",
         " ", ",", ""},
        {"Deutsch", ".", ".", ""},
        {"Italiano", ".", ",", ""},
        {"Espa\xF1ol", ".", ",", ""},
    };
    for (int lang = 0; lang < LANGUAGES; ++lang) {
        SCOPED_TRACE(lang);
        const Case& c = cases[lang];
        EXPECT_STREQ(text(lang, Language::LANGUAGENAME), c.name);
        EXPECT_STREQ(text(lang, Language::THOUSANDSEPARATOR), c.thousands);
        EXPECT_STREQ(text(lang, Language::DECIMALSEPARATOR), c.decimal);
        for (int id = Language::PLACEHOLDER0; id <= Language::PLACEHOLDER3; ++id) {
            EXPECT_STREQ(text(lang, id), c.placeholder);
        }
        for (int id : {0, 2, 9}) {
            EXPECT_STREQ(text(lang, id), "") << id;
        }
    }
}

TEST_F(LanguageTest, RowsWhoseFormOtherCodeReliesOn) {
    struct Case {
        int id;
        const char* texts[LANGUAGES];
    };
    // The arrow keys are named by a single picture byte, the same in every language. For CANCEL
    // only the English text starts with a picture.
    const Case cases[] = {
        {Language::DIK_UP, {"\x05", "\x05", "\x05", "\x05", "\x05"}},
        {Language::DIK_LEFT, {"\x03", "\x03", "\x03", "\x03", "\x03"}},
        {Language::DIK_RIGHT, {"\x04", "\x04", "\x04", "\x04", "\x04"}},
        {Language::DIK_DOWN, {"\x06", "\x06", "\x06", "\x06", "\x06"}},
        {Language::CONFIRM,
         {"Are you sure?", "\xEAtes-vous s\xFBr ?", "sind sie sicher?", "sei sicuro?",
          "\xBF"
          "est\xE1s seguro?"}},
        {Language::YES, {"Yes", "oui", "ja", "s\xEC", "s\xED"}},
        {Language::NO, {"No", "non", "nein", "no", "no"}},
        {Language::OK, {"OK", "ok", "ok", "ok", "aceptar"}},
        {Language::CANCEL, {"\x02  Cancel", "Annuler", "Abbrechen", "Annulla", "Cancelar"}},
        {Language::ENUMVIDEOMODES0, {"320x240", "320x240", "320x240", "320x240", "320x240"}},
        {Language::ENUMVIDEOMODES3, {"1024x768", "1024x768", "1024x768", "1024x768", "1024x768"}},
    };
    for (const Case& c : cases) {
        for (int lang = 0; lang < LANGUAGES; ++lang) {
            EXPECT_STREQ(text(lang, c.id), c.texts[lang]) << Language::getKeyName(c.id) << " in " << lang;
        }
    }
    // The button labels keep their pictures in every language.
    for (int lang = 0; lang < LANGUAGES; ++lang) {
        // BACK and QUIT carry their picture in front and NEXT at its end, each set off by two
        // spaces, so a translation may change only the words between.
        EXPECT_EQ(std::string(text(lang, Language::BACK)).substr(0, 3), "\t  ") << lang;
        const std::string next = text(lang, Language::NEXT);
        EXPECT_EQ(next.substr(next.size() - 3), "  \n") << lang;
        EXPECT_EQ(std::string(text(lang, Language::QUIT)).substr(0, 3), "\x02  ") << lang;
    }
    EXPECT_STREQ(text(0, Language::BACK), "\t  Back");
    EXPECT_STREQ(text(0, Language::NEXT), "Next  \n");
    EXPECT_STREQ(text(0, Language::QUIT), "\x02  Quit");
    EXPECT_STREQ(text(0, Language::CHANGELANGUAGETEXT), "Please restart the game|and select your new language.");
    EXPECT_STREQ(text(0, Language::PLANETNAME6), "the asteroid belt");
    EXPECT_STREQ(text(0, Language::COUNTRYNONE), "not specified");
}

// Formatting code passes fixed arguments to these texts, so every language
// must take the English arguments in the English order, and no other text may
// hold a conversion a caller would not feed.
TEST_F(LanguageTest, PlaceholdersMatchEnglishInEveryLanguage) {
    // A text that gains a conversion must be listed here, and one that loses its last conversion
    // must be removed, because the check below works in both directions.
    const std::set<int> withPlaceholders = {
        Language::HELLO,
        Language::FAILEDWITHCODE,
        Language::ERRORREPORTUPLOADING,
        Language::ERRORMINVERSIONCLIENT,
        Language::ERRORMINVERSIONSERVER,
        Language::CONNECTEDTO,
        Language::DISCONNECTEDFROM,
        Language::PLAYERJOINED,
        Language::PLAYERLEFT,
    };
    // This fixed case also tests the placeholders helper: if it found nothing, the comparisons
    // between languages would pass on empty lists.
    EXPECT_EQ(placeholders(text(0, Language::ERRORMINVERSIONCLIENT)), (std::vector<std::string>{"%s", "%.2lf"}));
    for (int id = 0; id < ROWS; ++id) {
        const std::vector<std::string> english = placeholders(text(0, id));
        EXPECT_EQ(!english.empty(), withPlaceholders.count(id) == 1) << Language::getKeyName(id);
        for (int lang = 1; lang < LANGUAGES; ++lang) {
            // Comparing the lists checks number, spelling and order at once, so a translation with
            // "%.2lf" before "%s" fails even though it holds the same conversions.
            EXPECT_EQ(placeholders(text(lang, id)), english) << Language::getKeyName(id) << " in " << lang;
        }
    }
}

// The fonts carry the Latin-1 letters and the pictures 2 to 6, 9 and 10; byte
// 31 would start a glyph escape. Only the rows meant to be empty are.
TEST_F(LanguageTest, TextsUseOnlyBytesTheFontsDraw) {
    const std::set<int> emptyEverywhere = {Language::STRING_NULL, Language::LANGUAGECODEPAGE, Language::DIK_NONE};
    for (int lang = 0; lang < LANGUAGES; ++lang) {
        for (int id = 0; id < ROWS; ++id) {
            const char* t = text(lang, id);
            // Plain char may be signed, and then \xE9 would read as -23 and fail the range test
            // below; as unsigned char it is 233.
            for (const unsigned char* p = reinterpret_cast<const unsigned char*>(t); *p != 0; ++p) {
                const bool picture = (*p >= 2 && *p <= 6) || *p == 9 || *p == 10;
                EXPECT_TRUE(picture || (*p >= 0x20 && *p < 0x7F) || *p >= 0xA0)
                    << Language::getKeyName(id) << " in " << lang << " holds byte " << int(*p);
            }
            // The English placeholder rows hold a space, so they must pass the non-empty check.
            // The other languages leave these rows empty and are exempt.
            const bool placeholderRow = id >= Language::PLACEHOLDER0 && id <= Language::PLACEHOLDER3 && lang > 0;
            if (emptyEverywhere.count(id) == 0 && !placeholderRow) {
                EXPECT_STRNE(t, "") << Language::getKeyName(id) << " in " << lang;
            }
        }
    }
}

TEST_F(LanguageTest, LookupByIdAndByKeyNameInTheCurrentLanguage) {
    // The input is started first because setCurrentLanguage also fills the key names that the
    // input holds.
    startInput();
    language.setCurrentLanguage(1);
    EXPECT_STREQ(language.getText(Language::THOUSANDSEPARATOR), " ");
    EXPECT_STREQ(language.getText(Language::CONFIRM), "\xEAtes-vous s\xFBr ?");
    // EXPECT_EQ on two char pointers compares addresses, not characters, so this asks for the same
    // pointer from both calls.
    EXPECT_EQ(language.getText(Language::HELLO), language.getText(Language::HELLO));

    language.setCurrentLanguage(0);
    // The address check shows that the lookup returns the table's own pointer, and the text check
    // that row 439 is the right one. These row numbers are written out, so a row inserted before
    // them shifts them.
    EXPECT_EQ(language.getTextByString("COUNTRYZW", true), language.texts[439]);
    EXPECT_STREQ(language.getTextByString("COUNTRYZW", true), "Zimbabwe");
    EXPECT_EQ(language.getTextByString("GAMEOVER", true), language.texts[768]);
    EXPECT_STREQ(language.getTextByString("GAMEOVER", true), "game over!");
    EXPECT_EQ(language.getTextByString("COUNTRYAF", true), language.texts[200]);
    EXPECT_EQ(language.getTextByString("NULL", true), language.texts[0]);
    language.setCurrentLanguage(2);
    EXPECT_EQ(language.getTextByString("WAVEDEFAULT", true), language.texts[2 * ROWS + 705]);
    // The second argument decides what an unknown name does: false gives an empty string, true
    // ends the program with the name in the message.
    EXPECT_STREQ(language.getTextByString("NO_SUCH_KEY", false), "");
    EXPECT_EXIT(
        {
            sendStdoutToStderr();
            language.getTextByString("NO_SUCH_KEY", true);
        },
        testing::ExitedWithCode(255),
        "Error: Unknown string identifier 'NO_SUCH_KEY'\n Function: getTextByString\\(\\)");
}

TEST_F(LanguageTest, LanguageOutsideTheTablesIsFatal) {
    // With five languages, 5 is the first index past the end. The value -1 marks the state before
    // a choice, but it is refused as an argument too.
    EXPECT_EXIT(
        {
            sendStdoutToStderr();
            language.setCurrentLanguage(5);
        },
        testing::ExitedWithCode(255),
        "Error: Assertion failed\\.\n Statement: currentLanguage<LANGUAGE_MAX\n Function: setCurrentLanguage");
    EXPECT_EXIT(
        {
            sendStdoutToStderr();
            language.setCurrentLanguage(-1);
        },
        testing::ExitedWithCode(255),
        "Error: Assertion failed\\.\n Statement: currentLanguage>=0\n Function: setCurrentLanguage");
}

#ifndef NDEBUG
// Before a language is chosen there is no row to read: a debug build stops
// instead of reading before the table.
TEST_F(LanguageTest, TextBeforeALanguageIsChosenTripsTheDebugCheck) {
    ASSERT_EQ(language.currentLanguage, -1);
    // The check is compiled out when NDEBUG is defined, which is why the whole test is left out of
    // such builds.
    EXPECT_DEATH(language.getText(Language::CONFIRM), "currentLanguage >= 0");
}
#endif

TEST_F(LanguageTest, KeyNamesFollowTheCurrentLanguage) {
    JovInput& input = startInput();
    // Starting the input alone leaves every name empty; the names appear once a language is set.
    for (int i = 0; i < KEY_CODE_COUNT; ++i) EXPECT_TRUE(input.keyNames[i].empty());

    struct Case {
        int code;
        const char* names[LANGUAGES];
    };
    // Code 0 stays unnamed, and a code without its own text gets the unknown stem plus its number,
    // as in "Key-84". Button labels count from 1 while the codes count from 0, so DIK_JOYBUTTON0
    // is "Joy Button 1" and code 303, 31 further on, is "Joy Button 32".
    const Case cases[] = {
        {0, {"", "", "", "", ""}},
        {DIK_ESCAPE,
         {"Esc",
          "\xC9"
          "chap",
          "Esc", "Esc", "Esc"}},
        {84, {"Key-84", "Touche-84", "Taste-84", "Tasto-84", "Tecla-84"}},
        {255, {"Key-255", "Touche-255", "Taste-255", "Tasto-255", "Tecla-255"}},
        {260, {"Key-260", "Touche-260", "Taste-260", "Tasto-260", "Tecla-260"}},
        {DIK_UP, {"\x05", "\x05", "\x05", "\x05", "\x05"}},
        {DIK_SPACE, {"Space", "Espace", "Leertaste", "Spazio", "Espacio"}},
        {DIK_MEDIASELECT,
         {"Media Select",
          "S\xE9lection m\xE9"
          "dia",
          "Medienauswahl", "Seleziona media", "Seleccionar medios"}},
        {DIK_JOYUP, {"Joy Up", "Joy haut", "Joy hoch", "Joy su", "Joy arriba"}},
        {DIK_JOYRIGHT, {"Joy Right", "Joy droite", "Joy rechts", "Joy destra", "Joy derecha"}},
        {DIK_JOYBUTTON0, {"Joy Button 1", "Joy bouton 1", "Joy-Knopf 1", "Joy pulsante 1", "Joy bot\xF3n 1"}},
        {303, {"Joy Button 32", "Joy bouton 32", "Joy-Knopf 32", "Joy pulsante 32", "Joy bot\xF3n 32"}},
        {DIK_MOUSEUP, {"Mouse Up", "Souris haut", "Maus hoch", "Mouse su", "Rat\xF3n arriba"}},
        {311, {"Mouse Button 4", "Bouton souris 4", "Maustaste 4", "Tasto mouse 4", "Bot\xF3n 4 rat\xF3n"}},
    };
    for (int lang = 0; lang < LANGUAGES; ++lang) {
        // Each pass switches the same input to another language, so names left over from the
        // previous one would fail here.
        language.setCurrentLanguage(lang);
        for (const Case& c : cases) {
            EXPECT_EQ(input.keyNames[c.code], c.names[lang]) << "code " << c.code << " in " << lang;
        }
        // Every code has a name, and exactly those without one of their own
        // carry the unknown stem.
        const std::string stem = std::string(language.getText(Language::DIK_UNKNOWN)) + "-";
        int ownNames = 0;
        for (int code = 1; code < KEY_CODE_COUNT; ++code) {
            const std::string& name = input.keyNames[code];
            EXPECT_FALSE(name.empty()) << code;
            if (name != stem + std::to_string(code)) ++ownNames;
        }
        // Besides the named keyboard codes, 44 joystick and mouse codes have names of their own.
        // The total must be equal in every language, so a new named code has to be added to this
        // sum.
        EXPECT_EQ(ownNames, NAMED_KEYBOARD_CODE_COUNT + 4 + 32 + 8) << lang;
    }
}

}  // namespace
