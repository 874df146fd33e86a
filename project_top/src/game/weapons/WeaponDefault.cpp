/*
 * Supplies the volley table, sound and bullet maker that the base class needs to fire this weapon.
 * Each row holds complete shots, so the level changes count, spread and damage together without
 * further code.
 */
#include "WeaponDefault.h"

#include "MathConstants.h"
#include "MyGlobal.h"
#include "PlayerBulletDefault.h"

namespace {

constexpr double UP = -PI / 2;

// The five shots of level 5, every one with the same damage.
// clang-format off
#define FIVE(a, b, c, d, e)                                                                                       \
    {0, -25, UP, a}, {-4, -22, -0.55 * PI, b}, {4, -22, -0.45 * PI, c}, {-8, -20, -0.6 * PI, d}, {8, -20, -0.4 * PI, e}
// clang-format on

PlayerBullet* make(int player, double x, double y, double angle, int damage) {
    return new PlayerBulletDefault(player, x, y, angle, damage);
}

}  // namespace

// A row's count must match its entries, because missing shots would be zero-filled and extra ones
// not fired. Row 3 keeps the three shots of row 2 but tilts the side ones 0.05 PI, or 9 degrees,
// outwards. Row 9 adds up to 1000 damage a volley, row 10 to 2100.
const VolleyRow WeaponDefault::VOLLEYS[11] = {
    {1, {{0, -25, UP, 100}}},
    {2, {{-8, -20, UP, 100}, {8, -20, UP, 100}}},
    {3, {{0, -25, UP, 100}, {-8, -20, UP, 100}, {8, -20, UP, 100}}},
    {3, {{0, -25, UP, 100}, {-8, -20, -0.55 * PI, 100}, {8, -20, -0.45 * PI, 100}}},
    {4,
     {{-3, -22, -8 * PI / 15, 100}, {3, -22, -7 * PI / 15, 100}, {-8, -20, -0.6 * PI, 100}, {8, -20, -0.4 * PI, 100}}},
    {5, {FIVE(100, 100, 100, 100, 100)}},
    {5, {FIVE(200, 100, 100, 100, 100)}},
    {5, {FIVE(100, 200, 200, 100, 100)}},
    {5, {FIVE(200, 200, 200, 100, 100)}},
    {5, {FIVE(200, 200, 200, 200, 200)}},
    {7, {FIVE(300, 300, 300, 300, 300), {-12, 0, -0.75 * PI, 300}, {12, 0, -0.25 * PI, 300}}},
};

#undef FIVE

WeaponDefault::WeaponDefault(int player) : Weapon(player, 0) { fireInterval = 0.15; }

WeaponDefault::~WeaponDefault() = default;

void WeaponDefault::fire() { fireVolley(VOLLEYS, myGlobal()->wav_weaponDefault, make); }
