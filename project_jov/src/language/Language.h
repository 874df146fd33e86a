#pragma once
// Every interface text of the system, in five languages, addressed by string
// id or by key name. The texts are constants compiled into the program; one
// language is current at a time, and selecting it also rewrites the input
// device's localized key names.
#include <cassert>
#include <cstdint>
#include <unordered_map>

#include "JString.h"
#include "LanguageTexts.h"

class Language {
public:
    // The string ids. Each enumerator is its row's key name, except row 0,
    // whose key name NULL cannot be an enumerator.
    enum StringsEnum : std::int32_t {
#define JOV_STRING_ID(key) key,
#define JOV_STRING_ID_AS(enumerator, key) enumerator,
#include "StringIds.def"
#undef JOV_STRING_ID
#undef JOV_STRING_ID_AS
        STRINGS_MAX
    };

    // Languages by index: 0 English, 1 French, 2 German, 3 Italian, 4 Spanish.
    static constexpr std::int32_t LANGUAGE_MAX = LANGUAGE_TEXT_LANGUAGES;
    static constexpr std::int32_t STRING_COUNT = STRINGS_MAX;
    static_assert(STRING_COUNT == LANGUAGE_TEXT_ROWS, "the string ids and the compiled texts disagree");

    // Builds the tables from the compiled texts; a missing text is fatal.
    Language();
    // The same from another table of LANGUAGE_MAX * STRING_COUNT entries
    // (tests use it to show the completeness check).
    explicit Language(const char* const* table);
    ~Language() = default;
    Language(const Language&) = delete;
    Language& operator=(const Language&) = delete;

    // Makes the language current (0 to LANGUAGE_MAX - 1, anything else is
    // fatal) and rewrites the input device's 312 key names in it.
    void setCurrentLanguage(std::int32_t language);

    // The text of the key name in the current language; an unknown name is
    // fatal when mustExist is set, and the empty text otherwise.
    const char* getTextByString(const char* name, bool mustExist) const;

    // The text of the id in the current language. Only a debug build checks
    // that a language is current and the id in range: the lookup stays one
    // multiply-add and one load in the shipped program.
    const char* getText(StringsEnum id) const {
        assert(currentLanguage >= 0 && currentLanguage < LANGUAGE_MAX);
        assert(id >= 0 && id < STRING_COUNT);
        return texts[currentLanguage * STRING_COUNT + id];
    }

    // The key name of an id (its text key), or null outside 0..STRING_COUNT-1.
    static const char* getKeyName(std::int32_t id);

    // Entry l * STRING_COUNT + id is the text of id in language l; null is missing.
    const char* texts[LANGUAGE_MAX * STRING_COUNT];
    std::unordered_map<JString, std::int32_t, JStringHash> nameToId;
    std::int32_t currentLanguage = -1;
};
