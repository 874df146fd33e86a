#pragma once
// One player's fighter in the score-entry scene at the end of a game.
// Building it enters the player's score into the local high-score table,
// under the current profile's name, and marks the row the table screen
// highlights; so closing the scene at once loses nothing. The fighter then
// waits below the screen, climbs to the middle, puffs smoke and, a second
// after arriving, shows the place reached and the score.
#include "JString.h"
#include "PlayerShipCutscene.h"

class PlayerShipHighScoreEntry : public PlayerShipCutscene {
public:
    enum { STATE_FLYING_IN = 1, STATE_SHOWING = 2 };
    // Seconds from the arrival to the texts.
    static constexpr double SHOW_DELAY = 1.0;

    // player: 0 or 1, of the game in progress.
    explicit PlayerShipHighScoreEntry(int player);
    ~PlayerShipHighScoreEntry() override;

    void process() override;
    void onArrive() override;

    int player;
    // 0 to 9 in the table, -1 when the score did not enter it. The stage
    // moves player 1's down as player 2's entry moves its row.
    int place = -1;

private:
    // The table's name for the player: the profile's name, for player 2 cut
    // to 13 characters and marked "-2", so that it fits the table's field.
    static JString entryName(const char* profileName, int player);
    // The table's highlight: player 1's place, or the better of both.
    void highlight() const;
};
