#pragma once
// The engine object: one instance for the life of the program, owning every
// engine service. Everything reaches it through the global pointer theJov.
#include <cstdint>

#include "FramePacer.h"
#include "OwnerLink.h"
#include "RuntimeClass.h"

class Console;
class Context;
class ErrorManager;
class EventManager;
class FileManager;
class FontGDI;
class JovAudio;
class JovGraphics;
class JovInput;
class JovNetwork;
class Language;
class Logger;
class MemoryIniFile;
class ResourceManager;
class TimeKeeper;

class Jov {
    JOV_DECLARE_RUNTIME_CLASS();

public:
    static constexpr std::int32_t MODE_OK = 3;
    static constexpr int FPS_HISTORY_SIZE = 512;

    // Selects the engine without SDL and devices: the log, the fatal-error
    // sink and the object registry. Tests and tools run on it; the full
    // start-up builds on the same first steps.
    struct Bare {};
    explicit Jov(Bare);

    Jov(const Jov&) = delete;
    Jov& operator=(const Jov&) = delete;

    virtual RuntimeClass* getRuntimeClass() const;
    virtual ~Jov();

    // The start of the current frame, engine time.
    double getFrameTime() const;
    // The length of the previous full frame: the step every screen advances
    // by. In debug mode F11 held runs it five times faster, F10 ten times slower.
    double getFrameDelta() const;

    Logger* logger = nullptr;
    ErrorManager* errorManager = nullptr;
    JovInput* input = nullptr;
    JovGraphics* graphics = nullptr;
    JovAudio* audio = nullptr;
    JovNetwork* network = nullptr;
    FileManager* fileManager = nullptr;
    ResourceManager* resourceManager = nullptr;
    TimeKeeper* timeKeeper = nullptr;
    Console* console = nullptr;
    FramePacer timer;
    FontGDI* debugFont = nullptr;
    EventManager* eventManager = nullptr;
    Language* language = nullptr;
    MemoryIniFile* config = nullptr;

    bool bRelease = true;
    std::int32_t debugLevel = 0;
    std::int32_t defaultLanguage = -1;
    bool bTickWhilePaused = true;
    double maxFrameDuration = 0.05;
    double forcedFps = 0.0;
    double fps = 0.0;
    bool bShuttingDown = false;
    bool bMultilanguage = false;
    std::int32_t singleLanguage = 0;
    bool bHoliday = false;
    std::int32_t ditherDepth = 0;
    double hardwareMouseScaling = 1.0;
    bool bHasFocus = true;
    bool bRestartPending = false;
    std::int32_t frameCount = 0;

    std::int32_t statRenderables = 0;
    std::int32_t statRenderablesDrawn = 0;
    std::int32_t statVertices = 0;
    std::int32_t statTexturesUsed = 0;
    std::int32_t statTexturePixels = 0;
    std::int32_t statCollisions = 0;
    std::int32_t statVBufferWrites = 0;
    std::int32_t statUpdateVisuals = 0;
    std::int32_t statInvXforms = 0;

    std::int32_t fpsHistory[FPS_HISTORY_SIZE] = {};
    // Every live JovBase has its registry node here, in creation order.
    OwnerLink objectRegistry{nullptr};
    double lastRenderEnd = 0.0;
    double totalFrameTime = 0.0;
    Context* currentContext = nullptr;
    std::int32_t jovMode = MODE_OK;

private:
    // The first steps of every start-up: become theJov, seed the random
    // generator and open the log.
    void startCore();
};

extern Jov* theJov;
