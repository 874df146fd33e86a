#include "ErrorManager.h"

#include <SDL.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <thread>

#include "GameInfo.h"
#include "Jov.h"
#include "Logger.h"
#include "Platform.h"

JOV_IMPLEMENT_RUNTIME_CLASS(ErrorManager, nullptr, nullptr)

namespace {

// Static initialisation runs on the main thread.
const std::thread::id mainThreadId = std::this_thread::get_id();

std::atomic<ErrorManager::InputStep> inputStep{nullptr};
std::atomic<ErrorManager::GraphicsStep> graphicsStep{nullptr};

}  // namespace

ErrorManager::ErrorManager() { JOV_LOG("ErrorManager", "Starting..."); }

bool ErrorManager::isMainThread() { return std::this_thread::get_id() == mainThreadId; }

void ErrorManager::setInputStep(InputStep step) { inputStep = step; }

void ErrorManager::setGraphicsStep(GraphicsStep step) { graphicsStep = step; }

void ErrorManager::releaseInputGrab() {
    SDL_WM_GrabInput(SDL_GRAB_OFF);
    SDL_ShowCursor(SDL_ENABLE);
}

namespace {

// How many times the sink was entered; only the first entry runs its steps.
std::atomic<int> sinkEntries{0};
std::atomic<std::thread::id> sinkThread{};
// The first entry's message, until it has been logged and printed.
std::atomic<const JString*> pendingMessage{nullptr};

void report(const JString& message) {
    JOV_LOG("error", "%s", message.c_str());
    printError(message);
}

// A fatal error raised while the sink runs: a device step that fails, an
// exit handler, or another thread. It must not run the steps again (a failing
// screenshot would enter the sink for ever), so it reports what it can, the
// first message included when it was not out yet, and ends at once.
[[noreturn]] void endInsideTheSink(const JString& message, int entry) {
    if (entry == 2) {
        if (sinkThread.load() != std::this_thread::get_id()) {
            // The first entry ends the process with its own report; wait for
            // it, unless it never gets there.
            std::this_thread::sleep_for(std::chrono::seconds(10));
        }
        if (const JString* first = pendingMessage.exchange(nullptr)) {
            report(*first);
        }
        report(message);
        JOV_LOG("error", "Forced exit.");
        if (theJov != nullptr && theJov->logger != nullptr) {
            theJov->logger->copyToCrashLog();
        }
        std::fflush(stdout);
    }
    _exit(-1);
}

}  // namespace

bool ErrorManager::isRunning() { return sinkEntries.load() > 0; }

void ErrorManager::error(const char* fmt, ...) {
    JString message;
    va_list args;
    va_start(args, fmt);
    vformat(message, fmt, args);
    va_end(args);

    const int entry = ++sinkEntries;
    if (entry > 1) {
        endInsideTheSink(message, entry);
    }
    sinkThread = std::this_thread::get_id();
    pendingMessage = &message;

    if (theJov != nullptr) {
        theJov->bShuttingDown = true;
    }
    // The video, input and OpenGL layers belong to the main thread.
    const bool onMainThread = isMainThread();
    if (onMainThread) {
        if (InputStep step = inputStep.load()) {
            step();
        }
        if (GraphicsStep step = graphicsStep.load()) {
            step(getAppDataPath(true) + "crash." + GAME_NAME + ".jpg");
        }
    }

    if (pendingMessage.exchange(nullptr) != nullptr) {
        report(message);
    }
    JOV_LOG("error", "Forced exit.");
    if (theJov != nullptr && theJov->logger != nullptr) {
        theJov->logger->copyToCrashLog();
    }
    if (onMainThread) {
        exitProgram();
    }
    std::fflush(stdout);
    _exit(-1);
}

JString ErrorManager::getGLErrorString(unsigned code) {
    switch (code) {
        case 0x0000: return "GL_NO_ERROR";
        case 0x0500: return "GL_INVALID_ENUM";
        case 0x0501: return "GL_INVALID_VALUE";
        case 0x0502: return "GL_INVALID_OPERATION";
        case 0x0503: return "GL_STACK_OVERFLOW";
        case 0x0504: return "GL_STACK_UNDERFLOW";
        case 0x0505: return "GL_OUT_OF_MEMORY";
        default: return "Unknown error.";
    }
}
