#pragma once
// The bare test engine with the input device,
// for tests of the input device and of what reaches it (the language tables'
// key names). The joystick stays closed unless a test's configuration says
// otherwise.
//
// Header only, like TestEngine.h: it needs the engine layer.
#include <unistd.h>

#include <cstdio>
#include <memory>

#include "JovInput.h"
#include "MemoryIniFile.h"
#include "TestEngine.h"

// The fatal-error sink prints its report on stdout; a death test matches
// stderr. Call first inside the death-test statement.
inline void sendStdoutToStderr() {
    std::fflush(stdout);
    dup2(STDERR_FILENO, STDOUT_FILENO);
}

// Over TestEngine: the joystick closed in the configuration; startInput() builds the device.
class InputTestEngine : public TestEngine {
protected:
    void SetUp() override {
        config = jov()->config;
        config->setBool("JovInput", "bTrackJoystick", false);
    }

    void TearDown() override {
        jov()->input = nullptr;
        input.reset();
    }

    // Builds the device from the configuration as it stands and makes it the engine's.
    JovInput& startInput() {
        input = std::make_unique<JovInput>();
        jov()->input = input.get();
        return *input;
    }

    // The engine's in-memory user configuration.
    MemoryIniFile* config = nullptr;
    std::unique_ptr<JovInput> input;
};
