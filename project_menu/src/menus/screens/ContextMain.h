#pragma once
// The main menu: the title picture, the profile greeting, the column of
// buttons and the bottom row with the web-site link and Quit. It stays at
// the bottom of the front end's screens for the whole run; Escape asks
// before it closes. The game's subclass starts a game from onButtonStart.
#include "ContextMenu.h"

class MenuButton;

class ContextMain : public ContextMenu {
public:
    // Ctrl+Alt+X ends the program through the fatal-error path.
    static constexpr int KEY_X = 45;
    static constexpr int MODIFIERS_CTRL_ALT = 4;

    ContextMain();
    ~ContextMain() override;

    void tickContents(double t, double dt) override;
    virtual void onButtonStart();

    // Owned as children of the screen.
    MenuButton* pStartButton = nullptr;
    MenuButton* pHighScoresButton = nullptr;
    MenuButton* pOptionsButton = nullptr;
    MenuButton* pCreditsButton = nullptr;
};

// "http://" + the user's web server + "/": what the web-site button opens.
JString webSiteAddress();
