/*
 * Reads two boolean settings from the user configuration and finishes the screen the first time it
 * is drawn, without drawing anything.
 */
#include "ContextAutoConfigure.h"

#include "Jov.h"
#include "MemoryIniFile.h"

JOV_IMPLEMENT_RUNTIME_CLASS(ContextAutoConfigure, Context::staticRuntimeClass(), nullptr)

namespace {
bool readSetting(const char* key, bool fallback) {
    MemoryIniFile* config = theJov->config;
    // Without a configuration object the default is used and nothing is stored.
    if (config == nullptr) return fallback;
    const char* section = ContextAutoConfigure::staticRuntimeClass()->name.c_str();
    if (!config->hasKey(section, key)) config->setBool(section, key, fallback);
    return config->getBool(section, key);
}
}  // namespace

ContextAutoConfigure::ContextAutoConfigure() {
    bAutoConfigure = readSetting("bAutoConfigure", true);
    bPauseAutoConfigure = readSetting("bPauseAutoConfigure", false);
    bDeleteWhenFinished = true;
    // Hiding the pointer and ignoring Escape apply just to the unpaused screen; with the pause
    // set, both flags keep the base class's values.
    if (!bPauseAutoConfigure) {
        bShowPointer = false;
        bCloseOnEscape = false;
    }
}

ContextAutoConfigure::~ContextAutoConfigure() = default;

void ContextAutoConfigure::onDeactivate(bool /*bFinal*/) {}

void ContextAutoConfigure::renderContents() { bFinished = true; }
