#pragma once
// One player of a game in progress: lives, score and the other counters,
// the extra-life schedule, the three weapons and the fighter, and whether
// the player has joined, plays, waits to reappear or is out. Every score the
// game gives a player passes through here.
#include <cstdint>

#include "QroBase.h"

class PlayerShipDefault;
class Weapon;

class PlayerData : public QroBase {
public:
    enum { STATE_NOT_JOINED = 0, STATE_WAITING = 1, STATE_PLAYING = 2, STATE_OUT = 3 };
    static constexpr int MAXWEAPONS = 3;
    static constexpr int EXTRA_LIFE_STEP = 1000000;
    static constexpr int FOOD_PER_MISSILE = 25;
    static constexpr int COINS_PER_TREASURE = 100;
    // Seconds between entering the wait and flying in.
    static constexpr double RESPAWN_DELAY = 1.5;

    // Reads the settings' cheats and difficulty as they are now.
    explicit PlayerData(int player);
    ~PlayerData() override;

    bool isActive() const { return state != STATE_NOT_JOINED && state != STATE_OUT; }
    bool hasJoined() const { return state != STATE_NOT_JOINED; }

    // One extra life (and its award) per threshold passed.
    void addScore(int points);
    void onEnemyKilled();
    void addFood(int n);
    void addCoins(int n);
    // 0 .. MAXWEAPONS - 1, else fatal. The chosen weapon takes the power
    // in hand; choosing the one in hand raises it.
    void switchWeapon(int index);
    void loseLife();
    void process() override;
    void onStateChange() override;

    std::int32_t lives = 3;
    std::int32_t score = 0;
    std::int32_t player;
    PlayerShipDefault* ship;
    std::int32_t food = 0;
    std::int32_t missiles = 0;
    std::int32_t kills = 0;
    std::int32_t shots = 0;
    std::int32_t nextExtraLife = EXTRA_LIFE_STEP;
    std::int32_t extraLifeStep = EXTRA_LIFE_STEP;
    double lastKillTime = 0.0;
    std::int32_t killStreak = 0;
    double lastBonusTime = 0.0;
    std::int32_t coins = 0;
    Weapon* currentWeapon = nullptr;
    Weapon* weapons[MAXWEAPONS] = {};
    std::int32_t bCheatsAllowed;
    std::int32_t difficulty;

private:
    // Out, or back with a life borrowed from the partner.
    void onLastLifeLost();
};
