#include "ScoreEntryStage.h"

#include "Cutscene.h"
#include "GameController.h"
#include "PlayerData.h"
#include "PlayerShipHighScoreEntry.h"
#include "SceneBackdrop.h"

Cutscene* makeScoreEntryStage(const GameController& game) {
    auto* stage = new Cutscene();
    stage->add(makeSceneBackdrop());
    for (int player = 0; player < 2; ++player) {
        if (game.players[player]->hasJoined()) stage->add(new PlayerShipHighScoreEntry(player));
    }
    return stage;
}
