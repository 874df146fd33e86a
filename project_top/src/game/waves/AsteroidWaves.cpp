/*
 * Fills the enemy list with rocks that start outside the screen and fly in. The three builders
 * pick positions, sizes and directions and pass them to addRock, which creates each rock and
 * appends it to game.enemies. Angles are in radians with y pointing down, so PI / 2 is straight
 * down.
 */
#include "AsteroidWaves.h"

#include <cmath>

#include "Asteroid.h"
#include "GameController.h"
#include "JovListOwner.h"
#include "MathConstants.h"
#include "WaveRandom.h"

namespace waves {

namespace {

constexpr int BELT_ROCKS = 40;
constexpr double BELT_DISTANCE = 1120.0;

// Ice from the sixth system on.
int rockKind(const GameController& game) { return game.system > 4 ? 1 : 0; }

// Returns the rock already in the list so that the caller can still set its drop or split fields.
Asteroid* addRock(GameController& game, double x, double y, int kind, int size, double direction, double minSpeed,
                  double speedRange) {
    auto* rock = new Asteroid(x, y, kind, size, direction, minSpeed, speedRange);
    game.enemies->add(rock);
    return rock;
}

// Rocks from the upper right, moving down and to the left.
void addDiagonalShower(GameController& game, int count, int size, double minSpeed, double speedRange) {
    for (int i = 0; i < count; ++i) {
        // x and y are drawn in statements of their own, x first. C++ leaves the order of
        // evaluating arguments open, so drawing inside the call could change the wave.
        const int x = 640 + R(640);
        const int y = R(480) - 640;
        addRock(game, x, y, rockKind(game), size, 3 * PI / 4, minSpeed, speedRange);
    }
}

// Rocks falling straight down from a band above the screen.
void addFallingShower(GameController& game, int count, int topY) {
    for (int i = 0; i < count; ++i) {
        const int x = R(640);
        const int y = topY - R(300);
        addRock(game, x, y, rockKind(game), 4, PI / 2, 8.0, game.system + 8);
    }
}

// Adds three rocks: one from the left half heading down or down to the right, its mirror image
// from the right half, and a larger one from higher up, heading within 45 degrees of straight
// down.
void addCrossfireGroup(GameController& game) {
    const int k = rockKind(game);
    const double range = game.system + 5;
    {
        const int x = R(320);
        const int y = -R(500);
        const double direction = PI / 2 - PI / 4 * U();
        addRock(game, x, y, k, 4, direction, 5.0, range);
    }
    {
        const int x = 640 - R(320);
        const int y = -R(500);
        const double direction = PI / 2 + PI / 4 * U();
        addRock(game, x, y, k, 4, direction, 5.0, range);
    }
    const int x = R(620);
    const int y = -500 - R(500);
    const double direction = PI / 4 + PI / 2 * U();
    addRock(game, x, y, k, 8, direction, 8.0, range);
}

}  // namespace

void buildBelt(GameController& game) {
    // Drawn once, so the whole field shares it. A draw of 0.5 gives -PI / 2: the field starts 1120
    // pixels above the screen and flies straight down, along theta + PI.
    const double theta = -(3 * PI / 4) * U() - PI / 8;
    const double offsetX = BELT_DISTANCE * std::cos(theta);
    const double offsetY = BELT_DISTANCE * std::sin(theta);
    for (int i = 0; i < BELT_ROCKS; ++i) {
        // The field is a screen-sized area moved by 1120 pixels. That exceeds the 800-pixel
        // diagonal of 640 by 480, so no rock starts in view, whatever the angle.
        const double x = R(640) + offsetX;
        const double y = R(480) + offsetY;
        const int size = 4 + 4 * R(2);
        // Kind 0 is given outright; rockKind would return 1 for any system above 4.
        Asteroid* rock = addRock(game, x, y, 0, size, theta + PI, 5.0, 10.0);
        // Until the first missile of the game, every belt wave yields a
        // power-up (the drop rule still lets only one fall per wave).
        if (!game.bMissileInGame) rock->dropChance[Enemy::DROP_POWERUP] = 1;
    }
}

void buildMeteorShower(GameController& game) {
    switch (game.system % 3) {
        case 0:
            addDiagonalShower(game, 15, 4, 2.0, game.system + 5);
            addDiagonalShower(game, 5, 8, 4.0, game.system + 8);
            break;
        case 1:
            addFallingShower(game, 15, 0);
            // The second band starts 1000 pixels higher and so arrives as a later burst.
            addFallingShower(game, 15, -1000);
            break;
        default:
            for (int group = 0; group < 8; ++group) addCrossfireGroup(game);
            break;
    }
}

void buildBigAsteroid(GameController& game) {
    const int x = R(640);
    const double direction = PI / 4 + PI / 2 * U();
    // Size grows by one every two systems: system 7 gives 3 + 8 = 11. The zero range adds no
    // spread to the speed of 6.
    Asteroid* rock = addRock(game, x, -80, rockKind(game), game.system / 2 + 8, direction, 6.0, 0.0);
    rock->bBounce = true;
    rock->splitPieces = 3;
    rock->splitStep = 4;
    rock->splitSpread = 2 * PI;
}

}  // namespace waves
