// The bot on single waves of the real formations: a game on the screen
// stack with its players joined, the wave built as the flow builds it, the
// bot playing through the keys and the invariants checked after every
// frame. Also: the invariant checker catches the faults it is there for,
// and a finished game leaves no live object behind.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>

#include "Formations.h"
#include "GameBot.h"
#include "GameBotInvariants.h"
#include "GameBotWorld.h"
#include "Navigator.h"
#include "PlayerHUD.h"
#include "PlayerHUDBonus.h"

namespace {

class GameBotTest : public GameBotWorld {
protected:
    void TearDown() override {
        Navigator::pFormationSway = nullptr;
        GameBotWorld::TearDown();
    }

    // A game on the stack with `players` joined as the selection scene
    // joins them, started by the flow at that wave.
    GameController* startGame(int players, int wave, const gamebot::BotOptions& options, unsigned seed = 7) {
        bot.reset();
        drive(seed);
        bot = std::make_unique<gamebot::GameBot>(*driver, options);
        game = new GameController();
        game->wave = wave - 1;
        game->stage = std::max(0, wave - 2) % 10;
        game->system = std::max(0, wave - 2) / 10;
        game->start();
        game->bFinished = false;
        for (int p = 0; p < players; ++p) game->players[p]->setState(PlayerData::STATE_WAITING, 0.0);
        return game;
    }
    // Plays until the flow's spawn state has built the wave's enemies.
    int reachWave() {
        play(600, [&] { return game->state == GameController::STATE_IN_PLAY; });
        return game->enemies->getCount();
    }

    // Runs until done() or the frame limit, the bot acting before each
    // frame and the checker after it; the frames run.
    int play(int limit, const std::function<bool()>& done, bool check = true) {
        int frames = 0;
        while (frames < limit && !done()) {
            bot->act();
            frame([&](int n) {
                if (check) checks.afterFrame(n, GameController::current());
            });
            ++frames;
        }
        return frames;
    }

    // Lets the stack pop and delete the finished game.
    void endGame(bool check = true) {
        game->bFinished = true;
        play(
            3, [] { return false; }, check);
        game = nullptr;
    }

