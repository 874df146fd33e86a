#pragma once
// What must hold in every frame of a game, checked after each frame the
// bot plays (and so after every wave): the wave, stage and system follow
// each other; a warp happens only at a system's first stage and there is no
// wave past the last; the reset at a warp leaves the lists empty; scores
// never fall; lives, food, coins and missiles stay in range, and lives come
// only from extra lives (minus those lost); each award is credited once,
// when it enters its HUD, and the once-a-wave awards come once a wave; no
// HUD shows more than five items. Failures name the frame and stop after a
// few, so one fault does not bury the report.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "GameController.h"
#include "JovListOwner.h"
#include "PlayerData.h"
#include "PlayerHUD.h"
#include "PlayerHUDBonus.h"
#include "WaveRecord.h"

namespace gamebot {

class GameInvariants {
public:
    static constexpr int MAX_REPORTS = 10;

    // After a frame; a null game (none yet, or gone) is checked by nothing.
    void afterFrame(int frame, GameController* game) {
        if (game == nullptr) {
            seen = false;
            return;
        }
        this->frame = frame;
        if (!seen) {
            onceAWave.clear();
            items[0].clear();
            items[1].clear();
        }
        checkWave(*game);
        checkWarp(*game);
        for (int p = 0; p < 2; ++p) checkPlayer(*game, p);
        checkLives(*game);
        for (int p = 0; p < 2; ++p) checkAwards(*game, p);
        remember(*game);
        seen = true;
    }

    int reports() const { return reported; }

private:
    struct PlayerView {
        std::int32_t score = 0;
        std::int32_t lives = 0;
        std::int32_t nextExtraLife = 0;
        std::uint32_t state = 0;
    };

    template <class... Args>
    void fail(const Args&... parts) {
        if (++reported > MAX_REPORTS) return;
        std::string text;
        ((text += parts), ...);
        ADD_FAILURE() << "frame " << frame << ", wave " << wave << ": " << text;
    }
    static std::string str(long long v) { return std::to_string(v); }

    void checkWave(const GameController& game) {
        wave = game.wave;
        if (game.wave < 0 || game.wave > WAVE_COUNT) fail("wave ", str(game.wave), " outside 0-", str(WAVE_COUNT));
        if (game.wave >= 1 && (game.stage != (game.wave - 1) % 10 || game.system != (game.wave - 1) / 10)) {
            fail("stage ", str(game.stage), " and system ", str(game.system), " do not follow the wave");
        }
        if (seen && game.wave != last.wave && game.wave != last.wave + 1) {
            fail("the wave went from ", str(last.wave), " to ", str(game.wave));
        }
        // A wave's awards run from its titles (the start-of-wave awards) to
        // its end (the end-of-wave awards, seen with the next wave's number).
        if (game.state == GameController::STATE_TITLES && !(seen && last.state == GameController::STATE_TITLES)) {
            onceAWave.clear();
        }
    }

    void checkWarp(GameController& game) {
        const bool warping = game.state == GameController::STATE_WARP;
        if (warping && !(seen && last.state == GameController::STATE_WARP)) {
            if (game.stage != 0) fail("a warp at stage ", str(game.stage));
            for (JovListOwner* list : {game.enemyShots.get(), game.playerShots.get(), game.bonuses.get(),
                                       game.smoke.get(), game.lowEffects.get(), game.highEffects.get()}) {
                if (list->getCount() != 0) fail("a list kept ", str(list->getCount()), " objects through the warp");
            }
        }
    }

    void checkPlayer(const GameController& game, int p) {
        const PlayerData& player = *game.players[p];
        const std::string who = "player " + str(p + 1) + " ";
        if (seen && player.score < players[p].score) {
            fail(who, "score fell from ", str(players[p].score), " to ", str(player.score));
        }
        if (player.food < 0 || player.food >= PlayerData::FOOD_PER_MISSILE) fail(who, "food ", str(player.food));
        if (player.coins < 0 || player.coins >= PlayerData::COINS_PER_TREASURE) fail(who, "coins ", str(player.coins));
        if (player.missiles < 0) fail(who, "missiles ", str(player.missiles));
        if (player.lives < 0) fail(who, "lives ", str(player.lives));
        if (player.state == PlayerData::STATE_PLAYING && player.lives < 1) fail(who, "plays with no life");
        if ((player.nextExtraLife - PlayerData::EXTRA_LIFE_STEP) % player.extraLifeStep != 0 ||
            (seen && player.nextExtraLife < players[p].nextExtraLife)) {
            fail(who, "next extra life at ", str(player.nextExtraLife));
        }
    }

    // Both players' lives together: each extra life adds one, a lost life
    // takes one, and a life lent by the partner moves one between them.
    void checkLives(const GameController& game) {
        if (!seen) return;
        long long gained = 0;
        long long change = 0;
        for (int p = 0; p < 2; ++p) {
            gained += (game.players[p]->nextExtraLife - players[p].nextExtraLife) / game.players[p]->extraLifeStep;
            change += game.players[p]->lives - players[p].lives;
        }
        if (change > gained) fail("lives rose by ", str(change), " with ", str(gained), " extra lives");
    }

    // An item new in the HUD brought its points with it, in this frame.
    void checkAwards(const GameController& game, int p) {
        const PlayerHUD& hud = *game.huds[p];
        std::set<const BasicLink*> now;
        long long credited = 0;
        int shown = 0;
        int live = 0;
        for (const BasicLink* node = hud.items.head; node != nullptr; node = node->next) {
            now.insert(node);
            const auto* item = static_cast<const PlayerHUDBonus*>(node);
            if (!node->bDeletePending && !node->bSkip && ++live > PlayerHUD::SHOWN_ITEMS && item->slideIn != 100) {
                ++shown;
            }
            if (items[p].count(node) != 0) continue;
            credited += item->points;
            const std::string caption = item->caption.c_str();
            if (++onceAWave[caption + "/" + str(p)] > 1 && isOnceAWave(caption)) {
                fail("player ", str(p + 1), " got \"", caption, "\" twice in one wave");
            }
        }
        if (shown > 0) fail("player ", str(p + 1), "'s HUD showed more than ", str(PlayerHUD::SHOWN_ITEMS), " items");
        if (seen && game.players[p]->score - players[p].score < credited) {
            fail("player ", str(p + 1), " was not credited the ", str(credited), " points of new awards");
        }
        items[p] = std::move(now);
    }

    static bool isOnceAWave(const std::string& caption) {
        return caption == "efficiency" || caption == "destroyer" || caption == "mystery" || caption == "charity" ||
               caption == "early bird" || caption == "first kill";
    }

    void remember(const GameController& game) {
        last.wave = game.wave;
        last.state = game.state;
        for (int p = 0; p < 2; ++p) {
            players[p].score = game.players[p]->score;
            players[p].lives = game.players[p]->lives;
            players[p].nextExtraLife = game.players[p]->nextExtraLife;
            players[p].state = game.players[p]->state;
        }
    }

    struct {
        std::int32_t wave = 0;
        std::uint32_t state = 0;
    } last;
    PlayerView players[2];
    std::set<const BasicLink*> items[2];
    std::map<std::string, int> onceAWave;
    bool seen = false;
    int frame = 0;
    std::int32_t wave = 0;
    int reported = 0;
};

}  // namespace gamebot
