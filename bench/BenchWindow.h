#pragma once
// What the window benchmarks share: a bare engine in a temporary working
// folder (the engine's log goes there), removed again when the run ends, with
// SDL video and a real graphics device in a 640 x 480 window. Needs a display.
//
// Header only: every benchmark program is one source file.
#include <SDL.h>
#include <dlfcn.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "FileManager.h"
#include "Jov.h"
#include "JovGraphics.h"
#include "MemoryIniFile.h"

class BenchWindow {
public:
    BenchWindow() {
        char pattern[] = "/tmp/jov_bench-XXXXXX";
        if (!mkdtemp(pattern)) std::abort();
        folder = pattern;
        startFolder = std::filesystem::current_path();
        if (chdir(pattern) != 0) std::abort();
        setenv("U3_APP_DATA_PATH", pattern, 1);
        engine = std::make_unique<Jov>(Jov::Bare{});
        files = std::make_unique<FileManager>();
        config = std::make_unique<MemoryIniFile>("");
        config->setBool("JovGraphics", "bFullScreen", false);
        config->setBool("JovGraphics", "bUseVSync", false);
        engine->fileManager = files.get();
        engine->config = config.get();
        // Stopping SDL unloads the OpenGL driver, and what it keeps would then
        // show as leaks of an unknown module in a sanitizer build.
        dlopen("libGLX_mesa.so.0", RTLD_NOW | RTLD_NODELETE);
        dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_NODELETE);
        if (SDL_Init(SDL_INIT_VIDEO) != 0) std::abort();
        engine->graphics = new JovGraphics();
    }
    ~BenchWindow() {
        delete engine->graphics;
        engine->graphics = nullptr;
        SDL_Quit();
        engine->config = nullptr;
        engine->fileManager = nullptr;
        engine.reset();
        theJov = nullptr;
        std::error_code ignored;
        std::filesystem::current_path(startFolder, ignored);
        std::filesystem::remove_all(folder, ignored);
    }
    BenchWindow(const BenchWindow&) = delete;
    BenchWindow& operator=(const BenchWindow&) = delete;

    JovGraphics* graphics() const { return engine->graphics; }

    std::unique_ptr<Jov> engine;
    std::unique_ptr<FileManager> files;
    std::unique_ptr<MemoryIniFile> config;

private:
    std::string folder;
    std::filesystem::path startFolder;
};
