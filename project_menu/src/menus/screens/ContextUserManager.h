#pragma once
// The profile manager over the frozen main menu: one row per profile, the
// current one marked; a click on a row makes it current, Add asks for a new
// profile (and closes this screen with it), Delete removes the current one
// after "Yes".
#include "ContextMenu.h"
#include "V3.h"

class MenuButton;

class ContextUserManager : public ContextMenu {
public:
    static constexpr float ROW_TOP = 150.0f;
    static constexpr float ROW_STEP = 30.0f;
    static constexpr float ROW_HALF_WIDTH = 150.0f;
    // Add is refused from this many profiles on, Delete below two.
    static constexpr int MOST_TO_ADD_TO = 7;
    static constexpr int MARKER_SYMBOL = 1;

    ContextUserManager();
    ~ContextUserManager() override;

    void tickContents(double t, double dt) override;
    void renderContents() override;

    // The row whose band holds the point, or -1; a point on a button is on
    // no row, so a press meant for the button never also picks a profile.
    int rowAt(V3 point) const;

    MenuButton* pAddButton = nullptr;
    MenuButton* pDeleteButton = nullptr;
    MenuButton* pDoneButton = nullptr;
};
