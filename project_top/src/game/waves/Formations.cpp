#include "Formations.h"

#include "ChickenFormations.h"
#include "GameController.h"

namespace {
constexpr int BELT_SYSTEM = 5;
}

void buildFormation(GameController& game) {
    if (game.system == BELT_SYSTEM) return;
    switch (game.stage) {
        case 0: waves::buildChickenLine(game); break;
        case 1:
        case 2: waves::buildChickenBlock(game); break;
        default: break;
    }
}
