// The engine frame's own cost: an empty frame (an empty root screen, no
// drawing) on an engine with its input device, a muted audio device, the
// event manager and the console, paced on a virtual clock so that the
// pacer's sleeps cost no real time.
//
// Reported per frame: the wall and CPU time, and the instructions, counted
// over 1,000 frames by running this program once more under valgrind's
// callgrind (see FrameBench.h; -1 when unavailable).
#include <memory>

#include "Console.h"
#include "Context.h"
#include "EventManager.h"
#include "FileManager.h"
#include "FrameBench.h"
#include "InputSource.h"
#include "Jov.h"
#include "JovAudio.h"
#include "JovInput.h"
#include "MemoryIniFile.h"
#include "VirtualClock.h"

namespace {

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
    void frame() { jov->frame(root.get()); }
    BenchEngine& operator=(const BenchEngine&) = delete;

    testsupport::VirtualClock clock{1000};
    std::unique_ptr<Jov> jov;
    std::unique_ptr<InputSource> inputSource;
    std::unique_ptr<Context> root;
};

}  // namespace

int main(int argc, char** argv) {
    return benchsupport::frameBenchMain<BenchEngine>(argc, argv, "ENGINE_FRAME_BENCH_CALLGRIND", "BM_EmptyEngineFrame",
                                                     "Empty engine frame", 1000);
}
