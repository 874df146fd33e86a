// The wave flow on a real screen stack, frame by frame with the driver: the
// order and delays of the states from the first warp through a whole solar
// system, the win after the last system, and game over.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "ContextEnding.h"
#include "ContextFinalScreen.h"
#include "ContextHighScores.h"
#include "ContextInGameMenu.h"
#include "ContextManager.h"
#include "ContextSolarSystem.h"
#include "Cutscene.h"
#include "CutsceneChoosePlayers.h"
#include "CutsceneTrafficLight.h"
#include "GameController.h"
#include "GameDriver.h"
#include "GameStackTest.h"
#include "InputSource.h"
#include "JovInput.h"
#include "JovListOwner.h"
#include "MenuButton.h"
#include "Messenger.h"
#include "MyContextMain.h"
#include "Navigator.h"
#include "PlayerData.h"
#include "PlayerShipHighScoreEntry.h"
#include "QroSound.h"
#include "ShipContacts.h"
#include "Sound.h"
#include "Sprite.h"
#include "SurfaceChain.h"

namespace {

// The game under test, logging every state it enters with the game time and
// the three lines as that state left them. It wants no formation: whatever
// a wave spawns is gone at once, so every wave ends on the flow's own delay.
class RecordedGame : public GameController {
public:
    struct Entry {
        unsigned state;
        int wave;
        double time;
        std::string lines;
    };

    void onStateChange() override {
        const unsigned entered = state;
        const std::size_t at = log.size();
        log.push_back({entered, wave, Context::time, ""});
        GameController::onStateChange();
        log[at].lines = shown(upperLine.get()) + "|" + shown(middleLine.get()) + "|" + shown(lowerLine.get());
        if (entered == STATE_IN_PLAY) enemies->deleteChildren();
        if (entered == STATE_WARP) {
            const Context* top = myGlobal()->contextManager->getTop();
            warps.push_back({&typeid(*top), &typeid(*static_cast<Context*>(top->prev))});
        }
    }

    std::vector<Entry> log;
    // At each warp: the top screen and the one under it.
    std::vector<std::pair<const std::type_info*, const std::type_info*>> warps;

private:
    static std::string shown(const Messenger* line) { return line->timeLeft > 0.0 ? line->text.c_str() : ""; }
};

// An enemy that only stays.
class Straggler : public ShotTarget {
public:
    Straggler(double x, double y, Surface* frame) : ShotTarget(x, y, frame) {}
    void hitByBullet(PlayerBullet*) override {}
    void damage(int, int) override {}
    void hitByShip(PlayerShip*) override {}
};

class WaveFlowTest : public GameStackTest {
protected:
    void SetUp() override {
        GameStackTest::SetUp();
        if (HasFatalFailure()) return;
        app->profiles.add(JString("Ada"));
        fillEnemyPictures();
        fillScenePictures();
        quiet = std::make_unique<Sound>(JString("quiet.ogg"), false, 1);
        for (QroSound** sound : {&app->wav_jetsonsEngine,   &app->wav_chickenHit, &app->wav_chickenPluck,
                                 &app->wav_eggDrop,         &app->wav_eggSplat,   &app->wav_coinBounce,
                                 &app->wav_chomp,           &app->wav_chompBig,   &app->wav_chickenPluck16k,
                                 &app->wav_chickenHit16k,   &app->wav_chickenDie, &app->wav_laserLow,
                                 &app->wav_smallBoom,       &app->wav_crack,      &app->wav_suspense,
                                 &app->wav_explosionMedium, &app->wav_skid,       &app->wav_carhorn,
                                 &app->wav_bonewah,         &app->copSound}) {
            *sound = new QroSound(quiet.get());
            app->gameResourceRoot->add(*sound);
        }
        for (const char* key : {"wav_jetsonsEngine", "wav_policeSiren"}) {
            jov()->resourceManager->addResource(JString(key), quiet.get());
        }
        // The driver brings its own input device and clock.
        InputSource::install(nullptr);
        delete jov()->input;
        jov()->input = nullptr;
        driver = std::make_unique<testsupport::GameDriver>(1234);
    }
    void TearDown() override {
        // The stack deletes the game with its other screens while it is there.
        game = nullptr;
        driver.reset();
        GameStackTest::TearDown();
    }

