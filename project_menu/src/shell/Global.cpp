/*
 * Builds and tears down the application's long-lived objects. initPreLoader prepares what the
 * loading screen needs and pushes that screen; the loader calls initPostLoader in its last step,
 * when the fonts and pictures exist for the themes, layers and screens. The settings and
 * formatting methods hand their work to free functions of the same names.
 */
#include "Global.h"

#include "Console.h"
#include "ContextAutoConfigure.h"
#include "ContextErrorReport.h"
#include "ContextManager.h"
#include "ContextOrvLogo.h"
#include "ContextPost.h"
#include "ContextPre.h"
#include "DisplayLoss.h"
#include "ErrorManager.h"
#include "FileManager.h"
#include "FileStream.h"
#include "FontCompleteness.h"
#include "GUIthemeMinimal.h"
#include "GUIthemeStandard.h"
#include "GameInfo.h"
#include "Jov.h"
#include "JovBase.h"
#include "Loader.h"
#include "Logger.h"
#include "RuntimeClassManager.h"
#include "SettingsApplication.h"
#include "TextFormat.h"
#include "Texture.h"
#include "TimeKeeper.h"

Global* pGlobal = nullptr;

namespace {

// The records as they stand, when the display went away and the program
// ends without its shutdown.
void saveRecords() {
    // Global's constructor registers this step, and pGlobal may still be null then.
    if (pGlobal == nullptr) return;
    pGlobal->config.save();
    pGlobal->profiles.save();
}

}  // namespace

// The records are members, built before this body runs, so the step never sees them half made.
Global::Global() { DisplayLoss::setSaveStep(saveRecords); }

// Users go before what they use: layers and screens first, then the themes, and last resourceRoot,
// which takes the fonts with it.
Global::~Global() {
    delete contextPre;
    contextPre = nullptr;
    delete contextPost;
    contextPost = nullptr;
    delete contextManager;
    contextManager = nullptr;
    delete themeStandard;
    themeStandard = nullptr;
    delete themeMinimal;
    themeMinimal = nullptr;
    delete resourceRoot;
    resourceRoot = nullptr;
    fontTiny = fontSmall = fontMedium = fontLarge = nullptr;
    // The records save themselves as they go, and need the display no more.
    DisplayLoss::setSaveStep(nullptr);
}

void Global::initPreLoader() {
    RuntimeClassManager* m = RuntimeClassManager::getInstance();
    m->buildClassArray();
    JOV_ASSERT(!m->bBadClasses);
    if (!theJov->bRelease && theJov->console != nullptr) {
        for (const RuntimeClass* rc : m->classArray) {
            theJov->console->print("%d (%08x): %s", rc->index, rc->hash, rc->name.c_str());
        }
    }

    // registerImage hangs each picture under resourceRoot, so the root comes first. The progress
    // bar must be registered before the Loader is made, whose constructor looks it up.
    resourceRoot = new JovBase();
    theJov->fileManager->useWad(JString("./") + GAME_NAME + ".dat");
    Loader::registerImage("gui-game-progressBar", new Texture("gfx/gui/game/progressbar.tga", Texture::TEXTURE_SHRINK));
    Loader::registerImage("mousePointer", new Texture("gfx/gui/game/mousepointer.tga", 0));

    contextManager = new ContextManager();
    contextManager->pushContext(new Loader());
}

void Global::initPostLoader() {
    themeStandard = new GUIthemeStandard();
    themeMinimal = new GUIthemeMinimal();
    contextPre = new ContextPre();
    contextPost = new ContextPost();
    initGame();
    // The last screen pushed shows first: ContextAutoConfigure, then the crash report if there is
    // one, then ContextOrvLogo.
    contextManager->pushContext(new ContextOrvLogo());
    // A crash left its files: the report is offered before anything else.
    if (ContextErrorReport::isCrashLogPresent()) contextManager->pushContext(new ContextErrorReport());
    contextManager->pushContext(new ContextAutoConfigure());
    JOV_LOG("initPostLoader", "Global initialization complete at t=%.3lf sec.", theJov->timeKeeper->getTime());
    flushLog();
}

void Global::flushLog() {
    Logger* logger = theJov != nullptr ? theJov->logger : nullptr;
    if (logger != nullptr && logger->stream) logger->stream->flush();
}

// The leading :: selects the free function; without it, methods such as formatNumber below would
// call themselves without end.
void Global::applySettings() { ::applySettings(config); }

void Global::verifyFontCompleteness(FontQuad* font) { ::verifyFontCompleteness(font); }

JString Global::formatNumber(int value) { return ::formatNumber(value); }

JString Global::formatPercent(int tenths) { return ::formatPercent(tenths); }

JString Global::formatTime(double seconds) { return ::formatTime(seconds); }
