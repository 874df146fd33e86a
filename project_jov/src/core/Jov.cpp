#include "Jov.h"

#include <SDL.h>

#include <cstdlib>

#include "Console.h"
#include "ErrorManager.h"
#include "EventManager.h"
#include "FileManager.h"
#include "FontGDI.h"
#include "GameInfo.h"
#include "InputSource.h"
#include "JovAudio.h"
#include "JovGraphics.h"
#include "JovInput.h"
#include "JovNetwork.h"
#include "Language.h"
#include "Logger.h"
#include "MemoryIniFile.h"
#include "Platform.h"
#include "ResourceManager.h"
#include "TimeKeeper.h"
#include "WebWorkers.h"

JOV_IMPLEMENT_RUNTIME_CLASS(Jov, nullptr, nullptr)

Jov* theJov = nullptr;

namespace {

constexpr const char* SECTION = "Jov";
constexpr const char* WARNING_TEXT = "Do NOT modify this file unless you are explicitly instructed to do so!";

// putenv keeps the very text it is given.
char wmClassSetting[] = "SDL_VIDEO_X11_WMCLASS=orv";

// A key of the section Jov: the default is written when the key is absent,
// then the value is read back, so a present value always wins.
JString readString(MemoryIniFile& config, const char* key, const JString& value) {
    if (!config.hasKey(SECTION, key)) config.setString(SECTION, key, value);
    return config.getString(SECTION, key);
}
std::int32_t readInt(MemoryIniFile& config, const char* key, std::int32_t value) {
    if (!config.hasKey(SECTION, key)) config.setInt(SECTION, key, value);
    return config.getInt(SECTION, key);
}
double readDouble(MemoryIniFile& config, const char* key, double value) {
    if (!config.hasKey(SECTION, key)) config.setDouble(SECTION, key, value);
    return config.getDouble(SECTION, key);
}
bool readBool(MemoryIniFile& config, const char* key, bool value) {
    if (!config.hasKey(SECTION, key)) config.setBool(SECTION, key, value);
    return config.getBool(SECTION, key);
}

template <class T>
void deleteAndClear(T*& member) {
    delete member;
    member = nullptr;
}

}  // namespace

Jov::Jov(Bare) {
    startCore();
    errorManager = new ErrorManager();
}

Jov::Jov() {
    startCore();
    SDL_version compiled;
    SDL_VERSION(&compiled);
    const SDL_version* linked = SDL_Linked_Version();
    logger->log("Jov engine");
    logger->log("Version: JovXX build %s %s", __TIME__, __DATE__);
    logger->log("Using SDL linked version: %d.%d.%d", linked->major, linked->minor, linked->patch);
    logger->log("Using SDL compiled version: %d.%d.%d", compiled.major, compiled.minor, compiled.patch);
    logger->log("Starting SDL...");
    putenv(wmClassSetting);
    bOwnsSdl = true;
    JOV_CHECK(SDL_Init(SDL_INIT_VIDEO)==0, SDL_GetError());
    logger->log("Ok.");

    errorManager = new ErrorManager();
    timeKeeper = new TimeKeeper();
    fileManager = new FileManager();
    const double framePeriod = readUserConfiguration();
    createDevices();
    timer.start(framePeriod);
    for (std::int32_t& entry : fpsHistory) entry = 0;
    readStaticConfiguration();
    JOV_LOG("Jov", "Started.");
}

void Jov::startCore() {
    // Set before any service exists: their constructors reach the engine.
    theJov = this;
    std::srand(getTicksMs());
    // SDL's clock counts from its first initialisation; until then the log's
    // time prefixes would be differences of an unset counter.
    SDL_InitSubSystem(0);
    logger = new Logger();
}

