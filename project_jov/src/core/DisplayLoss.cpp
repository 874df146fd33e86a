#include "DisplayLoss.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>

#include "ErrorManager.h"
#include "Jov.h"
#include "Logger.h"

// Last: the X11 headers define names such as None and Bool.
#include <X11/Xlib.h>

namespace {

std::atomic<DisplayLoss::SaveStep> saveStep{nullptr};
std::atomic<bool> ending{false};

[[noreturn]] void endWithoutTheDisplay(const JString& why) {
    if (ErrorManager::isRunning()) ErrorManager::error("Error: %s", why.c_str());
    // A save step that lost the display again ends at once.
    if (ending.exchange(true)) _exit(1);
    JOV_LOG("DisplayLoss", "%s The settings, scores and profiles are saved, and the program ends.", why.c_str());
    std::fprintf(stderr, "%s The program ends.\n", why.c_str());
    if (DisplayLoss::SaveStep step = saveStep.load()) step();
    if (theJov != nullptr) theJov->saveUserConfiguration();
    JOV_LOG("DisplayLoss", "Ended without the display.");
    if (theJov != nullptr && theJov->logger != nullptr) theJov->logger->flush();
    // No exit handler or static destructor: they would reach for the display.
    _exit(1);
}

int onConnectionLost(Display* display) {
    endWithoutTheDisplay(format("The connection to the display '%s' was lost.", DisplayString(display)));
}

int onRequestRefused(Display*, XErrorEvent* event) {
    endWithoutTheDisplay(format("The display refused request %d.%d with error %d.", int(event->request_code),
                                int(event->minor_code), int(event->error_code)));
}

}  // namespace

void DisplayLoss::install() {
    XSetErrorHandler(onRequestRefused);
    XSetIOErrorHandler(onConnectionLost);
}

void DisplayLoss::setSaveStep(SaveStep step) { saveStep = step; }
