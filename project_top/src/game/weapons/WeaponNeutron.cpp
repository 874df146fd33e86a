/*
 * Supplies the neutron volley table, sound and bullet maker to the base class, which does the
 * firing. Leaning shots come in mirrored pairs, so a volley stays symmetric about the ship.
 */
#include "WeaponNeutron.h"

#include "MathConstants.h"
#include "MyGlobal.h"
#include "PlayerBulletNeutron.h"

namespace {

// Angles grow clockwise on the view because y points down, so subtracting from UP leans a shot
// left and adding leans it right.
constexpr double UP = -PI / 2;

PlayerBullet* make(int player, double x, double y, double angle, int damage) {
    return new PlayerBulletNeutron(player, x, y, angle, damage);
}

// The outer pair leans out by `outer`, the inner pair by `inner`.
// clang-format off
#define FIVE(outer, outerDamage, inner, innerDamage, centre)                                          \
    {-20, 5, UP - (outer), outerDamage}, {20, 5, UP + (outer), outerDamage},                          \
        {-10, -8, UP - (inner), innerDamage}, {10, -8, UP + (inner), innerDamage}, {0, -20, UP, centre}
// clang-format on

}  // namespace

// The lean stays small: PI / 128 is about 1.4 degrees, and the widest, PI / 32 in the last row,
// about 5.6. Row 4 drops to two shots yet still gains on row 3, with 500 damage against 400.
const VolleyRow WeaponNeutron::VOLLEYS[11] = {
    {1, {{0, -20, UP, 100}}},
    {2, {{-10, -8, UP, 100}, {10, -8, UP, 100}}},
    {3, {{-10, -8, UP, 100}, {10, -8, UP, 100}, {0, -20, UP, 100}}},
    {3, {{-10, -8, UP, 100}, {10, -8, UP, 100}, {0, -20, UP, 200}}},
    {2, {{-10, -8, UP, 250}, {10, -8, UP, 250}}},
    {3, {{-10, -8, UP, 200}, {10, -8, UP, 200}, {0, -20, UP, 200}}},
    {3, {{-20, 5, UP - PI / 128, 150}, {20, 5, UP + PI / 128, 150}, {0, -20, UP, 400}}},
    {3, {{-20, 5, UP - PI / 128, 200}, {20, 5, UP + PI / 128, 200}, {0, -20, UP, 400}}},
    {5, {FIVE(PI / 96, 50, PI / 150, 250, 300)}},
    {5, {FIVE(PI / 96, 100, PI / 150, 250, 400)}},
    {5, {FIVE(PI / 32, 400, PI / 64, 300, 800)}},
};

#undef FIVE

WeaponNeutron::WeaponNeutron(int player) : Weapon(player, 0) { fireInterval = 0.19; }

WeaponNeutron::~WeaponNeutron() = default;

void WeaponNeutron::fire() { fireVolley(VOLLEYS, myGlobal()->wav_weaponNeutron, make); }
