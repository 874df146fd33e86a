#pragma once
// One player's fighter in the joining scene. It waits with its engines off,
// naming the player's fire key (and, for player 1, the left mouse button)
// under itself; a press of that key joins the player to the game in
// progress, the engines start, and a second later the fighter takes off
// straight up, puffing smoke. Its arrival above the screen ends the scene.
#include "PlayerShipCutscene.h"

class PlayerShipChoosePlayers : public PlayerShipCutscene {
public:
    enum { STATE_WAITING = 1, STATE_JOINED = 2, STATE_TAKE_OFF = 3 };
    // Seconds between joining and taking off.
    static constexpr double TAKE_OFF_DELAY = 1.0;

    // player: 0 or 1.
    explicit PlayerShipChoosePlayers(int player);
    ~PlayerShipChoosePlayers() override;

    void process() override;
    void onStateChange() override;
    void onArrive() override;

    int player;

private:
    // The key and button names under the fighter, then the join itself.
    void waitForKey();
};
