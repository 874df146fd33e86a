#pragma once
// The common base of the menu screens: a plain screen that groups them.
#include "Context.h"

class ContextMenu : public Context {
public:
    ContextMenu();
    ~ContextMenu() override;
};
