#pragma once
// A bare engine with an in-memory user configuration and the input device,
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

class InputTestEngine : public TestEngine {
protected:
    void SetUp() override {
        config = std::make_unique<MemoryIniFile>("");
        config->setBool("JovInput", "bTrackJoystick", false);
        jov()->config = config.get();
    }

    void TearDown() override {
        if (jov()->input != nullptr) {
            jov()->input = nullptr;
        }
        input.reset();
        jov()->config = nullptr;
        TestEngine::TearDown();
    }

    // Builds the device from the configuration as it stands and makes it the engine's.
    JovInput& startInput() {
        input = std::make_unique<JovInput>();
        jov()->input = input.get();
        return *input;
    }

    std::unique_ptr<MemoryIniFile> config;
    std::unique_ptr<JovInput> input;
};
