#pragma once
// The game in progress: one screen that owns both players, their HUDs, the
// star field, the three message lines and every list of game objects, ticks
// and draws them in one fixed order (which is also the drawing order), and
// leads the waves as its own timed state machine. Game objects reach it
// through GameController::current().
#include <cstdint>
#include <memory>

#include "PingPongCounter.h"
#include "QroContext.h"
#include "WaveRecord.h"

class Background;
class JovListOwner;
class Messenger;
class PlayerData;
class PlayerHUD;

class GameController : public QroContext {
public:
    // The wave flow's states.
    enum {
        STATE_NEXT_WAVE = 1,
        STATE_TITLES = 2,
        STATE_IN_PLAY = 3,
        STATE_WAVE_END = 4,
        STATE_WARP = 5,
        STATE_APPROACH = 6,
        STATE_SYSTEM_CLEAR = 7,
        STATE_GAME_OVER = 8,
        STATE_GAME_END = 9,
    };
    static constexpr int KEY_ESCAPE = 1;
    static constexpr int KEY_PAUSE = 197;

    GameController();
    // Clears the current game and brings back the menu music.
    ~GameController() override;

    // The game in progress, or null.
    static GameController* current();

    // Becomes the current game (and lends the formation's sway to the
    // navigators), goes on the screen stack finished (a player who joins
    // clears that) and enters the wave flow.
    void start();
    // The game is over for good: the stack may drop it, and the enemies go
    // at once so none of them keeps sounding while the scores are entered.
    void finish();
    int countActivePlayers() const;
    int countJoinedPlayers() const;
    // -1 when no player is active.
    int randomActivePlayer() const;
    // The reset at each warp: active players fly in again, every list but
    // the enemies empties, the message lines clear.
    void resetLists();

    // The wave flow: each state's entry action, which schedules the next.
    void onStateChange() override;
    // Wave 60's reward for a game without missiles, the per-wave resets and
    // the power-ups given to players left behind on rookie.
    void giveStartOfWaveAwards();
    // Efficiency and destroyer, unless a missile flew in the wave.
    void giveEndOfWaveAwards();

    void tickContents(double t, double dt) override;
    void process() override;
    // Covered or left: the saucers' looping engines fall silent.
    void onDeactivate(bool leaving) override;

    std::unique_ptr<PlayerData> players[2];
    std::unique_ptr<PlayerHUD> huds[2];
    std::unique_ptr<Background> background;
    std::unique_ptr<Messenger> upperLine;
    std::unique_ptr<Messenger> middleLine;
    std::unique_ptr<Messenger> lowerLine;
    std::unique_ptr<JovListOwner> enemies;
    std::unique_ptr<JovListOwner> enemyShots;
    std::unique_ptr<JovListOwner> playerShots;
    std::int32_t wave = 0;
    std::int32_t stage = 0;
    std::int32_t system = 0;
    std::unique_ptr<JovListOwner> smoke;
    std::unique_ptr<JovListOwner> lowEffects;
    std::unique_ptr<JovListOwner> highEffects;
    std::unique_ptr<JovListOwner> bonuses;
    std::int32_t formationMinX = 640;
    std::int32_t formationMaxX = 0;
    PingPongCounter formationSway{0, 80, -1, 0};
    bool bFirstKill = true;
    bool bMissileInWave = false;
    bool bMissileInSystem = false;
    bool bDropExhausted[5] = {};
    double earlyBirdTime = 0.0;
    WaveRecord waves[WAVE_COUNT + 1];
    bool bMissileInGame = false;
    double maxShipDistance = 0.0;
    // The last system was cleared: the game end is a win, with the ending
    // screens before the scores.
    bool bWon = false;

private:
    void enterNextWave();
    void enterTitles();
    void enterWarp();
    void enterApproach();
    void enterSystemClear();
    void enterGameOver();
    void enterGameEnd();

    // Every owned object in the frame order, null ones included.
    template <class F>
    void forEachInFrameOrder(F&& visit);
};
