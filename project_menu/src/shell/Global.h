#pragma once
// The front end's application root: what lives as long as the application
// (the settings record, the profiles, the four fonts, the screen stack with
// the menus' background and overlay layers, the owner of every loaded
// resource, the address to open after shutdown) and the two halves of the
// start-up. The game's subclass supplies initGame and is the object made.
#include "Config.h"
#include "JString.h"
#include "ProfileList.h"

class ContextManager;
class ContextPost;
class ContextPre;
class FontQuad;
class GUIthemeMinimal;
class GUIthemeStandard;
class JovBase;

class Global {
public:
    // Loads the settings record, then the profiles; creates nothing else
    // but the step that saves them should the display go away.
    Global();
    // Deletes the layers, the stack and every resource, then saves the
    // profiles and the settings record (through their own destructors).
    virtual ~Global();
    Global(const Global&) = delete;
    Global& operator=(const Global&) = delete;

    // The game's resources and first screens, once every resource is loaded.
    virtual void initGame() = 0;

    // Before anything is loaded: checks the class registry, opens the data
    // archive, registers the progress-bar and pointer pictures, creates the
    // screen stack and pushes the loader.
    void initPreLoader();
    // The loader's last step: the layers, the game, the start-up screens.
    void initPostLoader();

    // Writes out what the log holds so far: the start-up's milestones reach
    // the disk even when the program hangs or is killed after them.
    static void flushLog();

    void applySettings();
    void verifyFontCompleteness(FontQuad* font);
    JString formatNumber(int value);
    JString formatPercent(int tenths);
    JString formatTime(double seconds);

    Config config;
    ProfileList profiles;
    // Registered resources, children of resourceRoot; null until loaded.
    FontQuad* fontTiny = nullptr;
    FontQuad* fontSmall = nullptr;
    FontQuad* fontMedium = nullptr;
    FontQuad* fontLarge = nullptr;
    ContextManager* contextManager = nullptr;
    ContextPre* contextPre = nullptr;
    ContextPost* contextPost = nullptr;
    // Owns every loaded resource as its child.
    JovBase* resourceRoot = nullptr;
    // Owned; made after loading, since they take the fonts.
    GUIthemeStandard* themeStandard = nullptr;
    GUIthemeMinimal* themeMinimal = nullptr;
    // Set by a link button; opened after shutdown.
    JString urlToOpen;
};

// The one application root; null before start-up and after shutdown.
extern Global* pGlobal;
