// The user configuration as a careless user, a broken disk or another
// program leaves it. It is read the way the engine starts (its own section
// and a font's key), one frame is paced on a virtual clock, and the content
// is saved and read again. Whatever the bytes: the values the engine works
// with are usable, the frame's sleep is bounded, and a saved configuration
// reads again as the same one without any further repair.
#include <cmath>
#include <cstdint>

#include "FontQuad.h"
#include "FramePacer.h"
#include "Jov.h"
#include "Logger.h"
#include "MemoryIniFile.h"
#include "RuntimeClassManager.h"
#include "TickSource.h"
#include "TimeKeeper.h"

namespace {

// Time moves only by the sleeps, which are recorded.
class SleepRecorder : public TickSource {
public:
    std::uint32_t getTicksMs() override { return now; }
    void delayMs(std::uint32_t milliseconds) override {
        now += milliseconds;
        slept += milliseconds;
    }
    std::uint32_t now = 0;
    std::uint64_t slept = 0;
};

struct Engine {
    Engine() {
        // Every repair would log a line, millions of times.
        delete jov->logger;
        jov->logger = nullptr;
        RuntimeClassManager::getInstance()->buildClassArray();
        jov->timeKeeper = new TimeKeeper(&clock);
    }
    SleepRecorder clock;
    Jov* jov = new Jov(Jov::Bare{});
};

// What the engine took from a configuration.
struct Reading {
    double period = 0.0;
    double maxFrameDuration = 0.0;
    std::int32_t debugLevel = 0;
    std::int32_t defaultLanguage = 0;
    bool bRelease = false;
    bool bTickWhilePaused = false;
    std::int32_t cacheTTLframes = 0;

    bool operator==(const Reading& o) const {
        return period == o.period && maxFrameDuration == o.maxFrameDuration && debugLevel == o.debugLevel &&
               defaultLanguage == o.defaultLanguage && bRelease == o.bRelease &&
               bTickWhilePaused == o.bTickWhilePaused && cacheTTLframes == o.cacheTTLframes;
    }
};

Reading readAsTheEngineStarts(Jov& jov, MemoryIniFile& config) {
    jov.config = &config;
    Reading r;
    r.period = jov.readEngineKeys();
    r.maxFrameDuration = jov.maxFrameDuration;
    r.debugLevel = jov.debugLevel;
    r.defaultLanguage = jov.defaultLanguage;
    r.bRelease = jov.bRelease;
    r.bTickWhilePaused = jov.bTickWhilePaused;
    r.cacheTTLframes = FontQuad().cacheTTLframes;
    jov.config = nullptr;
    return r;
}

// The engine's sections hold only what the writer stores as it is.
bool engineSectionsStored(MemoryIniFile& config) {
    for (const char* section : {"Jov", "FontQuad"})
        for (const auto& [key, value] : config.getSection(section))
            if (MemoryIniFile::storedForm(value, false) != value) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Engine engine;
    Jov& jov = *engine.jov;

    MemoryIniFile config("");
    config.parse(reinterpret_cast<const char*>(data), size);
    const Reading first = readAsTheEngineStarts(jov, config);
    if (!(first.period >= 0.0 && first.period <= FramePacer::LONGEST_PERIOD)) __builtin_trap();
    if (!(first.maxFrameDuration > 0.0 && first.maxFrameDuration <= FramePacer::LONGEST_PERIOD)) __builtin_trap();

    // One paced frame.
    engine.clock.slept = 0;
    jov.timer.start(first.period);
    jov.timer.wait();
    if (engine.clock.slept > 1000.0 * FramePacer::LONGEST_PERIOD) __builtin_trap();
    if (!std::isfinite(jov.getFrameDelta())) __builtin_trap();

    // What save writes, read again.
    const JString saved = config.toText();
    MemoryIniFile again("");
    again.parse(saved.data(), saved.size());
    const bool comparable = engineSectionsStored(config);
    const MemoryIniFile::Section before = again.getSection("Jov");
    const Reading second = readAsTheEngineStarts(jov, again);
    if (comparable && (!(second == first) || again.getSection("Jov") != before)) __builtin_trap();
    return 0;
}
