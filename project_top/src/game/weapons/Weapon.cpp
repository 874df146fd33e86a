/*
 * Turns a power level into a volley: the level picks a table row, and each entry in it becomes one
 * bullet placed relative to the player's ship. Subclasses pass fireVolley their table, sound and
 * bullet maker. It sets the next firing time without testing the current one, so canFire has to be
 * asked first.
 */
#include "Weapon.h"

#include "GameController.h"
#include "JovListOwner.h"
#include "MyGlobal.h"
#include "PlayerBullet.h"
#include "PlayerData.h"
#include "PlayerHUDBonus.h"
#include "PlayerShipDefault.h"
#include "QroSound.h"

Weapon::Weapon(int playerIndex, int level) : player(playerIndex), power(level) {}

Weapon::~Weapon() = default;

bool Weapon::canFire() const { return GameController::current()->time >= nextFireTime; }

void Weapon::fire() {}

int Weapon::rowFor(int level) {
    if (level < 0) return 0;
    if (level <= 8) return level;
    return level < MAX_POWER ? 9 : 10;
}

void Weapon::fireVolley(const VolleyRow (&table)[11], QroSound* sound,
                        PlayerBullet* (*make)(int player, double x, double y, double angle, int damage)) {
    GameController* game = GameController::current();
    const PlayerShipDefault* ship = game->players[player]->ship;
    nextFireTime = game->time + fireInterval;
    sound->playAt(ship->x);
    const VolleyRow& row = table[rowFor(power)];
    for (int i = 0; i < row.count; ++i) {
        const VolleyShot& shot = row.shots[i];
        game->playerShots->add(make(player, ship->x + shot.dx, ship->y + shot.dy, shot.angle, shot.damage));
    }
}

void Weapon::addPower(int n) {
    power += n;
    myGlobal()->wav_fanfare->playRandomPitch();
    // Only the step that crosses MAX_POWER gets the big award: 19 plus 1 passes 100000, while 20
    // plus 1 takes the other branch with 21000.
    if (power >= MAX_POWER && power - n < MAX_POWER) {
        PlayerHUDBonus::award(player, Language::BONUSMAXPOWER, 100000, 4);
    } else {
        PlayerHUDBonus::award(player, Language::BONUSFIREPOWER, power * 1000, 2);
    }
}
