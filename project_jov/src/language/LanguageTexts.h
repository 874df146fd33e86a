#pragma once
// The compiled interface texts: languageTexts[l * LANGUAGE_TEXT_ROWS + id] is
// the Windows-1252 text of string id id in language l (0 English, 1 French,
// 2 German, 3 Italian, 4 Spanish). Generated at build time from the UTF-8
// sources beside this header.
#include <cstdint>

constexpr std::int32_t LANGUAGE_TEXT_LANGUAGES = 5;
constexpr std::int32_t LANGUAGE_TEXT_ROWS = 769;

extern const char* const languageTexts[LANGUAGE_TEXT_LANGUAGES * LANGUAGE_TEXT_ROWS];
