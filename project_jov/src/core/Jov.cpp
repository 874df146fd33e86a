/*
 * Brings the engine up and takes it down: it builds the services one after another, loads two
 * configuration files into the engine's fields, and deletes the services again at the end. Both
 * constructors run startCore first, so theJov and the log are there for whatever is built later.
 * The order of the steps matters, because services find each other through theJov: a service's
 * pointer stays null until it is built and goes back to null once it is deleted. The user
 * configuration is read between the file manager and the devices.
 */
#include "Jov.h"

#include <SDL.h>

#include <cstdlib>

#include "ConfigSection.h"
#include "Console.h"
#include "CrashSignals.h"
#include "DisplayLoss.h"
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

// A frame step of 0 would freeze every screen.
constexpr double SHORTEST_STEP = 0.001;

// The member keeps its value while the destructor runs, so code called from there still finds the
// service through theJov. Deleting a null member does nothing, which lets a bare engine go through
// the same shutdown as a full one.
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
    // Takes the logger, so it has to follow startCore; the destructor uninstalls it before the
    // logger is deleted.
    CrashSignals::install(logger);
    SDL_version compiled;
    SDL_VERSION(&compiled);
    const SDL_version* linked = SDL_Linked_Version();
    logger->log("Jov engine");
    logger->log("Version: JovXX build %s %s", __TIME__, __DATE__);
    logger->log("Using SDL linked version: %d.%d.%d", linked->major, linked->minor, linked->patch);
    logger->log("Using SDL compiled version: %d.%d.%d", compiled.major, compiled.minor, compiled.patch);
    logger->log("Starting SDL...");
    // SDL's X11 video reads this variable when it starts, so it must be set before SDL_Init.
    putenv(wmClassSetting);
    DisplayLoss::install();
    bOwnsSdl = true;
    // A failed check does not return. The sink is static, so it works here although errorManager
    // is still null.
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
    // The engine's clock counts from here, where SDL is first initialised;
    // until then the log's time prefixes would be differences of an unset
    // counter.
    SDL_InitSubSystem(0);
    startTicks();
    logger = new Logger();
}

double Jov::readUserConfiguration() {
    // Always the file on the disk, never an archive entry of the same name.
    config = new MemoryIniFile(getAppDataPath(true) + GAME_NAME + ".cfg", MemoryIniFile::UserFile{});
    return readEngineKeys();
}

// Each numeric read gives a default and the lowest and highest value accepted. The key frameRate
// holds a period in seconds, not a rate: the default 0.015 comes to about 67 frames per second.
double Jov::readEngineKeys() {
    ConfigSection keys(config, SECTION);
    keys.readString("warning", WARNING_TEXT);
    debugLevel = keys.readInt("debugLevel", 0, INT32_MIN, INT32_MAX);
    const std::int32_t debugCode = keys.readInt("debugCode", 1, INT32_MIN, INT32_MAX);
    // A period of 0 runs unpaced, as the console's "fps 0" does.
    const double framePeriod = keys.readDouble("frameRate", 0.015, 0.0, FramePacer::LONGEST_PERIOD);
    maxFrameDuration = keys.readDouble("maxFrameDuration", 0.05, SHORTEST_STEP, FramePacer::LONGEST_PERIOD);
    // The loader makes this language current, and any other index is fatal there.
    defaultLanguage = keys.readInt("defaultLanguage", -1, -1, Language::LANGUAGE_MAX - 1);
    bTickWhilePaused = keys.readBool("bTickWhilePaused", true);

    // The default code 1 differs from DEBUG_CODE, so a file without the key gives a release
    // engine. A stored debugLevel of 3 then becomes 0; with the matching code it stays 3.
    bRelease = debugCode != DEBUG_CODE;
    if (bRelease) {
        debugLevel = 0;
    }
    return framePeriod;
}

// The input source is built on *input, and resetMouse waits until the graphics device exists too.
// A new device also needs its place in shutDownServices, which deletes in exactly the reverse
// order.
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
    // Stays on through both the verification and the parse, and is switched off only after the
    // last value is read.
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
    // Also keeps the division below from a zero count. Times are in seconds: 200 frames in 3.0 s
    // print avg=15.0ms.
    if (frameCount > 0) {
        JOV_LOG("~Jov", "Rendered %d frames, avg=%.1lfms.", frameCount, 1000.0 * totalFrameTime / frameCount);
    }
    shutDownServices();
    if (!bRelease) {
        JOV_LOG("~Jov", "Objects still allocated (memory leaks?):");
        // A JovBase takes its node out in its destructor, so a node left after all services are
        // gone belongs to an object that was not deleted. Those nodes are OwnerLinks, which makes
        // the cast valid.
        for (BasicLink* node = objectRegistry.head; node != nullptr; node = node->next) {
            if (node->bDeletePending || node->bSkip) continue;
            JOV_LOG("~Jov", "%s", static_cast<OwnerLink*>(node)->object->getRuntimeClass()->name.c_str());
        }
    }
    JOV_LOG("~Jov", "Done. Clean exit.");
    CrashSignals::uninstall();
    deleteAndClear(logger);
}

void Jov::saveUserConfiguration() {
    if (config == nullptr) return;
    // Only this key is copied back from its field; the others are saved as config holds them.
    config->setInt(SECTION, "defaultLanguage", defaultLanguage);
    if (!config->save()) {
        JOV_LOG("~Jov", "Could not save '%s'.", config->getFileName().c_str());
    }
}

// Each number is logged before its step, so after a hang or crash the last one names the culprit:
// 6 is the graphics device. Going in reverse order of creation lets a destructor still use the
// services built before its own.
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
        // The language service went in step 1, but defaultLanguage is a plain field and still
        // holds its value.
        saveUserConfiguration();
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