    // What every wave's enemies are built from; they never get to draw.
    void fillEnemyPictures() {
        const auto make = [&](const std::string& name, int count, int size) {
            return pictures->chain(name, count, size, grey);
        };
        int kind = 0;
        for (SurfaceChain*& chicken : app->bmp_chicken) chicken = make("chicken" + std::to_string(kind++), 4, 8);
        app->bmp_chicken360 = make("chicken360", 256, 4);
        app->bmp_egg = make("egg", 4, 8);
        app->bmp_egg->linkFrames(SurfaceChain::LINK_END, 1, -1);
        app->bmp_zigzagPurple = make("zigzagPurple", 32, 4);
        app->bmp_atom = make("atom", 4, 8);
        app->bmp_atom->linkFrames(SurfaceChain::LINK_LOOP, 0, -1);
        kind = 0;
        for (SurfaceChain*& box : app->bmp_giftbox) box = make("giftbox" + std::to_string(kind++), 2, 8);
        app->bmp_coin = make("coin", 8, 8);
        app->bmp_chickenLeg = make("chickenLeg", 32, 4);
        app->bmp_smokeBubble = make("smokeBubble", 4, 8);
        app->bmp_smokeBubble->linkFrames(SurfaceChain::LINK_END, 0, -1);
        app->bmp_chickenBoss = make("chickenBoss", 4, 32);
        app->bmp_chickenSarge = make("chickenSarge", 4, 16);
        app->bmp_umbrella = make("umbrella", 4, 8);
        app->bmp_feather = make("feather", 4, 4);
        app->bmp_asteroidBig = make("asteroidBig", 8, 16);
        app->bmp_asteroidSmall = make("asteroidSmall", 8, 8);
        app->bmp_motherEgg = make("motherEgg", 7, 32);
        app->bmp_flyingsaucer = make("flyingsaucer", 4, 16);
        app->bmp_roastchicken = make("roastchicken", 1, 16)->getSurf(0);
        app->bmp_egg96 = make("egg96", 1, 32)->getSurf(0);
    }

    // What the warp scenes and the ending screens show.
    void fillScenePictures() {
        const auto make = [&](const std::string& name, int count, int size) {
            return pictures->chain(name, count, size, grey);
        };
        app->bmp_fighter360 = make("fighter360", 32, 8);
        app->bmp_cutscene_trafficlight = make("trafficlight", 3, 16);
        app->bmp_cutscene_pig = make("pig", 4, 16);
        app->copFrames = make("cop", 2, 16);
        int i = 0;
        for (Surface** picture : {&app->bmp_cutscene_signattention, &app->bmp_cutscene_gaspump, &app->wrongWayImage,
                                  &app->beltImage, &app->speedLimitImage, &app->accidentImage, &app->copImage,
                                  &app->bmp_ending, &app->bmp_endingEarthPan, &app->bmp_endingOverlay}) {
            *picture = make("scene" + std::to_string(i++), 1, 16)->getSurf(0);
        }
    }

    bool onStack(const Context* screen) const {
        for (const BasicLink* node = stack->head; node != nullptr; node = node->next) {
            if (node == screen) return true;
        }
        return false;
    }
    int count(const JovListOwner* list) const { return list->getCount(); }

    // The game end's screens: the score-entry stage (under the ending
    // screens after a win) with a fighter for each player who joined, the
    // high-score table under it and the finished game below. The entries
    // are in the table and its highlight is player 1's place.
    void expectGameEndScreens(bool won, int highlighted) {
        Context* top = stack->getTop();
        if (won) {
            // The ending text first, then the final picture, then the scores.
            ASSERT_NE(dynamic_cast<ContextEnding*>(top), nullptr);
            ASSERT_NE(dynamic_cast<ContextFinalScreen*>(top->prev), nullptr);
            top = static_cast<Context*>(top->prev->prev);
        }
        auto* entry = dynamic_cast<Cutscene*>(top);
        ASSERT_NE(entry, nullptr);
        EXPECT_TRUE(entry->bCloseOnKey);
        std::vector<int> ships;
        for (BasicLink* node = entry->head; node != nullptr; node = node->next) {
            if (auto* ship = dynamic_cast<PlayerShipHighScoreEntry*>(node)) ships.push_back(ship->player);
        }
        EXPECT_EQ(ships, std::vector<int>{0}) << "player 2 never joined";
        EXPECT_NE(dynamic_cast<ContextHighScores*>(entry->prev), nullptr);
        EXPECT_EQ(entry->prev->prev, game);
        EXPECT_TRUE(game->bFinished);
        EXPECT_EQ(app->profiles.highlightPlace, highlighted);
        EXPECT_EQ(count(game->enemies.get()), 0);
    }

