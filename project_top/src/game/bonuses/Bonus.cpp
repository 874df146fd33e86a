/*
 * Holds what the pickups share: random throws, the straight fall, the bubble and the end of a
 * collection. Derived kinds pay their own reward first and then call collect here, which removes
 * the pickup.
 */
#include "Bonus.h"

#include <cmath>
#include <cstdlib>

#include "GameController.h"
#include "JovListOwner.h"
#include "Language.h"
#include "MathConstants.h"
#include "MyGlobal.h"
#include "PlayerData.h"
#include "PlayerHUDBonus.h"
#include "PlayerShip.h"
#include "SurfaceChain.h"

Bonus::Bonus() : ShipPickup(0.0, 0.0, nullptr) {}

Bonus::~Bonus() = default;

double Bonus::fraction() { return (std::rand() & 0xFFFF) / 65536.0; }

void Bonus::throwAnywhere(double& vx, double& vy) {
    const double a = fraction() * 2 * PI;
    const double s = fraction() * 10;
    vx = std::cos(a) * s;
    vy = std::sin(a) * s;
}

void Bonus::fall(double speed) {
    Sprite::process();
    y += speed;
    if (y > 500) bDeletePending = 1;
}

void Bonus::bubble() const {
    GameController::current()->lowEffects->add(new Sprite(x, y, myGlobal()->bmp_smokeBubble->getSurf(0)));
}

void Bonus::collect(PlayerShip* ship) {
    bDeletePending = 1;
    GameController* game = GameController::current();
    game->players[ship->player]->lastBonusTime = game->time;
    if (!bTeamplay) return;
    if (game->countActivePlayers() != 2) return;
    // This is the widest the ships have been apart in this wave, not their distance now;
    // giveStartOfWaveAwards sets it back to 0.
    if (game->maxShipDistance <= TEAMPLAY_DISTANCE) return;
    // Pickups at 12.0 and 12.2 make a pair; a gap of exactly 0.25 is too long.
    if (std::fabs(game->players[0]->lastBonusTime - game->players[1]->lastBonusTime) >= TEAMPLAY_WINDOW) return;
    PlayerHUDBonus::award(0, Language::BONUSTEAMPLAY, TEAMPLAY_POINTS, 5);
    PlayerHUDBonus::award(1, Language::BONUSTEAMPLAY, TEAMPLAY_POINTS, 5);
    // The pair is paid once: a third pickup does not pair with the second.
    game->players[0]->lastBonusTime = 0.0;
}
