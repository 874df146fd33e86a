/*
 * Brings up the engine's log and error sink, and tears its services down in reverse.
 */
#include "Jov.h"

#include <cstdlib>

#include "ErrorManager.h"
#include "Logger.h"
#include "Platform.h"
#include "ResourceManager.h"

JOV_IMPLEMENT_RUNTIME_CLASS(Jov, nullptr, nullptr)

Jov* theJov = nullptr;

Jov::Jov(Bare) {
    startCore();
    errorManager = new ErrorManager();
}

void Jov::startCore() {
    // Set before any service exists: their constructors reach the engine.
    theJov = this;
    std::srand(getTicksMs());
    logger = new Logger();
}

Jov::~Jov() {
    bShuttingDown = true;
    // Goes first, while the error sink and log still exist; null is fine here.
    delete resourceManager;
    resourceManager = nullptr;
    delete errorManager;
    errorManager = nullptr;
    delete logger;
    logger = nullptr;
}
