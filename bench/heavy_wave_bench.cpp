// The cost of a frame of the game's heaviest waves, as the bot found them
// playing whole games (most live objects in play): the block of forty of
// system 9 (wave 93), the asteroid belt (wave 53), a meteor shower (wave
// 14), the boss wave of system 9 (wave 100) and the mother egg (wave 110).
//
// Each wave is built by the game's own formations on a game controller run
// as the engine's root screen without a window (drawing stops at the
// graphics device), with the pictures as untextured regions of the data
// set's sizes. Player 1 fires at every second frame from the middle of the
// screen behind the shield a fighter has after reappearing, so the wave is
// fought but never ends a life; the wave is held in play (its end is not
// scheduled), so every counted frame is a frame of that wave. The first 75
// frames (3 s) let the formation fly in.
//
// Reported per frame: wall and CPU time, and the instructions over 100
// frames counted by running this program again under callgrind, one child
// per wave (see FrameBench.h; -1 when unavailable, as in a sanitizer build).
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Config.h"
#include "FileManager.h"
#include "FontQuad.h"
#include "FrameBench.h"
#include "GameBotCatalogue.h"
#include "GameController.h"
#include "Jov.h"
#include "JovInput.h"
#include "Language.h"
#include "MemoryIniFile.h"
#include "MyGlobal.h"
#include "Navigator.h"
#include "PlayerData.h"
#include "PlayerShipDefault.h"
#include "TimeKeeper.h"
#include "VirtualClock.h"

namespace {

struct HeavyWave {
    const char* name;
    const char* childVariable;
    int wave;
};

const HeavyWave WAVES[] = {
    {"BM_BlockOfForty_Wave93", "HEAVY_WAVE_BENCH_CALLGRIND_93", 93},
    {"BM_AsteroidBelt_Wave53", "HEAVY_WAVE_BENCH_CALLGRIND_53", 53},
    {"BM_MeteorShower_Wave14", "HEAVY_WAVE_BENCH_CALLGRIND_14", 14},
    {"BM_Boss_Wave100", "HEAVY_WAVE_BENCH_CALLGRIND_100", 100},
    {"BM_MotherEgg_Wave110", "HEAVY_WAVE_BENCH_CALLGRIND_110", 110},
};
constexpr int COUNTED_FRAMES = 100;
constexpr int FLY_IN_FRAMES = 75;

// One wave in play on a bare engine; only one exists at a time.
class WaveGame {
public:
    explicit WaveGame(int wave) : jov(std::make_unique<Jov>(Jov::Bare{})) {
        jov->config = new MemoryIniFile("");
        jov->fileManager = new FileManager();
        jov->timeKeeper = new TimeKeeper(&clock);
        jov->timer.start(0.04);
        jov->config->setBool("JovInput", "bTrackJoystick", false);
        input = std::make_unique<JovInput>();
        jov->input = input.get();
        language.setCurrentLanguage(0);
        jov->language = &language;
        app = new MyGlobal();
        pGlobal = app;
        for (FontQuad** font : {&app->fontSmall, &app->fontMedium, &app->fontLarge}) {
            fonts.push_back(std::make_unique<FontQuad>());
            *font = fonts.back().get();
        }
        catalogue->fill(app);
        std::srand(1);

        game = new GameController();
        app->currentGame = game;
        Navigator::pFormationSway = &game->formationSway;
        game->players[0]->StateBase::setState(PlayerData::STATE_PLAYING, 0.0, true);
        game->players[0]->ship->targetX = 320;
        game->wave = wave;
        game->stage = (wave - 1) % 10;
        game->system = (wave - 1) / 10;
        game->StateBase::setState(GameController::STATE_IN_PLAY, 0.0, true);
        fireKey = app->config.keyCodes[Config::keyIndex(0, Config::ACTION_FIRE)];
        for (int i = 0; i < FLY_IN_FRAMES; ++i) frame();
    }
    ~WaveGame() {
        delete game;
        Navigator::pFormationSway = nullptr;
        delete app;
        pGlobal = nullptr;
        // The engine objects go before the engine.
        catalogue.reset();
        fonts.clear();
        jov->input = nullptr;
        input.reset();
        jov->language = nullptr;
        jov.reset();
        theJov = nullptr;
    }
    WaveGame(const WaveGame&) = delete;
    WaveGame& operator=(const WaveGame&) = delete;

    void frame() {
        game->players[0]->ship->protection = 2;
        input->keysPending[fireKey] = (frames++ % 2) == 0;
        // Held in play: the end of the wave is never scheduled.
        game->stateLeft = 0.0;
        clock.advance(40);
        jov->frame(game);
    }

    testsupport::VirtualClock clock{1000};
    std::unique_ptr<Jov> jov;
    std::unique_ptr<JovInput> input;
    Language language;
    std::vector<std::unique_ptr<FontQuad>> fonts;
    std::unique_ptr<gamebot::RegionCatalogue> catalogue = std::make_unique<gamebot::RegionCatalogue>();
    MyGlobal* app = nullptr;
    GameController* game = nullptr;
    int fireKey = 0;
    int frames = 0;
};

}  // namespace

int main(int argc, char** argv) {
    for (const HeavyWave& wave : WAVES) {
        if (!benchsupport::isCallgrindChild(wave.childVariable)) continue;
        WaveGame game(wave.wave);
        benchsupport::warmUp(game);
        benchsupport::countedFrames(game, COUNTED_FRAMES);
        return 0;
    }
    for (const HeavyWave& wave : WAVES) {
        const double instructions =
            benchsupport::callgrindInstructions(argv[0], wave.childVariable, "*countedFrames*", COUNTED_FRAMES);
        std::printf("Wave %d (%s): %.0f instructions per frame (callgrind; -1: unavailable)\n", wave.wave, wave.name,
                    instructions);
        const int number = wave.wave;
        benchmark::RegisterBenchmark(wave.name,
                                     [number, instructions](benchmark::State& state) {
                                         WaveGame game(number);
                                         benchsupport::warmUp(game);
                                         for (auto _ : state) benchsupport::countedFrames(game, 1);
                                         state.counters["instructions_per_frame"] = instructions;
                                     })
            ->Unit(benchmark::kMicrosecond)
            ->Iterations(COUNTED_FRAMES);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
