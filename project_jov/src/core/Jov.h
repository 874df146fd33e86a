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
class InputSource;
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
union SDL_Event;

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
    // The program's start-up: SDL video, every service in its order, the
    // user configuration (section Jov) and the static configuration, whose
    // absence or any missing key is fatal.
    Jov();

    Jov(const Jov&) = delete;
    Jov& operator=(const Jov&) = delete;

    virtual RuntimeClass* getRuntimeClass() const;
    // Shutdown in numbered steps; saves the user configuration.
    virtual ~Jov();

    // One engine frame on the root screen (may be null): the mode handling,
    // then input, audio, tick, console, render, screenshot on F9, overlay,
    // present and the pacer's wait. A device the engine lacks is skipped.
    void frame(Context* root);
    // Steps the mode one at a time toward the request, notifying the audio
    // device and every live engine object of each step; refused while
    // shutting down.
    void changeJOVmode(std::int32_t requested);
    // Logs focus events and hands every event to the input device.
    void sdlOnEvent(const SDL_Event* event);

    // Reads the section Jov of config into the engine's fields, every value
    // checked against what the engine works with (a repaired value is
    // logged and stored), and returns the configured frame period.
    double readEngineKeys();
    // Writes the user configuration, the language in use with it, as the
    // shutdown does; logs a failure. Nothing without a configuration.
    void saveUserConfiguration();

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

    // The engine's debug code: the key debugCode holding it selects debug mode.
    static constexpr std::int32_t DEBUG_CODE = 48213;

private:
    // The points in engine time that one frame takes, kept from frame to
    // frame: the overlay shows the previous frame's later ones.
    struct FrameTimes {
        double tickStart = 0.0;
        double workStart = 0.0;
        double tickEnd = 0.0;
        double consoleEnd = 0.0;
        double renderEnd = 0.0;
        double hudEnd = 0.0;
        double hudDuration = 0.0;
        double presentEnd = 0.0;
        double waitEnd = 0.0;
    };

    // The first steps of every start-up: become theJov, seed the random
    // generator, start the engine's clock and open the log.
    void startCore();
    // Loads config from the disk; returns the configured frame period.
    double readUserConfiguration();
    void createDevices();
    void readStaticConfiguration();
    void shutDownServices();

    double now() const;
    void sleepMs(std::uint32_t milliseconds);
    void takeScreenshot();
    void updateStatistics();
    void drawOverlay();

    FrameTimes times;
    // Owned: what the screens read of the input device; lives as long as the device.
    InputSource* inputSource = nullptr;
    // Only the full start-up owns SDL and stops it at shutdown.
    bool bOwnsSdl = false;
};

extern Jov* theJov;
