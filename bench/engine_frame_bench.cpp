// The engine frame's own cost: an empty frame (an empty root screen, no
// drawing) on an engine with its input device, a muted audio device, the
// event manager and the console, paced on a virtual clock so that the
// pacer's sleeps cost no real time.
//
// Reported per frame: the wall and CPU time (the benchmark's times, one
// frame an iteration), and the instructions, counted over 1,000 frames by
// running this program once more under valgrind's callgrind, collecting only
// inside the counted frames. Run it
// from a release build: valgrind cannot run a sanitizer build, and the count
// is then reported as unavailable (-1).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "../tests/support/VirtualClock.h"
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

// The instructions of one frame, or -1 when callgrind could not run.
double instructionsPerFrame(const char* self) {
    char outTemplate[] = "/tmp/engine_frame_callgrind_XXXXXX";
    const int fd = mkstemp(outTemplate);
    if (fd < 0) return -1.0;
    close(fd);
    const std::string out = outTemplate;
    const std::string command = std::string(CHILD_VARIABLE) + "=1 valgrind --tool=callgrind --collect-atstart=no " +
                                "--toggle-collect='*countedFrames*' --callgrind-out-file=" + out + " '" + self +
                                "' > /dev/null 2>&1";
    double result = -1.0;
    if (std::system(command.c_str()) == 0) {
        std::ifstream file(out);
        std::string line;
        while (std::getline(file, line)) {
            if (line.rfind("totals:", 0) == 0 || line.rfind("summary:", 0) == 0) {
                std::istringstream fields(line.substr(line.find(':') + 1));
                double total = 0.0;
                if (fields >> total) result = total / COUNTED_FRAMES;
                break;
            }
        }
    }
    std::remove(out.c_str());
    return result;
}

double measuredInstructions = -1.0;

void BM_EmptyEngineFrame(benchmark::State& state) {
    BenchEngine engine;
    warmUp(engine);
    for (auto _ : state) countedFrames(engine, 1);
    state.counters["instructions_per_frame"] = measuredInstructions;
}
BENCHMARK(BM_EmptyEngineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (std::getenv(CHILD_VARIABLE) != nullptr) {
        BenchEngine engine;
        warmUp(engine);
        countedFrames(engine, COUNTED_FRAMES);
        return 0;
    }
    measuredInstructions = instructionsPerFrame(argv[0]);
    std::printf("Empty engine frame: %.0f instructions (callgrind; -1: unavailable)\n", measuredInstructions);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