double Jov::readUserConfiguration() {
    // Always the file on the disk, never an archive entry of the same name.
    fileManager->bForceDisk = true;
    config = new MemoryIniFile(getAppDataPath(true) + GAME_NAME + ".cfg");
    fileManager->bForceDisk = false;

    readString(*config, "warning", WARNING_TEXT);
    debugLevel = readInt(*config, "debugLevel", 0);
    const std::int32_t debugCode = readInt(*config, "debugCode", 1);
    const double framePeriod = readDouble(*config, "frameRate", 0.015);
    maxFrameDuration = readDouble(*config, "maxFrameDuration", 0.05);
    defaultLanguage = readInt(*config, "defaultLanguage", -1);
    bTickWhilePaused = readBool(*config, "bTickWhilePaused", true);

    bRelease = debugCode != DEBUG_CODE;
    if (bRelease) {
        debugLevel = 0;
    }
    return framePeriod;
}

void Jov::createDevices() {
    resourceManager = new ResourceManager();
    eventManager = new EventManager();
    input = new JovInput();
    inputSource = new DeviceInputSource<JovInput>(*input);
    InputSource::install(inputSource);
    graphics = new JovGraphics();
    input->resetMouse();
    audio = new JovAudio();
    debugFont = new FontGDI();
    console = new Console();
    network = new JovNetwork();
    language = new Language();
}

void Jov::readStaticConfiguration() {
    fileManager->bForceDisk = true;
    const JString path = JString("./") + GAME_NAME + ".cfg.static";
    fileManager->verifyFile(path);
    MemoryIniFile staticConfig(path);
    bMultilanguage = staticConfig.getBool("Language", "bMultilanguage");
    singleLanguage = staticConfig.getInt("Language", "singleLanguage");
    bHoliday = staticConfig.getBool("Edition", "bHoliday");
    ditherDepth = staticConfig.getInt("Graphics", "ditherDepth");
    hardwareMouseScaling = staticConfig.getDouble("Input", "hardwareMouseScaling");
    fileManager->bForceDisk = false;
}

Jov::~Jov() {
    JOV_LOG("~Jov", "Initiating shutdown...");
    bShuttingDown = true;
    // Uploads still running would otherwise outlive everything below; a
    // worker stuck in a name lookup is left to end on its own.
    const std::size_t stillRunning = shutdownWebRequests(std::chrono::seconds(2));
    if (stillRunning > 0) {
        JOV_LOG("~Jov", "%zu web requests did not stop in time.", stillRunning);
    }
    if (frameCount > 0) {
        JOV_LOG("~Jov", "Rendered %d frames, avg=%.1lfms.", frameCount, 1000.0 * totalFrameTime / frameCount);
    }
    shutDownServices();
    if (!bRelease) {
        JOV_LOG("~Jov", "Objects still allocated (memory leaks?):");
        for (BasicLink* node = objectRegistry.head; node != nullptr; node = node->next) {
            if (node->bDeletePending || node->bSkip) continue;
            JOV_LOG("~Jov", "%s", static_cast<OwnerLink*>(node)->object->getRuntimeClass()->name.c_str());
        }
    }
    JOV_LOG("~Jov", "Done. Clean exit.");
    deleteAndClear(logger);
}

void Jov::shutDownServices() {
    int step = 0;
    auto nextStep = [&step] { JOV_LOG("~Jov", "%d...", ++step); };

    nextStep();
    deleteAndClear(language);
    nextStep();
    deleteAndClear(network);
    nextStep();
    deleteAndClear(console);
    nextStep();
    deleteAndClear(debugFont);
    nextStep();
    deleteAndClear(audio);
    nextStep();
    deleteAndClear(graphics);
    nextStep();
    // The screens must not read a device that is gone.
    if (inputSource != nullptr) {
        InputSource::install(nullptr);
        deleteAndClear(inputSource);
    }
    deleteAndClear(input);
    nextStep();
    deleteAndClear(eventManager);
    nextStep();
    deleteAndClear(resourceManager);
    nextStep();
    if (config != nullptr) {
        config->setInt(SECTION, "defaultLanguage", defaultLanguage);
        if (!config->save()) {
            JOV_LOG("~Jov", "Could not save '%s'.", config->getFileName().c_str());
        }
        deleteAndClear(config);
    }
    nextStep();
    deleteAndClear(fileManager);
    nextStep();
    deleteAndClear(timeKeeper);
    nextStep();
    deleteAndClear(errorManager);
    nextStep();
    if (bOwnsSdl) {
        SDL_Quit();
    }
}