    // A game started as the menu starts it, with player 1 joined as the
    // selection scene has a player join.
    RecordedGame* startGame() {
        recorded = new RecordedGame();
        game = recorded;
        recorded->start();
        recorded->bFinished = false;
        recorded->players[0]->setState(PlayerData::STATE_WAITING, 0.0);
        return recorded;
    }

    // Runs the stack until the game logs that state of that wave; a scene
    // on top of the game closes at once, as a fire key closes it.
    void playUntil(unsigned state, int wave, int maxFrames = 3000) {
        for (int i = 0; i < maxFrames; ++i) {
            for (const RecordedGame::Entry& entry : recorded->log) {
                if (entry.state == state && entry.wave == wave) return;
            }
            if (stack->getTop() != game) stack->getTop()->bFinished = true;
            driver->step(stack, 1);
        }
        FAIL() << "state " << state << " of wave " << wave << " never came";
    }

    // The game's pending change of state falls due in the next frame: half a
    // frame of its wait is left.
    void dueNextFrame(unsigned state) {
        ASSERT_EQ(game->stateGoto, state);
        ASSERT_GT(game->stateLeft, 0.0);
        game->stateLeft = 0.5 * testsupport::GameDriver::FRAME_PERIOD;
    }

    std::unique_ptr<Sound> quiet;
    std::unique_ptr<testsupport::GameDriver> driver;
    GameController* game = nullptr;
    RecordedGame* recorded = nullptr;
};

// The states entered and the game time since the state before, one frame of
// tolerance for the step on which a delay runs out.
struct Step {
    unsigned state;
    double delay;
};

void expectSteps(const std::vector<RecordedGame::Entry>& log, std::size_t from, const std::vector<Step>& expected) {
    ASSERT_GE(log.size(), from + expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const std::size_t at = from + i;
        SCOPED_TRACE(testing::Message() << "entry " << at << " wave " << log[at].wave);
        EXPECT_EQ(log[at].state, expected[i].state);
        if (at > 0) {
            EXPECT_NEAR(log[at].time - log[at - 1].time, expected[i].delay, 0.05);
        }
    }
}

TEST_F(WaveFlowTest, TheFirstWaveWarpsBeforeAnyTitleAndTheGameWaitsUnderTheMap) {
    startGame();
    EXPECT_EQ(Navigator::pFormationSway, &game->formationSway);
    EXPECT_EQ(app->currentGame, game);
    EXPECT_EQ(game->wave, 1);
    EXPECT_EQ(game->stage, 0);
    EXPECT_EQ(game->system, 0);
    ASSERT_EQ(recorded->log.size(), 2u);
    EXPECT_EQ(recorded->log[0].state, unsigned(GameController::STATE_NEXT_WAVE));
    EXPECT_EQ(recorded->log[1].state, unsigned(GameController::STATE_WARP));
    EXPECT_EQ(recorded->log[1].lines, "||") << "no title before the warp";
    EXPECT_NE(dynamic_cast<ContextSolarSystem*>(stack->getTop()), nullptr);
    EXPECT_NE(dynamic_cast<CutsceneChoosePlayers*>(stack->getTop()->prev), nullptr);

    driver->step(stack, 20);
    EXPECT_EQ(game->Context::time, 0.0) << "covered, the game's time stands still";
    EXPECT_EQ(game->state, unsigned(GameController::STATE_WARP));
    EXPECT_EQ(recorded->log.size(), 2u);
}

TEST_F(WaveFlowTest, TheMenusStartButtonStartsAGameThatOpensWithTheWarpAndItsPlayersJoinByFire) {
    auto* menu = new MyContextMain();
    stack->pushContext(menu);
    driver->step(stack, 2);
    ASSERT_EQ(stack->getTop(), menu);
    menu->pStartButton->bClicked = true;  // as a click leaves it
    driver->step(stack, 1);
    game = app->currentGame;
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(Navigator::pFormationSway, &game->formationSway);
    EXPECT_EQ(game->wave, 1);
    // The map over the selection scene over the game over the menu.
    Context* top = stack->getTop();
    EXPECT_NE(dynamic_cast<ContextSolarSystem*>(top), nullptr);
    EXPECT_NE(dynamic_cast<CutsceneChoosePlayers*>(top->prev), nullptr);
    EXPECT_EQ(top->prev->prev, game);
    EXPECT_EQ(game->prev, menu);

    // Fire closes the map; fire again in the selection scene joins player 1,
    // whose fighter then takes off and ends the scene.
    const int fire = app->config.keyCodes[Config::keyIndex(0, Config::ACTION_FIRE)];
    driver->holdKey(driver->frame() + 1, 2, fire);
    driver->holdKey(driver->frame() + 10, 2, fire);
    for (int i = 0; i < 500 && stack->getTop() != game; ++i) driver->step(stack, 1);
    ASSERT_EQ(stack->getTop(), game);
    EXPECT_TRUE(game->players[0]->hasJoined());
    EXPECT_FALSE(game->players[1]->hasJoined());
    EXPECT_FALSE(game->bFinished);
    EXPECT_EQ(game->state, unsigned(GameController::STATE_WARP));
    driver->step(stack, 80);
    EXPECT_EQ(game->state, unsigned(GameController::STATE_APPROACH));
}

TEST_F(WaveFlowTest, AGameNobodyJoinedGoesWhenTheScenesOverItClose) {
    auto* menu = new MyContextMain();
    stack->pushContext(menu);
    driver->step(stack, 2);
    menu->pStartButton->bClicked = true;
    driver->step(stack, 1);
    game = app->currentGame;
    ASSERT_NE(game, nullptr);
    for (int scenes = 0; scenes < 2; ++scenes) {
        ASSERT_NE(stack->getTop(), game);
        stack->getTop()->bFinished = true;
        driver->step(stack, 1);
    }
    driver->step(stack, 1);
    EXPECT_EQ(stack->getTop(), menu);
    game = nullptr;
    EXPECT_EQ(app->currentGame, nullptr);
    EXPECT_EQ(Navigator::pFormationSway, nullptr);
}

TEST_F(WaveFlowTest, AWholeSystemFollowsTheTimingTable) {
    startGame();
    driver->step(stack, 10);  // the map stays up a while; the game's delay waits
    playUntil(GameController::STATE_TITLES, 11);

    using G = GameController;
    std::vector<Step> expected = {{G::STATE_NEXT_WAVE, 0.0}, {G::STATE_WARP, 0.0},    {G::STATE_APPROACH, 3.0},
                                  {G::STATE_TITLES, 3.0},    {G::STATE_IN_PLAY, 1.0}, {G::STATE_WAVE_END, 1.0}};
    for (int wave = 2; wave <= 10; ++wave) {
        expected.insert(
            expected.end(),
            {{G::STATE_NEXT_WAVE, 0.0}, {G::STATE_TITLES, 1.0}, {G::STATE_IN_PLAY, 1.0}, {G::STATE_WAVE_END, 1.0}});
    }
    expected.insert(expected.end(), {{G::STATE_SYSTEM_CLEAR, 0.0},
                                     {G::STATE_NEXT_WAVE, 3.0},
                                     {G::STATE_WARP, 0.0},
                                     {G::STATE_APPROACH, 3.0},
                                     {G::STATE_TITLES, 3.0}});
    expectSteps(recorded->log, 0, expected);
    ASSERT_EQ(recorded->log.size(), expected.size());

    // What the lines said as each state began.
    const auto& log = recorded->log;
    EXPECT_EQ(log[2].lines, "on approach to|pluto|");
    EXPECT_EQ(log[3].lines,
              std::string(game->waves[1].upperText.c_str()) + "|first contact|" + game->waves[1].lowerText.c_str());
    const std::size_t clear = expected.size() - 5;
    EXPECT_EQ(log[clear].wave, 10);
    EXPECT_NE(log[clear].lines.find("|system clear!|prepare for warp"), std::string::npos) << log[clear].lines;
    EXPECT_EQ(log[clear + 3].lines, "on approach to|neptune|");
    EXPECT_EQ(game->wave, 11);
    EXPECT_EQ(game->stage, 0);
    EXPECT_EQ(game->system, 1);
    // Each warp put the map on top of the system's scene.
    ASSERT_EQ(recorded->warps.size(), 2u);
    EXPECT_EQ(*recorded->warps[0].first, typeid(ContextSolarSystem));
    EXPECT_EQ(*recorded->warps[0].second, typeid(CutsceneChoosePlayers));
    EXPECT_EQ(*recorded->warps[1].first, typeid(ContextSolarSystem));
    EXPECT_EQ(*recorded->warps[1].second, typeid(CutsceneTrafficLight));
}

TEST_F(WaveFlowTest, AfterTheLastSystemTheGameEndsAsAWinWithoutAWave111) {
    startGame();
    playUntil(GameController::STATE_APPROACH, 1);
    game->wave = 109;
    game->players[0]->score = 5000000;  // first place
    app->profiles.highlightPlace = 4;   // a row of some earlier game
    game->StateBase::setState(GameController::STATE_NEXT_WAVE, 0.0, true);
    const std::size_t from = recorded->log.size() - 1;
    EXPECT_EQ(game->wave, 110);
    EXPECT_EQ(game->stage, 9);
    EXPECT_EQ(game->system, 10);
    playUntil(GameController::STATE_GAME_END, 110);

    using G = GameController;
    expectSteps(recorded->log, from,
                {{G::STATE_NEXT_WAVE, 0.0},
                 {G::STATE_TITLES, 1.0},
                 {G::STATE_IN_PLAY, 1.0},
                 {G::STATE_WAVE_END, 1.0},
                 {G::STATE_SYSTEM_CLEAR, 0.0},
                 {G::STATE_GAME_END, 3.0}});
    const std::size_t clear = from + 4;
    EXPECT_NE(recorded->log[clear].lines.find("|oh yeah!|die, egg!"), std::string::npos) << recorded->log[clear].lines;
    EXPECT_TRUE(game->bWon);
    EXPECT_EQ(game->wave, 110);
    expectGameEndScreens(true, 0);
    EXPECT_EQ(app->config.highScores[0].wave, 110);

    // Nothing follows; closing each screen in turn ends with the table, and
    // closing that drops the finished game.
    driver->step(stack, 10);
    for (int screens = 0; screens < 3; ++screens) {
        ASSERT_NE(stack->getTop(), game);
        stack->getTop()->bFinished = true;
        driver->step(stack, 2);
    }
    ASSERT_NE(dynamic_cast<ContextHighScores*>(stack->getTop()), nullptr);
    EXPECT_EQ(recorded->log.back().state, unsigned(GameController::STATE_GAME_END));
    stack->getTop()->bFinished = true;
    driver->step(stack, 2);
    EXPECT_FALSE(onStack(game));
    game = nullptr;
    EXPECT_EQ(app->currentGame, nullptr);
    EXPECT_EQ(Navigator::pFormationSway, nullptr);
}

TEST_F(WaveFlowTest, GameOverReplacesAPendingWaveEndAndTheGameEndLeavesNoEnemy) {
    startGame();
    playUntil(GameController::STATE_IN_PLAY, 1);
    PlayerData* player = game->players[0].get();
    player->StateBase::setState(PlayerData::STATE_PLAYING, 0.0, true);
    player->lives = 1;
    player->kills = 3;
    player->shots = 3;  // efficient: the wave's end would pay for it
    driver->step(stack, 10);
    ASSERT_EQ(game->stateGoto, unsigned(GameController::STATE_WAVE_END)) << "the wave's end is pending";

    app->profiles.highlightPlace = 4;  // a score of 0 enters no row: none stays lit
    player->loseLife();
    EXPECT_EQ(game->state, unsigned(GameController::STATE_GAME_OVER));
    EXPECT_FALSE(game->bWon);
    auto* straggler = new Straggler(300, 100, app->bmp_chicken[0]->getSurf(0));
    game->enemies->add(straggler);
    playUntil(GameController::STATE_GAME_END, 1, 200);

    const auto& log = recorded->log;
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[log.size() - 2].state, unsigned(GameController::STATE_GAME_OVER));
    EXPECT_NE(log[log.size() - 2].lines.find("|game over!|"), std::string::npos) << log[log.size() - 2].lines;
    EXPECT_NEAR(log.back().time - log[log.size() - 2].time, 5.0, 0.05);
    for (const auto& entry : log) EXPECT_NE(entry.state, unsigned(GameController::STATE_WAVE_END));
    EXPECT_EQ(player->score, 0) << "no end-of-wave award";
    EXPECT_FALSE(game->bWon);
    expectGameEndScreens(false, -1);
}

