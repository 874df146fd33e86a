#pragma once
// The pause screen over a game in progress: resume, or quit after a
// confirmation. While it is on top the game under it stands still; quitting
// finishes the game with no score recorded.
#include "ContextMenu.h"

class MenuButton;

class ContextInGameMenu : public ContextMenu {
public:
    // Takes its texts in the current language. The creator pushes it.
    ContextInGameMenu();
    ~ContextInGameMenu() override;

    void tickContents(double t, double dt) override;

    // Children of the screen.
    MenuButton* resumeButton;
    MenuButton* quitButton;
};
