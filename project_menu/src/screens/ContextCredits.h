#pragma once
// The credits: the scroller's rows rising over the starfield, the product's
// version in the lower-right corner. It ends after a minute of its own time,
// on a fire key, a click or Escape.
#include "ContextMenu.h"

class ContextScroller;

class ContextCredits : public ContextMenu {
public:
    ContextCredits();
    ~ContextCredits() override;

    // A child of the screen.
    ContextScroller* pScroller = nullptr;
};
