/*
 * Keeps a player's counters and turns game events into points, lives, missiles and state changes.
 * Kills and coins pay through bonus awards, whose points come back into addScore, where the extra
 * lives are granted. A hit reaches loseLife, which either queues the wait that ends in a respawn
 * or leaves the last life to be settled with the partner. The ship and the three weapons are owned
 * here and deleted with the record.
 */
#include "PlayerData.h"

#include "Background.h"
#include "ErrorManager.h"
#include "Explosion.h"
#include "GameController.h"
#include "JovListOwner.h"
#include "MathConstants.h"
#include "MyGlobal.h"
#include "PlayerHUDBonus.h"
#include "PlayerShipDefault.h"
#include "QroSound.h"
#include "Smoke.h"
#include "WeaponDefault.h"
#include "WeaponLaser.h"
#include "WeaponNeutron.h"

PlayerData::PlayerData(int playerIndex)
    : player(playerIndex),
      ship(new PlayerShipDefault(playerIndex)),
      bCheatsAllowed(myGlobal()->config.bAllowCheats ? 1 : 0),
      difficulty(myGlobal()->config.difficulty) {
    weapons[0] = new WeaponDefault(player);
    weapons[1] = new WeaponNeutron(player);
    weapons[2] = new WeaponLaser(player);
    // No weapon is in hand yet, so this one keeps the power it was built with; the switch sound
    // plays here as well.
    switchWeapon(0);
}

PlayerData::~PlayerData() {
    delete ship;
    // currentWeapon only points at one of these three, so it is not deleted separately.
    for (Weapon*& weapon : weapons) {
        delete weapon;
        weapon = nullptr;
    }
}

void PlayerData::addScore(int points) {
    score += points;
    if (score >= nextExtraLife) {
        // Raised before the award because its 50000 points enter this method again: at 1000000 the
        // threshold already stands at 2000000, so the nested call grants no second life.
        nextExtraLife += extraLifeStep;
        ++lives;
        myGlobal()->wav_extraLife->playRandomPitch();
        // Its points come back through here: one threshold per call.
        PlayerHUDBonus::award(player, Language::BONUSEXTRALIFE, 50000, 3);
    }
}

void PlayerData::onEnemyKilled() {
    GameController* game = GameController::current();
    ++kills;
    ++killStreak;
    lastKillTime = game->time;
    if (game->time < game->earlyBirdTime + 3.0) {
        PlayerHUDBonus::award(player, Language::BONUSEARLYBIRD, 1000 * game->system + 12000, 4);
        game->earlyBirdTime = 0.0;
    }
    if (game->countActivePlayers() == 2 && game->bFirstKill) {
        PlayerHUDBonus::award(player, Language::BONUSFIRSTKILL, 7000, 5);
        game->bFirstKill = false;
    }
}

void PlayerData::addFood(int n) {
    food += n;
    if (food >= FOOD_PER_MISSILE) {
        // Surplus is dropped: 24 food plus 5 makes one missile and leaves 0, not 4.
        food = 0;
        ++missiles;
        myGlobal()->wav_fanfareBig->playRandomPitch();
    }
}

void PlayerData::addCoins(int n) {
    coins += n;
    if (coins >= COINS_PER_TREASURE) {
        myGlobal()->wav_extraLife->playRandomPitch();
        PlayerHUDBonus::award(player, Language::BONUSTREASURE, 75000, 4);
        coins = 0;
    }
}

void PlayerData::switchWeapon(int index) {
    JOV_CHECK(index >= 0 && index < MAXWEAPONS, "index>=0 && index<MAXWEAPONS");
    myGlobal()->wav_switchweapon->playRandomPitch();
    Weapon* chosen = weapons[index];
    if (chosen == currentWeapon) {
        chosen->addPower(1);
    } else if (currentWeapon != nullptr) {
        chosen->power = currentWeapon->power;
    }
    currentWeapon = chosen;
}

void PlayerData::loseLife() {
    // Hits count only while playing, so one that comes during the wait to reappear or after the
    // player is out costs nothing.
    if (state != STATE_PLAYING) return;
    GameController* game = GameController::current();
    game->highEffects->add(new Smoke(ship->x, ship->y, 50, 3.0, 0.0, TWO_PI, myGlobal()->bmp_smoke));
    game->highEffects->add(new Explosion(ship->x, ship->y, 50, 3.0, 0.0, TWO_PI, myGlobal()->bmp_sparc));
    game->background->shakeY = 10;
    myGlobal()->wav_explosion->playRandomPitch();
    currentWeapon->power /= 2;
    --lives;
    if (lives > 0) {
        setState(STATE_WAITING, 0.0);
        return;
    }
    onLastLifeLost();
}

void PlayerData::onLastLifeLost() {
    GameController* game = GameController::current();
    PlayerData* partner = game->players[1 - player].get();
    // Lending needs 2 lives so that the partner keeps at least one: from 2 it drops to 1, while
    // this player goes from 0 to 1.
    if (myGlobal()->config.bSharedLives && partner->isActive() && partner->lives >= 2) {
        --partner->lives;
        // The borrowed life is this player's now: the next loss is the
        // last again, and no count goes below zero.
        lives = 1;
        setState(STATE_WAITING, 0.0);
        PlayerHUDBonus::award(partner->player, Language::BONUSLIFEASSIST, 50000, 3);
        return;
    }
    setState(STATE_OUT, 0.0);
    // Counted after this player's own move to out, so the game ends only when the partner is not
    // active either.
    if (game->countActivePlayers() == 0) game->setState(GameController::STATE_GAME_OVER, 0.0);
}

void PlayerData::process() {
    if (state != STATE_PLAYING) return;
    ship->process();
    const double now = GameController::current()->time;
    // A streak closes after more than one second without a kill. Three or more kills then pay 100
    // each, so 4 pay 400.
    if (killStreak > 0 && now > lastKillTime + 1.0) {
        if (killStreak >= 3) PlayerHUDBonus::award(player, Language::BONUSMULTIKILL, 100 * killStreak, 1);
        killStreak = 0;
    }
}

// Chains the two halves of a comeback: entering the wait queues playing with the respawn delay,
// and entering playing puts the ship back.
void PlayerData::onStateChange() {
    if (state == STATE_WAITING) {
        setState(STATE_PLAYING, RESPAWN_DELAY);
    } else if (state == STATE_PLAYING) {
        ship->respawn();
    }
}
