#include "ScoreEntryStage.h"

#include "Cutscene.h"
#include "GameController.h"
#include "MyGlobal.h"
#include "PlayerData.h"
#include "PlayerShipHighScoreEntry.h"
#include "SceneBackdrop.h"

Cutscene* makeScoreEntryStage(const GameController& game) {
    auto* stage = new Cutscene();
    stage->add(makeSceneBackdrop());
    for (int player = 0; player < 2; ++player) {
        if (game.players[player]->hasJoined()) stage->add(new PlayerShipHighScoreEntry(player));
    }
    // Written now, not only at shutdown: a program ended from outside, by a
    // fatal error or by a power cut keeps the game's scores.
    myGlobal()->config.save();
    return stage;
}
