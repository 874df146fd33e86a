/*
 * Fills the bonus and boss stages. The bonus builder adds a saucer or just shows a message,
 * depending on bMissileInSystem; the boss builder picks the enemy type and number from the system
 * alone, without a random draw.
 */
#include "BossWaves.h"

#include <algorithm>

#include "ChickenBoss.h"
#include "ChickenSarge.h"
#include "FlyingSaucer.h"
#include "GameController.h"
#include "Jov.h"
#include "JovListOwner.h"
#include "Language.h"
#include "Messenger.h"
#include "MotherEgg.h"
#include "WaveRandom.h"

namespace waves {

namespace {

constexpr double CONSOLATION_SECONDS = 2.0;
constexpr int CONSOLATION_BLINK = 4;

bool motherShipSystem(int system) { return system == 3 || system == 6 || system == 10; }

}  // namespace

void buildBonusStage(GameController& game) {
    if (game.bMissileInSystem) {
        static const Language::StringsEnum lines[] = {Language::NOBONUS1, Language::NOBONUS2, Language::NOBONUS3};
        const Language::StringsEnum line = lines[R(3)];
        game.lowerLine->show(JString(theJov->language->getText(line)), CONSOLATION_SECONDS, CONSOLATION_BLINK);
        return;
    }
    const int y = 50 + R(100);
    game.enemies->add(new FlyingSaucer(-50, y));
}

void buildBossStage(GameController& game) {
    const int system = game.system;
    // Tested before the parity, since 3, 6 and 10 would otherwise fall into the branches below.
    if (motherShipSystem(system)) {
        game.enemies->add(new MotherEgg());
        return;
    }
    if (system % 2 == 0) {
        // System 2 gives 1 + 1 = 2 sergeants, system 8 gives 4. Two stand at x 213 and 426.
        const int n = system / 2 + (system < 7 ? 1 : 0);
        for (int i = 1; i <= n; ++i) game.enemies->add(new ChickenSarge(i * (640 / (n + 1)), -60));
        return;
    }
    // The lower bound keeps one boss in system 1, where 1 / 3 is 0; system 9 gets three.
    const int n = std::max(system / 3, 1);
    for (int i = 1; i <= n; ++i) game.enemies->add(new ChickenBoss(i * (640 / (n + 1))));
}

}  // namespace waves
