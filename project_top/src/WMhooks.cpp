// The program's entry: the event loop and the hooks around it. Everything is
// made lazily by the first frame and torn down after the loop.
#include <SDL.h>

#include <csignal>
#include <cstdio>
#include <string>

#include "AddressOpener.h"
#include "ContextManager.h"
#include "ErrorManager.h"
#include "GameInfo.h"
#include "InstanceLock.h"
#include "Jov.h"
#include "JovInput.h"
#include "Logger.h"
#include "MyGlobal.h"
#include "Platform.h"
#include "RegularFile.h"
#include "StartFolder.h"

namespace {
volatile std::sig_atomic_t quitSignal = 0;

// SIGTERM, SIGINT and SIGHUP (the terminal that started the program closed,
// the desktop session ended) end the program as a window close does, so the
// settings, profiles and scores are saved.
void onQuitSignal(int) { quitSignal = 1; }

void installQuitSignals() {
    struct sigaction action = {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    // A program started to outlive its terminal (nohup) keeps ignoring it.
    struct sigaction hangUp = {};
    if (sigaction(SIGHUP, nullptr, &hangUp) == 0 && hangUp.sa_handler != SIG_IGN) sigaction(SIGHUP, &action, nullptr);
}

// Said in this start's own log when it has one; the running program's log
// is left alone, and the lines go to standard error instead.
void reportAlreadyRunning() {
    const JString text = format("The program is already running on the data folder '%s': this start ends.",
                                getAppDataPath(true).c_str());
    Logger logger;
    logger.log("%s(): %s", "main", text.c_str());
    if (!logger.toStandardError()) std::fprintf(stderr, "%s\n", text.c_str());
}

void windowFocusGained() {
    if (theJov == nullptr) return;
    JOV_LOG("windowFocusGained", "Window focus gained.");
    theJov->bHasFocus = true;
}

void windowFocusLost() {
    if (theJov == nullptr) return;
    JOV_LOG("windowFocusLost", "Window focus lost.");
    theJov->bHasFocus = false;
}

void mouseButtonPressed(int x, int y) {
    if (theJov == nullptr || theJov->input == nullptr) return;
    theJov->input->grabMouse(true, float(x), float(y), 0.0f);
}

bool doFrame() {
    try {
        if (theJov == nullptr) {
            theJov = new Jov();
            MyGlobal* root = new MyGlobal();
            pGlobal = root;
            root->initPreLoader();
            JOV_LOG("doFrame", "Entering game loop.");
            Global::flushLog();
        }
        theJov->frame(pGlobal->contextManager);
        return !pGlobal->contextManager->bDone;
    } catch (...) {
        ErrorManager::error("Error: %s\n Function: %s()\n File: %s\n Line: %d", "Unhandled exception.", "doFrame",
                            __FILE__, __LINE__);
    }
}

void doExit() {
    if (pGlobal == nullptr) return;
    const std::string address = pGlobal->urlToOpen;
    SDL_PauseAudio(1);
    delete pGlobal;
    pGlobal = nullptr;
    if (theJov != nullptr) {
        delete theJov;
        theJov = nullptr;
    }
    if (!address.empty()) AddressOpener::open(address);
}
}  // namespace

int main(int, char**) {
    // Output with no reader (a pager since quit, a launcher's log reader
    // gone) must not end the program at its first diagnostic, before anything
    // is saved: the write fails instead, and is dropped as any failed
    // diagnostic is.
    std::signal(SIGPIPE, SIG_IGN);
    // Before anything opens a file: a launcher may start the program with
    // standard input, output or error closed.
    fillStandardDescriptors();
    installQuitSignals();
    StartFolder::enter(std::string(GAME_NAME) + ".dat", StartFolder::executablePath());
    // A second run on the same data folder ends before it opens a window (it
    // would wait there for the first run's pointer grab) and before it writes
    // anything: at its exit it would save its settings over the first's.
    const std::string lockPath = getAppDataPath(true) + GAME_NAME + ".lock";
    const InstanceLock instance(lockPath);
    if (instance.state() == InstanceLock::State::Busy) {
        reportAlreadyRunning();
        return 0;
    }
    if (instance.state() == InstanceLock::State::Unavailable) {
        std::fprintf(stderr,
                     "The lock file '%s' cannot be used (%s): this run goes on without it, unguarded against a "
                     "second run on the same data folder.\n",
                     lockPath.c_str(), openErrorText(instance.failure()).c_str());
    }

    for (;;) {
        bool quit = false;
        if (quitSignal) {
            quitSignal = 0;
            // Before the first frame SDL has no queue yet to take the event.
            if (theJov != nullptr) {
                SDL_Event event = {};
                event.type = SDL_QUIT;
                SDL_PushEvent(&event);
            } else {
                quit = true;
            }
        }
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            switch (event.type) {
                case SDL_KEYDOWN:
                    if (event.key.keysym.sym == SDLK_F4 && (event.key.keysym.mod & (KMOD_LALT | KMOD_RALT)) != 0) {
                        quit = true;
                    }
                    break;
                case SDL_MOUSEBUTTONDOWN: mouseButtonPressed(event.button.x, event.button.y); break;
                case SDL_QUIT: quit = true; break;
                case SDL_ACTIVEEVENT:
                    if (event.active.state & SDL_APPINPUTFOCUS) {
                        if (event.active.gain == 1) {
                            windowFocusGained();
                        } else {
                            windowFocusLost();
                        }
                    }
                    break;
                default: break;
            }
            if (theJov != nullptr) theJov->sdlOnEvent(&event);
        }
        if (!doFrame() || quit) break;
    }
    doExit();
    return 0;
}
