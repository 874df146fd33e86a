/*
 * Drops a gift box at 2 to 6 per frame that switches its collector's weapon and pays an award.
 */
#include "BonusSwitchWeapon.h"

#include <cstdlib>

#include "GameController.h"
#include "Language.h"
#include "MyGlobal.h"
#include "PlayerData.h"
#include "PlayerHUDBonus.h"
#include "PlayerShip.h"
#include "SurfaceChain.h"

BonusSwitchWeapon::BonusSwitchWeapon(double px, double py, int kind) : fallSpeed(std::rand() % 5 + 2), weapon(kind) {
    bTeamplay = true;
    x = px;
    y = py;
    // The weapon number also picks the box, so it must be a valid index of bmp_giftbox.
    pSurface = myGlobal()->bmp_giftbox[weapon]->getSurf(0);
}

BonusSwitchWeapon::~BonusSwitchWeapon() = default;

void BonusSwitchWeapon::process() { fall(fallSpeed); }

void BonusSwitchWeapon::collect(PlayerShip* ship) {
    GameController* game = GameController::current();
    game->players[ship->player]->switchWeapon(weapon);
    // Later systems pay more: system 0 gives 2000, system 3 gives 8000.
    PlayerHUDBonus::award(ship->player, Language::BONUSWEAPON, 2000 * (game->system + 1), 2);
    bubble();
    Bonus::collect(ship);
}
