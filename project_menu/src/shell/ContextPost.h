#pragma once
// The main menu's overlay layer; nothing adds content to it yet.
#include "Context.h"

class ContextPost : public Context {
public:
    ContextPost();
    ~ContextPost() override;
};
