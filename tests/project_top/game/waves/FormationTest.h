#pragma once
// A game in progress in which the formation tests build waves and read
// back what was queued on each enemy.
#include <vector>

#include "EnemyPlayTest.h"
#include "Formations.h"
#include "NavigatorScript.h"

// Over EnemyPlayTest: the saucer's engine sound and a game with one player in play.
class FormationTest : public EnemyPlayTest {
protected:
    void SetUp() override {
        EnemyPlayTest::SetUp();
        // The saucer's engine loops over the fixture's silent sound.
        app->wav_jetsonsEngine = new QroSound(silentSound());
        app->gameResourceRoot->add(app->wav_jetsonsEngine);
        play(1);
    }
    // The wave of that system and stage, alone in the enemies list.
    void build(int system, int stage) {
        game->enemies->deleteChildren();
        game->system = system;
        game->stage = stage;
        game->wave = 10 * system + stage + 1;
        buildFormation(*game);
    }
    // An enemy's queued moves, waits left out, in order.
    static std::vector<const NavigatorScript*> moves(const Navigator* enemy) {
        std::vector<const NavigatorScript*> found;
        for (BasicLink* node = enemy->waypoints.head; node != nullptr; node = node->next) {
            const auto* step = static_cast<const NavigatorScript*>(node);
            if (step->kind == NavigatorScript::KIND_MOVE) found.push_back(step);
        }
        return found;
    }
};
