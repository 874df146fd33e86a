// Playing back a recording file. The first byte picks whether the file gets
// this program's header (so the records are reached) and whether a client
// or a server role plays it; the rest is the file. Whatever the file holds,
// the playback must end nothing, finish or go on quietly, and leave no
// object behind once the role is gone.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "FileStream.h"
#include "GameInfo.h"
#include "NetFuzz.h"
#include "NetRole.h"

namespace {

struct Engine {
    Engine() {
        char pattern[] = "/tmp/playback_fuzz_XXXXXX";
        const int fd = mkstemp(pattern);
        if (fd >= 0) close(fd);
        path = pattern;
    }
    FuzzClock clock;
    Jov* jov = startNetworkEngine(&clock);
    JString path;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Engine engine;
    if (size == 0) return 0;
    const std::uint8_t mode = data[0];
    std::string file;
    if (mode & 1) {
        file.assign(52, '\0');
        file.replace(0, sizeof GAME_NAME - 1, GAME_NAME);
        file.replace(32, sizeof GAME_VERSION - 1, GAME_VERSION);
    }
    file.append(reinterpret_cast<const char*>(data + 1), size - 1);
    {
        FileStream out(engine.path, FileStream::FILE_WRITE);
        out.write(file.data(), static_cast<std::int32_t>(file.size()));
    }

    const std::int32_t objectsBefore = theJov->objectRegistry.getCount();
    {
        NetRole role("Dodazed", 2.80, "fuzz", 0, (mode & 2) != 0);
        role.startPlayback(engine.path);
        for (int i = 0; i < 64 && role.quitReason == 0; ++i) {
            engine.clock.now += 50;
            theJov->timer.previousFrameStart = theJov->timer.frameStart;
            theJov->timer.frameStart += 0.05;
            role.tick(0.0, 0.0);
        }
        // Objects a record spawned that no list took are the test's to free.
        theJov->network->THEROLE = nullptr;
        std::vector<JovBase*> loose;
        for (const auto& entry : role.objectMap) {
            if (entry.second->owner == nullptr) loose.push_back(entry.second);
        }
        for (JovBase* o : loose) {
            o->objectUID = -1;
            delete o;
        }
    }
    if (theJov->objectRegistry.getCount() != objectsBefore) __builtin_trap();
    return 0;
}
