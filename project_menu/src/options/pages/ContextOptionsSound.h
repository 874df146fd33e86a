#pragma once
// Audio quality (heard from the next start), the two volumes (applied on
// every click on them) and music in the game; the whole record is applied
// again when the page is left.
#include "OptionPage.h"

class ContextOptionsSound : public OptionPage {
public:
    static constexpr int MAX_VOLUME = 24;

    ContextOptionsSound();
    ~ContextOptionsSound() override;
};
