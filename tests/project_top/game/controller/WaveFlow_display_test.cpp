// The wave flow on a real screen stack, frame by frame with the driver: the
// order and delays of the states from the first warp through a whole solar
// system, the win after the last system, and game over.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ContextHighScores.h"
#include "ContextManager.h"
#include "ContextSolarSystem.h"
#include "GameController.h"
#include "Messenger.h"
#include "GameDriver.h"
#include "InputSource.h"
#include "JovListOwner.h"
#include "MenuTestEngine.h"
#include "Navigator.h"
#include "PlayDisplaySupport.h"
#include "PlayerData.h"
#include "QroSound.h"
#include "Sound.h"
#include "ShipContacts.h"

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
        log[at].lines = shown(upperLine) + "|" + shown(middleLine) + "|" + shown(lowerLine);
        if (entered == STATE_IN_PLAY) enemies->deleteChildren();
    }

    std::vector<Entry> log;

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

class WaveFlowTest : public MenuEngine {
protected:
    void SetUp() override {
        MenuEngine::SetUp();
        if (HasFatalFailure()) return;
        app = new MyGlobal();
        app->fontSmall = root->fontSmall;
        app->fontMedium = root->fontMedium;
        app->fontLarge = root->fontLarge;
        app->contextManager = stack;
        pGlobal = app;
        pictures = std::make_unique<playdisplay::Pictures>(app);
        pictures->fill();
        const auto grey = [](int) { return playdisplay::rgba(90, 90, 90); };
        app->bmp_planets = pictures->chain("planets", 11, 16, grey);
        app->bmp_fighterSideView = pictures->chain("side", 2, 16, grey);
        app->bmp_chicken[0] = pictures->chain("chicken", 1, 16, grey);
        app->bmp_atom = pictures->chain("atom", 1, 16, grey);
        quiet = std::make_unique<Sound>(JString("quiet.ogg"), false, 1);
        for (QroSound** sound : {&app->wav_engineStart, &app->wav_engineStop, &app->wav_gameOver}) {
            *sound = new QroSound(quiet.get());
            app->gameResourceRoot->add(*sound);
        }
        // The driver brings its own input device and clock.
        InputSource::install(nullptr);
        delete jov()->input;
        jov()->input = nullptr;
        driver = std::make_unique<testsupport::GameDriver>(1234);
    }
    void TearDown() override {
        if (app == nullptr) {
            MenuEngine::TearDown();
            return;
        }
        // The stack's screens, the game among them while it is there.
        while (Context* top = stack->getTop()) {
            stack->remove(top);
            delete top;
        }
        game = nullptr;
        driver.reset();
        app->contextManager = nullptr;
        app->fontSmall = app->fontMedium = app->fontLarge = nullptr;
        delete app;
        pGlobal = root;
        pictures.reset();
        MenuEngine::TearDown();
    }

    bool onStack(const Context* screen) const {
        for (const BasicLink* node = stack->head; node != nullptr; node = node->next) {
            if (node == screen) return true;
        }
        return false;
    }
    int count(const JovListOwner* list) const { return list->getCount(); }

    // A game started from the menu with player 1 joined, as the selection
    // scene leaves it.
    RecordedGame* startGame() {
        recorded = new RecordedGame();
        game = recorded;
        recorded->start();
        recorded->bFinished = false;
        recorded->players[0]->setState(PlayerData::STATE_WAITING, 0.0);
        return recorded;
    }

    // Runs the stack until the game logs that state of that wave; a warp map
    // on top closes at once, as a fire key closes it.
    void playUntil(unsigned state, int wave, int maxFrames = 3000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (auto* map = dynamic_cast<ContextSolarSystem*>(stack->getTop())) map->bFinished = true;
            for (const RecordedGame::Entry& entry : recorded->log) {
                if (entry.state == state && entry.wave == wave) return;
            }
            driver->step(stack, 1);
        }
        FAIL() << "state " << state << " of wave " << wave << " never came";
    }

    MyGlobal* app = nullptr;
    std::unique_ptr<playdisplay::Pictures> pictures;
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

    driver->step(stack, 20);
    EXPECT_EQ(game->Context::time, 0.0) << "covered, the game's time stands still";
    EXPECT_EQ(game->state, unsigned(GameController::STATE_WARP));
    EXPECT_EQ(recorded->log.size(), 2u);
}

TEST_F(WaveFlowTest, AWholeSystemFollowsTheTimingTable) {
    startGame();
    driver->step(stack, 10);  // the map stays up a while; the game's delay waits
    playUntil(GameController::STATE_TITLES, 11);

    using G = GameController;
    std::vector<Step> expected = {{G::STATE_NEXT_WAVE, 0.0}, {G::STATE_WARP, 0.0},    {G::STATE_APPROACH, 3.0},
                                  {G::STATE_TITLES, 3.0},    {G::STATE_IN_PLAY, 1.0}, {G::STATE_WAVE_END, 1.0}};
    for (int wave = 2; wave <= 10; ++wave) {
        expected.insert(expected.end(), {{G::STATE_NEXT_WAVE, 0.0},
                                         {G::STATE_TITLES, 1.0},
                                         {G::STATE_IN_PLAY, 1.0},
                                         {G::STATE_WAVE_END, 1.0}});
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
    EXPECT_EQ(log[3].lines, std::string(game->waves[1].upperText.c_str()) + "|first contact|" +
                                game->waves[1].lowerText.c_str());
    const std::size_t clear = expected.size() - 5;
    EXPECT_EQ(log[clear].wave, 10);
    EXPECT_NE(log[clear].lines.find("|system clear!|prepare for warp"), std::string::npos) << log[clear].lines;
    EXPECT_EQ(log[clear + 3].lines, "on approach to|neptune|");
    EXPECT_EQ(game->wave, 11);
    EXPECT_EQ(game->stage, 0);
    EXPECT_EQ(game->system, 1);
}

TEST_F(WaveFlowTest, AfterTheLastSystemTheGameEndsAsAWinWithoutAWave111) {
    startGame();
    playUntil(GameController::STATE_APPROACH, 1);
    game->wave = 109;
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
    EXPECT_TRUE(game->bFinished);
    EXPECT_EQ(game->wave, 110);
    EXPECT_NE(dynamic_cast<ContextHighScores*>(stack->getTop()), nullptr);
    EXPECT_EQ(app->profiles.highlightPlace, -1);

    // Nothing follows; closing the table drops the finished game.
    driver->step(stack, 100);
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
    PlayerData* player = game->players[0];
    player->StateBase::setState(PlayerData::STATE_PLAYING, 0.0, true);
    player->lives = 1;
    player->kills = 3;
    player->shots = 3;  // efficient: the wave's end would pay for it
    driver->step(stack, 10);
    ASSERT_EQ(game->stateGoto, unsigned(GameController::STATE_WAVE_END)) << "the wave's end is pending";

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
    EXPECT_EQ(count(game->enemies), 0);
    EXPECT_TRUE(game->bFinished);
    EXPECT_FALSE(game->bWon);
    EXPECT_NE(dynamic_cast<ContextHighScores*>(stack->getTop()), nullptr);
    EXPECT_EQ(app->profiles.highlightPlace, -1);
}

}  // namespace
