#include "ErrorManager.h"

#include <SDL.h>
#include <unistd.h>

#include <atomic>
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

ErrorManager::ErrorManager() {
    JOV_LOG("ErrorManager", "Starting...");
}

bool ErrorManager::isMainThread() {
    return std::this_thread::get_id() == mainThreadId;
}

void ErrorManager::setInputStep(InputStep step) {
    inputStep = step;
}

void ErrorManager::setGraphicsStep(GraphicsStep step) {
    graphicsStep = step;
}

void ErrorManager::releaseInputGrab() {
    SDL_WM_GrabInput(SDL_GRAB_OFF);
    SDL_ShowCursor(SDL_ENABLE);
}

void ErrorManager::error(const char* fmt, ...) {
    // No re-entry guard: an error raised by a device step comes back here and
    // ends the process with its own message.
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

    JString message;
    va_list args;
    va_start(args, fmt);
    vformat(message, fmt, args);
    va_end(args);

    JOV_LOG("error", "%s", message.c_str());
    printError(message);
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
        case 0x0000:
            return "GL_NO_ERROR";
        case 0x0500:
            return "GL_INVALID_ENUM";
        case 0x0501:
            return "GL_INVALID_VALUE";
        case 0x0502:
            return "GL_INVALID_OPERATION";
        case 0x0503:
            return "GL_STACK_OVERFLOW";
        case 0x0504:
            return "GL_STACK_UNDERFLOW";
        case 0x0505:
            return "GL_OUT_OF_MEMORY";
        default:
            return "Unknown error.";
    }
}
