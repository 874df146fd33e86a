/*
 * Drops at a fixed speed of 2 to 6 per frame and adds one power level to the weapon in use.
 */
#include "BonusPowerUp.h"

#include <cstdlib>

#include "GameController.h"
#include "MyGlobal.h"
#include "PlayerData.h"
#include "PlayerShip.h"
#include "SurfaceChain.h"
#include "Weapon.h"

BonusPowerUp::BonusPowerUp(double px, double py, bool charity) : fallSpeed(std::rand() % 5 + 2), bCharity(charity) {
    bTeamplay = true;
    x = px;
    y = py;
    pSurface = myGlobal()->bmp_atom->getSurf(0);
}

BonusPowerUp::~BonusPowerUp() = default;

void BonusPowerUp::process() { fall(fallSpeed); }

void BonusPowerUp::collect(PlayerShip* ship) {
    Weapon* weapon = GameController::current()->players[ship->player]->currentWeapon;
    // A refusal returns before Bonus::collect, so the pickup stays in play and no bonus time is
    // stamped.
    if (bCharity && weapon->power > 2) return;
    weapon->addPower(1);
    bubble();
    Bonus::collect(ship);
}
