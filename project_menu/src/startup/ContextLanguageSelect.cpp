/*
 * Fills the screen with one flag per language and leaves the click to the flags.
 */
#include "ContextLanguageSelect.h"

#include "Language.h"
#include "LanguageFlag.h"

ContextLanguageSelect::ContextLanguageSelect() {
    bDeleteWhenFinished = true;
    bCloseOnEscape = false;
    clearColor = JColor(0, 16, 48, 255);
    for (int i = 0; i < Language::LANGUAGE_MAX; ++i) {
        LanguageFlag* flag = new LanguageFlag(i);
        // Flag 2 sits at the centre, so flag 0 is at y = 150 and flag 4 at -150.
        flag->position = V3(0.0f, -float(i - 2) * 75.0f, 0.0f);
        flag->updateVisuals();
        addTail(flag);
    }
}

ContextLanguageSelect::~ContextLanguageSelect() = default;
