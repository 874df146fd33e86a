#pragma once
// A bot that plays the game through the players' own controls. Before each
// frame it reads the current game (fighters, enemies, bonuses, enemy shots)
// and scripts that frame's key presses on the game driver, as a player at
// the keyboard would: it steers under the nearest enemy or below a falling
// bonus, fires at every second frame (a fire key counts when it goes down),
// launches a missile into a crowd, and sidesteps a shot falling on it.
//
// With god mode it plays as a cheat: the settings' cheat switch is on (the
// game then enters its scores unsealed), its fighters keep the shield a
// fighter gets when it reappears, and it drops power-ups at its fighters
// until their weapons reach the power asked for, collected as any pickup.
//
// Header only, like GameDriver.h; it builds on the game layer.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

#include "BonusPowerUp.h"
#include "Config.h"
#include "GameController.h"
#include "GameDriver.h"
#include "JovListOwner.h"
#include "KeyCodes.h"
#include "MyGlobal.h"
#include "PlayerData.h"
#include "PlayerShipDefault.h"
#include "ShipContacts.h"
#include "Weapon.h"

namespace gamebot {

struct BotOptions {
    // Players it plays, from player 1.
    int players = 1;
    bool godMode = false;
    // Sidesteps shots falling on a fighter (never with god mode).
    bool dodge = true;
    // The weapon power god mode raises its fighters to.
    int power = 0;
    // Enemies on the playfield that make it launch a missile.
    int missileCrowd = 12;
};

class GameBot {
public:
    GameBot(testsupport::GameDriver& driver, const BotOptions& options) : driver(driver), options(options) {
        // Read by each player's record as the game builds it.
        if (options.godMode) myGlobal()->config.bAllowCheats = true;
    }

    // Scripts the input of the frame about to run.
    void act() {
        const int frame = driver.frame();
        GameController* game = GameController::current();
        for (int p = 0; p < options.players; ++p) {
            Controls wanted;
            // Fire every second frame: it joins, closes a scene waiting for
            // a key, and shoots.
            wanted.fire = frame % 2 == 0;
            if (game != nullptr && game->players[p]->state == PlayerData::STATE_PLAYING) steer(*game, p, wanted);
            apply(frame, p, wanted);
        }
        // The game has ended: leave the screens over it (the high-score
        // table closes on Escape).
        const bool ended = game == nullptr || game->state == GameController::STATE_GAME_END;
        press(frame, ESCAPE, ended && frame % 2 == 0);
    }

private:
    static constexpr int ESCAPE = DIK_ESCAPE;

    struct Controls {
        bool left = false;
        bool right = false;
        bool fire = false;
        bool missile = false;
    };

    void steer(GameController& game, int p, Controls& wanted) {
        PlayerData* record = game.players[p].get();
        PlayerShipDefault* ship = record->ship;
        if (options.godMode) {
            ship->protection = std::max(ship->protection, 2);
            if (record->currentWeapon->power < options.power && !powerUpFalling(game, ship)) {
                game.bonuses->add(new BonusPowerUp(ship->x, ship->y, false));
            }
        }
        double target = ship->targetX;
        int onScreen = 0;
        double bestEnemy = 1e9;
        forEachLive<ShotTarget>(game.enemies.get(), [&](ShotTarget* enemy) {
            if (enemy->y < 0 || enemy->y > 470 || enemy->x < 0 || enemy->x > 640) return;
            ++onScreen;
            // Each fighter keeps to its half when two play, so they share the work.
            const double side = options.players == 2 && (enemy->x < 320) != (p == 0) ? 200.0 : 0.0;
            const double cost = std::fabs(enemy->x - ship->x) + side;
            if (cost < bestEnemy) {
                bestEnemy = cost;
                target = enemy->x;
            }
        });
        double bestBonus = 220.0;
        forEachLive<ShipPickup>(game.bonuses.get(), [&](ShipPickup* bonus) {
            if (bonus->y < 120 || bonus->y > ship->y + 10) return;
            const double distance = std::fabs(bonus->x - ship->x);
            if (distance < bestBonus) {
                bestBonus = distance;
                target = bonus->x;
            }
        });
        if (!options.godMode && options.dodge) {
            forEachLive<ShipHazard>(game.enemyShots.get(), [&](ShipHazard* shot) {
                const double above = ship->y - shot->y;
                if (above > 0 && above < 140 && std::fabs(shot->x - ship->x) < 36) {
                    target = shot->x < ship->x ? ship->x + 90 : ship->x - 90;
                }
            });
        }
        // Steer the fighter's target point, braking in time: a speed of v
        // runs on for about v * v / 2 pixels once the key is released.
        const double stopping = ship->vx * std::abs(ship->vx) / 2.0;
        const double error = target - ship->targetX - stopping;
        wanted.right = error > 6;
        wanted.left = error < -6;
        // A missile counts when its key goes down: press it between the volleys.
        wanted.missile = record->missiles > 0 && onScreen >= options.missileCrowd && driver.frame() % 2 == 1;
    }

    bool powerUpFalling(GameController& game, const PlayerShipDefault* ship) const {
        bool falling = false;
        forEachLive<BonusPowerUp>(game.bonuses.get(), [&](BonusPowerUp* bonus) {
            if (std::fabs(bonus->x - ship->x) < 60) falling = true;
        });
        return falling;
    }

    template <class Kind, class F>
    static void forEachLive(JovListOwner* list, F&& visit) {
        for (BasicLink* node = list->head; node != nullptr; node = node->next) {
            if (!node->isLive()) continue;
            if (auto* object = dynamic_cast<Kind*>(node)) visit(object);
        }
    }

    // Presses and releases only what changes.
    void press(int frame, int code, bool down) {
        const bool held = down_.count(code) != 0;
        if (down == held) return;
        if (down) {
            driver.keyDown(frame, code);
            down_.insert(code);
        } else {
            driver.keyUp(frame, code);
            down_.erase(code);
        }
    }
    void apply(int frame, int p, const Controls& wanted) {
        const Config& config = myGlobal()->config;
        const auto set = [&](int action, bool down) {
            press(frame, config.keyCodes[Config::keyIndex(p, action)], down);
        };
        set(Config::ACTION_LEFT, wanted.left);
        set(Config::ACTION_RIGHT, wanted.right);
        set(Config::ACTION_FIRE, wanted.fire);
        set(Config::ACTION_MISSILE, wanted.missile);
    }

    testsupport::GameDriver& driver;
    BotOptions options;
    std::set<int> down_;
};

}  // namespace gamebot
