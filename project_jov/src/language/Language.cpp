/*
 * Holds the texts of every language in one flat array and looks them up by id or identifier.
 * Construction copies and checks the table; setCurrentLanguage then selects a language and
 * rewrites the input device's key names in it.
 */
#include "Language.h"

#include "ErrorManager.h"
#include "Jov.h"
#include "JovInput.h"
#include "KeyCodes.h"

namespace {

const char* const KEY_NAMES[Language::STRING_COUNT] = {
#define JOV_STRING_ID(key) #key,
#define JOV_STRING_ID_AS(enumerator, key) #key,
#include "StringIds.def"
#undef JOV_STRING_ID
#undef JOV_STRING_ID_AS
};

// The first string id of each run of named key codes.
struct KeyNameRun {
    std::int32_t firstCode;
    std::int32_t count;
    Language::StringsEnum firstId;
};

// Unqualified names here are key codes, while the Language:: ones are string ids. Ids within a run
// must be consecutive, as the codes are.
constexpr KeyNameRun CODE_RUNS[] = {
    {DIK_JOYUP, 4, Language::DIK_JOYUP},
    {DIK_JOYBUTTON0, JOYSTICK_BUTTON_COUNT, Language::DIK_JOYBUTTON0},
    {DIK_MOUSEUP, 8, Language::DIK_MOUSEUP},
};

}  // namespace

Language::Language() : Language(languageTexts) {}

// The table has one row of STRING_COUNT pointers per language. Only pointers are copied, so the
// strings must outlive this object.
Language::Language(const char* const* table) {
    for (const char*& text : texts) text = nullptr;
    nameToId.reserve(STRING_COUNT);
    for (std::int32_t id = 0; id < STRING_COUNT; ++id) nameToId.emplace(KEY_NAMES[id], id);
    for (std::int32_t i = 0; i < LANGUAGE_MAX * STRING_COUNT; ++i) texts[i] = table[i];

    for (std::int32_t language = 0; language < LANGUAGE_MAX; ++language) {
        for (std::int32_t id = 0; id < STRING_COUNT; ++id) {
            if (texts[language * STRING_COUNT + id] == nullptr) {
                JOV_FATAL(format("String %d is missing from language %d.", id, language));
            }
        }
    }
}

void Language::setCurrentLanguage(std::int32_t language) {
    currentLanguage = language;
    // Written without spaces: the statement text is part of the report.
    // clang-format off
    JOV_ASSERT(currentLanguage>=0);
    JOV_ASSERT(currentLanguage<LANGUAGE_MAX);
    // clang-format on

    JovInput* input = theJov != nullptr ? theJov->input : nullptr;
    // Key names are filled only when the input device already exists.
    if (input == nullptr) return;
    const char* unknown = getText(DIK_UNKNOWN);
    // Placeholders go in first, so codes without a name, such as 260, keep theirs.
    for (std::int32_t code = 0; code < KEY_CODE_COUNT; ++code) {
        formatInto(input->keyNames[code], "%s-%d", unknown, code);
    }
    input->keyNames[0].clear();
    for (std::int32_t i = 0; i < NAMED_KEYBOARD_CODE_COUNT; ++i) {
        input->keyNames[namedKeyboardCodes[i]] = getText(StringsEnum(DIK_ESCAPE + i));
    }
    for (const KeyNameRun& run : CODE_RUNS) {
        for (std::int32_t i = 0; i < run.count; ++i) {
            input->keyNames[run.firstCode + i] = getText(StringsEnum(run.firstId + i));
        }
    }
}

const char* Language::getTextByString(const char* name, bool mustExist) const {
    const auto found = nameToId.find(name);
    if (found != nameToId.end()) return getText(StringsEnum(found->second));
    if (mustExist) JOV_FATAL(format("Unknown string identifier '%s'", name));
    return "";
}

// Takes a string id, not a key code, and returns the untranslated identifier.
const char* Language::getKeyName(std::int32_t id) { return id >= 0 && id < STRING_COUNT ? KEY_NAMES[id] : nullptr; }
