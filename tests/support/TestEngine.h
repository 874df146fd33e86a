#pragma once
// A bare engine for tests: theJov set, the log, the fatal-error sink and the
// registry of live engine objects, without SDL video or devices. The TestEngine
// fixture also gives it a FileManager in the program's own configuration
// (archives in use: a test that reads loose files through it calls
// useLooseFiles or sets bForceDisk) and a user configuration that lives in
// memory only (it has no file name).
//
// Header only: it builds inside the test programs, which link the engine
// layer; the support library itself sits below that layer.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ErrorManager.h"
#include "FileManager.h"
#include "FileStream.h"
#include "Jov.h"
#include "Logger.h"
#include "MemoryIniFile.h"
#include "TestSupport.h"
#include "WorkingFolder.h"

namespace testsupport {

// A fresh working folder and a fresh U3_APP_DATA_PATH for one test, so the
// log, crash files and markers of one test never meet another's.
class ScopedRunFolders {
public:
    ScopedRunFolders() : cd(work.path()), portable("U3_APP_DATA_PATH", appData.path().c_str()) {}

    // Where the crash files and the configuration go: U3_APP_DATA_PATH + "/2.80/".
    std::string portableFolder() const { return appData.path() + "/2.80/"; }

private:
    TempDir work;
    TempDir appData;
    ScopedWorkingFolder cd;
    ScopedEnv portable;
};

// Owns a bare engine for its lifetime and clears theJov afterwards, as the
// application shell does after deleting the engine.
class ScopedEngine {
public:
    ScopedEngine() : jov(std::make_unique<Jov>(Jov::Bare{})) {}
    ~ScopedEngine() {
        jov.reset();
        theJov = nullptr;
    }
    ScopedEngine(const ScopedEngine&) = delete;
    ScopedEngine& operator=(const ScopedEngine&) = delete;

    Jov* get() const { return jov.get(); }

    // The log so far (the log is not flushed line by line).
    std::string logText() const {
        if (jov->logger->stream) {
            jov->logger->stream->flush();
        }
        return readWholeFile(jov->logger->path);
    }

private:
    std::unique_ptr<Jov> jov;
};

// Gives an engine its FileManager and an in-memory user configuration for
// the object's lifetime. A test may put its own in their place meanwhile;
// these two are released all the same.
class ScopedFiles {
public:
    explicit ScopedFiles(Jov* engine)
        : jov(engine), fileManager(std::make_unique<FileManager>()), config(std::make_unique<MemoryIniFile>("")) {
        jov->fileManager = fileManager.get();
        jov->config = config.get();
    }
    ~ScopedFiles() {
        if (jov->config == config.get()) jov->config = nullptr;
        if (jov->fileManager == fileManager.get()) jov->fileManager = nullptr;
    }
    ScopedFiles(const ScopedFiles&) = delete;
    ScopedFiles& operator=(const ScopedFiles&) = delete;

    // Data files come from the disk instead of the archives.
    void useLooseFiles() { fileManager->bUseWad = false; }

private:
    Jov* jov;
    std::unique_ptr<FileManager> fileManager;
    std::unique_ptr<MemoryIniFile> config;
};

}  // namespace testsupport

// Over ::testing::Test: private run folders and a bare engine with its file manager and in-memory configuration.
class TestEngine : public ::testing::Test {
protected:
    // Runs after the test's own members are gone, before the engine goes.
    ~TestEngine() override {
        EXPECT_EQ(engine.get()->objectRegistry.getCount(), 0) << "engine objects outlive the test";
    }

    Jov* jov() const { return engine.get(); }
    std::string logText() const { return engine.logText(); }

    testsupport::ScopedRunFolders folders;
    testsupport::ScopedEngine engine;
    testsupport::ScopedFiles engineFiles{engine.get()};
};