    std::unique_ptr<gamebot::GameBot> bot;
    gamebot::GameInvariants checks;
    GameController* game = nullptr;
};

struct WaveCase {
    const char* name;
    int wave;
    int players;
    int frameLimit;
};

// One wave of each kind the formations build, cleared by the bot in god
// mode with a strong weapon, within the frames a whole game can afford.
TEST_F(GameBotTest, ClearsEachKindOfWave) {
    const WaveCase cases[] = {
        {"chicken line", 21, 1, 900},    {"block of forty", 12, 2, 1200}, {"meteor shower", 4, 1, 1500},
        {"stunt chickens", 25, 1, 1500}, {"big asteroid", 18, 1, 1500},   {"bonus stage", 9, 1, 1500},
        {"boss", 10, 2, 2500},           {"belt", 53, 1, 2500},           {"mother egg", 110, 2, 3000},
    };
    for (const WaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        gamebot::BotOptions options;
        options.players = c.players;
        options.godMode = true;
        options.power = 12;
        startGame(c.players, c.wave, options);
        const int built = reachWave();
        const int frames = play(c.frameLimit, [&] { return game->enemies->head == nullptr; });
        EXPECT_EQ(game->enemies->head, nullptr)
            << built << " enemies, " << game->enemies->getCount() << " left after " << frames << " frames";
        std::printf("%s: %d enemies, %d frames\n", c.name, built, frames);
        int kills = 0;
        for (const std::unique_ptr<PlayerData>& player : game->players) {
            kills += player->kills;
            if (player->hasJoined()) {
                EXPECT_GE(player->lives, 3) << "god mode loses no life";
            }
        }
        if (built > 0 && c.wave != 9) {
            EXPECT_GT(kills, 0);
        }
        endGame();
    }
    EXPECT_EQ(checks.reports(), 0);
}

// Without god mode the bot plays fair: no cheat switch, no shield kept up,
// no power-ups of its own; it still clears a wave and lives through it.
TEST_F(GameBotTest, PlaysFairWithoutGodMode) {
    gamebot::BotOptions options;
    startGame(1, 21, options);
    reachWave();
    play(1500, [&] { return game->enemies->head == nullptr; });
    EXPECT_EQ(game->enemies->head, nullptr);
    EXPECT_GT(game->players[0]->kills, 0);
    EXPECT_GE(game->players[0]->lives, 1);
    EXPECT_EQ(game->players[0]->currentWeapon->power, 0);
    EXPECT_EQ(game->players[0]->bCheatsAllowed, 0) << "a fair game is entered sealed";
    endGame();
    EXPECT_EQ(checks.reports(), 0);
}

// God mode is the game's own cheat: the switch that unseals the score, the
// shield and collected power-ups.
TEST_F(GameBotTest, GodModeUsesTheGamesOwnMechanisms) {
    gamebot::BotOptions options;
    options.godMode = true;
    options.power = 6;
    startGame(1, 2, options);
    EXPECT_EQ(game->players[0]->bCheatsAllowed, 1) << "a cheating game is entered unsealed";
    play(200, [] { return false; });
    EXPECT_EQ(game->players[0]->currentWeapon->power, 6);
    EXPECT_GT(game->players[0]->ship->protection, 0);
    EXPECT_GT(game->players[0]->score, 0) << "each power-up brought its firepower award";
    endGame();
    EXPECT_EQ(checks.reports(), 0);
}

TEST_F(GameBotTest, LeavesNoLiveObjectBehind) {
    const int before = liveObjects();
    gamebot::BotOptions options;
    options.players = 2;
    options.godMode = true;
    options.power = 8;
    startGame(2, 12, options);
    reachWave();
    play(300, [] { return false; });
    ASSERT_GT(liveObjects(), before + 40);
    endGame();
    EXPECT_EQ(stack()->getTop(), nullptr);
    bot.reset();
    driver.reset();
    EXPECT_EQ(liveObjects(), before);
}

// Each fault the checker exists for, made by hand in an otherwise sound
// game, is reported; the sound game before it is not.
TEST_F(GameBotTest, InvariantsCatchTheirFaults) {
    struct Fault {
        const char* name;
        std::function<void(GameController&)> make;
        const char* report;
    };
    const Fault faults[] = {
        {"score falls", [](GameController& g) { g.players[0]->score -= 1; }, "score fell"},
        {"wave past the last", [](GameController& g) { g.wave = 111, g.stage = 0, g.system = 11; }, "outside"},
        {"stage off its wave", [](GameController& g) { g.stage = 3; }, "do not follow"},
        {"wave skipped", [](GameController& g) { g.wave += 2, g.stage += 2; }, "went from"},
        {"warp mid-system",
         [](GameController& g) {
             g.wave = 3, g.stage = 2;
             g.state = GameController::STATE_WARP;
         },
         "warp at stage"},
        {"list kept through a warp",
         [](GameController& g) {
             g.state = GameController::STATE_WARP;
             g.bonuses->add(new BonusPowerUp(100, 100, false));
         },
         "through the warp"},
        {"food overflows", [](GameController& g) { g.players[0]->food = 25; }, "food"},
        {"coins overflow", [](GameController& g) { g.players[0]->coins = 100; }, "coins"},
        {"negative missiles", [](GameController& g) { g.players[0]->missiles = -1; }, "missiles"},
        {"a free life", [](GameController& g) { g.players[0]->lives += 1; }, "lives rose"},
        {"an award not credited",
         [](GameController& g) {
             g.huds[0]->addBonus(new PlayerHUDBonus(0, JString("efficiency"), JString(), 15000, 1));
             g.players[0]->score -= 15000;
             g.players[0]->score += 15000 - 1;
         },
         "not credited"},
        {"an award twice in a wave",
         [](GameController&) {
             PlayerHUDBonus::award(0, Language::BONUSDESTROYER, 10000, 5);
             PlayerHUDBonus::award(0, Language::BONUSDESTROYER, 10000, 5);
         },
         "twice in one wave"},
    };
    gamebot::BotOptions options;
    options.godMode = true;
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        checks = gamebot::GameInvariants();
        startGame(1, 2, options);
        reachWave();
        ASSERT_EQ(checks.reports(), 0);
        fault.make(*game);
        testing::TestPartResultArray reports;
        {
            testing::ScopedFakeTestPartResultReporter intercept(
                testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &reports);
            checks.afterFrame(driver->frame(), game);
        }
        bool named = false;
        for (int i = 0; i < reports.size(); ++i) {
            named =
                named || std::string(reports.GetTestPartResult(i).message()).find(fault.report) != std::string::npos;
        }
        EXPECT_TRUE(named) << reports.size() << " reports, none saying \"" << fault.report << "\"";
        game->state = GameController::STATE_IN_PLAY;
        endGame(false);
    }
}

}  // namespace
