#pragma once
// Frame benchmarks: the wall and CPU time of one frame (one frame a
// benchmark iteration), and the instructions of one frame, counted over a
// run of frames. For the count the program runs itself once more under
// valgrind's callgrind, with an environment variable telling the child to
// run only the counted frames, and collection switched on inside
// countedFrames only (--toggle-collect). Run from a release build: valgrind
// cannot run a sanitizer build, and the count is then unavailable (-1).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace benchsupport {

// Whether this process is the child that callgrind runs.
inline bool isCallgrindChild(const char* childVariable) { return std::getenv(childVariable) != nullptr; }

// The instructions counted inside functions matching `function` (a
// callgrind pattern), divided by `per`; -1 when callgrind could not run.
inline double callgrindInstructions(const char* self, const char* childVariable, const char* function, double per) {
    char outTemplate[] = "/tmp/bench_callgrind_XXXXXX";
    const int fd = mkstemp(outTemplate);
    if (fd < 0) return -1.0;
    close(fd);
    const std::string out = outTemplate;
    const std::string command = std::string(childVariable) + "=1 valgrind --tool=callgrind --collect-atstart=no " +
                                "--toggle-collect='" + function + "' --callgrind-out-file=" + out + " '" + self +
                                "' > /dev/null 2>&1";
    double result = -1.0;
    if (std::system(command.c_str()) == 0) {
        std::ifstream file(out);
        std::string line;
        while (std::getline(file, line)) {
            if (line.rfind("totals:", 0) == 0 || line.rfind("summary:", 0) == 0) {
                std::istringstream fields(line.substr(line.find(':') + 1));
                double total = 0.0;
                if (fields >> total) result = total / per;
                break;
            }
        }
    }
    std::remove(out.c_str());
    return result;
}

// Callgrind collects inside this function only. Game is the benchmark's
// fixture: built ready to run, with a frame() that runs one frame.
template <class Game>
__attribute__((noinline)) void countedFrames(Game& game, int frames) {
    for (int i = 0; i < frames; ++i) game.frame();
}

// The first frames set up what later ones reuse.
template <class Game>
void warmUp(Game& game) {
    for (int i = 0; i < 10; ++i) game.frame();
}

// The main of a frame benchmark over `frames` frames a run: in the callgrind
// child it runs the counted frames and ends; otherwise it counts the
// instructions per frame, prints them after `what`, and runs the benchmark
// `name`, which reports them as a counter beside its times per frame.
template <class Game>
int frameBenchMain(int argc, char** argv, const char* childVariable, const char* name, const char* what, int frames) {
    if (isCallgrindChild(childVariable)) {
        Game game;
        warmUp(game);
        countedFrames(game, frames);
        return 0;
    }
    const double instructions = callgrindInstructions(argv[0], childVariable, "*countedFrames*", frames);
    std::printf("%s: %.0f instructions (callgrind; -1: unavailable)\n", what, instructions);
    benchmark::RegisterBenchmark(name, [frames, instructions](benchmark::State& state) {
        Game game;
        warmUp(game);
        for (auto _ : state) countedFrames(game, 1);
        state.counters["instructions_per_frame"] = instructions;
    })->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace benchsupport
