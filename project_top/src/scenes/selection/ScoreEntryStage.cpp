#include "ScoreEntryStage.h"

#include "Config.h"
#include "Cutscene.h"
#include "GameController.h"
#include "MyGlobal.h"
#include "PlayerData.h"
#include "PlayerShipHighScoreEntry.h"
#include "SceneBackdrop.h"

Cutscene* makeScoreEntryStage(const GameController& game) {
    auto* stage = new Cutscene();
    stage->add(makeSceneBackdrop());
    PlayerShipHighScoreEntry* fighters[2] = {nullptr, nullptr};
    for (int player = 0; player < 2; ++player) {
        if (!game.players[player]->hasJoined()) continue;
        fighters[player] = new PlayerShipHighScoreEntry(player);
        stage->add(fighters[player]);
    }
    // Player 2's score enters after player 1's: landing at or above player
    // 1's row, it moves that row down one, out of the table from the last.
    if (fighters[0] != nullptr && fighters[1] != nullptr) {
        int& first = fighters[0]->place;
        const int second = fighters[1]->place;
        if (first >= 0 && second >= 0 && second <= first) first = first + 1 < Config::HIGH_SCORE_COUNT ? first + 1 : -1;
    }
    // Written now, not only at shutdown: a program ended from outside, by a
    // fatal error or by a power cut keeps the game's scores.
    myGlobal()->config.save();
    return stage;
}
