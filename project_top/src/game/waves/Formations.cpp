/*
 * Picks the one builder that fills the enemy list for the current system and stage.
 */
#include "Formations.h"

#include "AsteroidWaves.h"
#include "BossWaves.h"
#include "ChickenFormations.h"
#include "GameController.h"
#include "StuntChickenWaves.h"

namespace {
constexpr int BELT_SYSTEM = 5;
}

void buildFormation(GameController& game) {
    // Checked before the stage, so in this system the bonus and boss stages are belts as well.
    if (game.system == BELT_SYSTEM) {
        waves::buildBelt(game);
        return;
    }
    switch (game.stage) {
        case 0: waves::buildChickenLine(game); break;
        case 1:
        case 2: waves::buildChickenBlock(game); break;
        case 3: waves::buildMeteorShower(game); break;
        case 4:
        case 5:
        case 6: waves::buildStuntChickenWave(game); break;
        case 7: waves::buildBigAsteroid(game); break;
        case 8: waves::buildBonusStage(game); break;
        case 9: waves::buildBossStage(game); break;
        // A stage outside 0 to 9 adds no enemies.
        default: break;
    }
}