// The game pauses only while it is the top screen: in the frame in which it
// hands over to the end of the game or to a warp, the screens it has just
// pushed stay on top, and Escape or Pause in that frame does nothing.
TEST_F(WaveFlowTest, EscapeOrPauseInTheFrameTheGameHandsOverOpensNoPauseScreen) {
    using G = GameController;
    const auto loseTheLastLife = [&] {
        playUntil(G::STATE_IN_PLAY, 1);
        PlayerData* player = game->players[0].get();
        player->StateBase::setState(PlayerData::STATE_PLAYING, 0.0, true);
        player->lives = 1;
        player->loseLife();
        dueNextFrame(G::STATE_GAME_END);
    };
    const auto clearTheLastWaveOfASystem = [&] {
        playUntil(G::STATE_APPROACH, 1);
        game->wave = 9;
        game->StateBase::setState(G::STATE_NEXT_WAVE, 0.0, true);
        playUntil(G::STATE_SYSTEM_CLEAR, 10);
        dueNextFrame(G::STATE_NEXT_WAVE);
    };
    struct Case {
        const char* what;
        // Plays up to the frame before the one in which the key goes down.
        std::function<void()> upTo;
        int key;
        unsigned entered;  // the state that frame enters; 0 for none
        const std::type_info& top;
    };
    const Case cases[] = {
        {"Escape in play", [&] { playUntil(G::STATE_IN_PLAY, 1); }, G::KEY_ESCAPE, 0, typeid(ContextInGameMenu)},
        {"Escape as the game ends", loseTheLastLife, G::KEY_ESCAPE, G::STATE_GAME_END, typeid(Cutscene)},
        {"Pause as the game ends", loseTheLastLife, G::KEY_PAUSE, G::STATE_GAME_END, typeid(Cutscene)},
        {"Escape as a warp begins", clearTheLastWaveOfASystem, G::KEY_ESCAPE, G::STATE_WARP,
         typeid(ContextSolarSystem)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startGame();
        c.upTo();
        if (HasFatalFailure()) return;
        ASSERT_EQ(stack->getTop(), game);
        const std::size_t logged = recorded->log.size();
        driver->holdKey(driver->frame(), 1, c.key);
        driver->step(stack, 1);

        const JovInput& device = driver->device();
        EXPECT_TRUE(device.keys[c.key] && !device.keysPrev[c.key]) << "the key went down in that frame";
        std::vector<unsigned> entered;
        for (std::size_t i = logged; i < recorded->log.size(); ++i) entered.push_back(recorded->log[i].state);
        if (c.entered == 0) {
            EXPECT_TRUE(entered.empty());
        } else {
            EXPECT_NE(std::find(entered.begin(), entered.end(), c.entered), entered.end());
        }
        const Context* top = stack->getTop();
        EXPECT_EQ(typeid(*top), c.top);
        int pauseScreens = 0;
        for (const BasicLink* node = stack->head; node != nullptr; node = node->next) {
            pauseScreens += dynamic_cast<const ContextInGameMenu*>(node) != nullptr;
        }
        EXPECT_EQ(pauseScreens, c.entered == 0 ? 1 : 0);
        clearStack();
        game = recorded = nullptr;
    }
}

}  // namespace
