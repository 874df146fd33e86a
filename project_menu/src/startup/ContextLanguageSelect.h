#pragma once
// The language question of a first start in multi-language mode: five flags
// in a column on dark blue, English at the top. Escape does nothing; a click
// on a flag chooses, and the loader goes on under it.
#include "Context.h"

class ContextLanguageSelect : public Context {
public:
    ContextLanguageSelect();
    ~ContextLanguageSelect() override;
};
