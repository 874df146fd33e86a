/*
 * Supplies the beam table, sound and bullet maker for the laser; firing itself is left to the base
 * class.
 */
#include "WeaponLaser.h"

#include "MathConstants.h"
#include "MyGlobal.h"
#include "PlayerBulletLaser.h"

namespace {

// Every beam runs straight up.
constexpr double UP = -HALF_PI;

PlayerBullet* make(int player, double x, double y, double angle, int damage) {
    return new PlayerBulletLaser(player, x, y, angle, damage);
}

// The two side beams and the centre beam.
// clang-format off
#define THREE(side, centre) {-12, 10, UP, side}, {12, 10, UP, side}, {0, -20, UP, centre}
// clang-format on

}  // namespace

// Total damage climbs by 100 a row up to row 9, then jumps from 1000 to 2400. More power need not
// mean more beams: row 6 has three worth 150 + 150 + 400 = 700, row 7 only two worth 400 each, 800
// together.
const VolleyRow WeaponLaser::VOLLEYS[11] = {
    {1, {{0, -15, UP, 100}}},
    {2, {{-8, -8, UP, 100}, {8, -8, UP, 100}}},
    {3, {THREE(100, 100)}},
    {3, {THREE(100, 200)}},
    {3, {THREE(200, 100)}},
    {3, {THREE(200, 200)}},
    {3, {THREE(150, 400)}},
    {2, {{-12, 10, UP, 400}, {12, 10, UP, 400}}},
    {3, {THREE(400, 100)}},
    {3, {THREE(400, 200)}},
    {3, {{-14, 10, UP, 800}, {14, 10, UP, 800}, {0, -20, UP, 800}}},
};

#undef THREE

WeaponLaser::WeaponLaser(int player) : Weapon(player, 0) { fireInterval = 0.11; }

WeaponLaser::~WeaponLaser() = default;

void WeaponLaser::fire() { fireVolley(VOLLEYS, myGlobal()->wav_weaponLaser, make); }
