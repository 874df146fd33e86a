// The engine frame's own cost: an empty frame (an empty root screen, no
// drawing) on an engine with its input device, a muted audio device, the
// event manager and the console, paced on a virtual clock so that the
// pacer's sleeps cost no real time.
//
// Reported: the wall time of 1,000 frames (the benchmark's time), and the
// instructions of one frame, counted by running this program once more under
// valgrind's callgrind, collecting only inside the counted frames. Run it
// from a release build: valgrind cannot run a sanitizer build, and the count
// is then reported as unavailable (-1).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "../tests/support/VirtualClock.h"
#include "CallgrindCount.h"
#include "Console.h"
#include "Context.h"
#include "EventManager.h"
#include "FileManager.h"
#include "InputSource.h"
#include "Jov.h"
#include "JovAudio.h"
#include "JovInput.h"
#include "MemoryIniFile.h"

namespace {

const char* const CHILD_VARIABLE = "ENGINE_FRAME_BENCH_CALLGRIND";
const int COUNTED_FRAMES = 1000;

// Owns the engine and the devices the frame visits; the devices' own
// shutdown is the engine's.
struct BenchEngine {
    BenchEngine() : jov(std::make_unique<Jov>(Jov::Bare{})) {
        jov->config = new MemoryIniFile("");
        jov->fileManager = new FileManager();
        jov->config->setBool("JovInput", "bTrackMouse", false);
        jov->config->setBool("JovInput", "bTrackJoystick", false);
        jov->config->setBool("JovAudio", "bMute", true);
        jov->timeKeeper = new TimeKeeper(&clock);
        jov->eventManager = new EventManager();
        jov->input = new JovInput();
        inputSource = std::make_unique<DeviceInputSource<JovInput>>(*jov->input);
        InputSource::install(inputSource.get());
        jov->audio = new JovAudio();
        jov->console = new Console();
        root = std::make_unique<Context>();
        jov->timer.start(0.015);
    }
    ~BenchEngine() {
        root.reset();
        InputSource::install(nullptr);
        jov.reset();
        theJov = nullptr;
    }
    BenchEngine(const BenchEngine&) = delete;
    BenchEngine& operator=(const BenchEngine&) = delete;

    testsupport::VirtualClock clock{1000};
    std::unique_ptr<Jov> jov;
    std::unique_ptr<InputSource> inputSource;
    std::unique_ptr<Context> root;
};

// Callgrind collects inside this function only (--toggle-collect).
__attribute__((noinline)) void countedFrames(BenchEngine& engine, int frames) {
    for (int i = 0; i < frames; ++i) engine.jov->frame(engine.root.get());
}

// The first frames set up what later ones reuse.
void warmUp(BenchEngine& engine) {
    for (int i = 0; i < 10; ++i) engine.jov->frame(engine.root.get());
}

double measuredInstructions = -1.0;

void BM_EmptyEngineFrames(benchmark::State& state) {
    BenchEngine engine;
    warmUp(engine);
    for (auto _ : state) {
        countedFrames(engine, COUNTED_FRAMES);
    }
    state.counters["frames"] = benchmark::Counter(double(COUNTED_FRAMES) * double(state.iterations()));
    state.counters["instructions_per_frame"] = measuredInstructions;
}
BENCHMARK(BM_EmptyEngineFrames)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (benchsupport::isCallgrindChild(CHILD_VARIABLE)) {
        BenchEngine engine;
        warmUp(engine);
        countedFrames(engine, COUNTED_FRAMES);
        return 0;
    }
    measuredInstructions = benchsupport::callgrindInstructions(argv[0], CHILD_VARIABLE, "*countedFrames*", COUNTED_FRAMES);
    std::printf("Empty engine frame: %.0f instructions (callgrind; -1: unavailable)\n", measuredInstructions);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
