/*
 * Builds the waves of stages 4 to 6. The system modulo 5 picks a family, and the stage then picks
 * a variant or, for the crossing flock, changes nothing. Each builder creates its chickens through
 * add, which puts them in game.enemies, and then gives the flying ones their path with addMove,
 * leg by leg in flying order. Start delays and staggered heights spread out the arrivals.
 */
#include "StuntChickenWaves.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "ChickenBerserk.h"
#include "ChickenEgg.h"
#include "ChickenFormations.h"
#include "ChickenFreeForm360.h"
#include "ChickenUmbrella.h"
#include "GameController.h"
#include "JovListOwner.h"
#include "MathConstants.h"
#include "Navigator.h"
#include "WaveRandom.h"

namespace waves {

namespace {

constexpr double AUTO = Navigator::AUTO_HANDLE;

// Returns the enemy with its own type, so that callers can go on to set fields and moves the base
// class may not have.
template <class T>
T* add(GameController& game, T* enemy, int eggChance) {
    enemy->eggChance = eggChance;
    game.enemies->add(enemy);
    return enemy;
}

void buildUmbrellas(GameController& game) {
    switch (game.stage) {
        case 4:
            // Three arcs of seven, 200 pixels apart in height. y grows downward, so the middle
            // umbrella (k 4) hangs lowest, at x 320 and base + 100; even that is -20 for the first
            // arc, above the screen.
            for (const double base : {-120.0, -320.0, -520.0}) {
                for (int k = 1; k <= 7; ++k) {
                    const double a = k * PI / 8;
                    add(game, new ChickenUmbrella(320 + 300 * std::cos(a), base + 100 * std::sin(a)), 300);
                }
            }
            break;
        case 5:
            for (int i = 0; i < 16; ++i) {
                const int x = 20 + R(600);
                const int y = -20 - R(480);
                add(game, new ChickenUmbrella(x, y), 200);
            }
            break;
        default:
            for (int i = 0; i < 24; ++i) {
                // A winding column: x swings between 50 and 590, one full turn every 12 umbrellas,
                // while each starts 40 pixels above the one before. i 0 starts at (590, -20), i 6
                // at (50, -260).
                add(game, new ChickenUmbrella(320 + 270 * std::cos(2 * PI * i / 12), -20 - 40 * i), 300);
            }
            break;
    }
}

// A chicken of an attack run: it converges on the group's column at
// turnY and dives out through the bottom at exitY.
void addRunner(GameController& game, double x, double y, double delay, double column, double turnY, double exitY,
               double startHandleX, double startHandleY) {
    auto* chicken = add(game, new ChickenFreeForm360(x, y, delay), 200);
    chicken->addMove(column, turnY, startHandleX, startHandleY, 0, 50, 0);
    // Same column as the first leg, so only the height changes from the turn to the exit.
    chicken->addMove(column, exitY, AUTO, AUTO, 0, 0, 0);
    chicken->constantSpeed = false;
}

void buildAttackRuns(GameController& game) {
    const int m = game.system / 4 + 5;
    // The bound is inclusive, so there are m + 1 groups. System 6 gives m = 6: seven groups with
    // delays of 12, 10 and so on down to 0 seconds.
    for (int g = 0; g <= m; ++g) {
        // The last group goes at once, each earlier one 2 s after the next.
        const double w = 2.0 * (m - g);
        const int x = 100 + R(440);
        addRunner(game, x, -240, w, x, 150, 640, AUTO, AUTO);
        // The stages add up: one runner per group in stage 4, three in stage 5 and five in stage
        // 6, all placed around the same x. This pair starts below the screen with its first handle
        // pointing up.
        if (game.stage >= 5) {
            addRunner(game, 30, 520, w, x - 50, 150, 640, 0, -640);
            addRunner(game, 610, 520, w, x + 50, 150, 640, 0, -640);
        }
        if (game.stage == 6) {
            addRunner(game, -50, 50, w, x - 25, 100, 590, AUTO, AUTO);
            addRunner(game, 690, 50, w, x + 25, 100, 590, AUTO, AUTO);
        }
    }
}

void buildFallingEggs(GameController& game, int count, int topY, int eggChance) {
    for (int i = 0; i < count; ++i) {
        const int x = 20 + R(600);
        // The spread in height takes the place of a delay: eggs placed higher reach the screen
        // later.
        const int y = topY - R(960);
        const int fallSpeed = 3 + R(game.system / 2 + 1);
        add(game, new ChickenEgg(x, y, fallSpeed), eggChance);
    }
}

void buildZigzagRun(GameController& game, int count, int eggChance) {
    for (int i = 0; i < count; ++i) {
        // Every chicken flies the same path half a second after the one before, in single file;
        // the last of 16 starts after 7.5 seconds.
        auto* chicken = add(game, new ChickenFreeForm360(-20, -20, 0.5 * i), eggChance);
        chicken->speed = 10.0;
        chicken->addMove(590, 100, 0, 50, 0, 50, 0);
        // The turns alternate between the right and left sides while going down, and the last one,
        // at y 520, lies below the screen.
        for (const auto& turn : {NavPoint{50, 200}, NavPoint{590, 300}, NavPoint{50, 400}, NavPoint{590, 520}}) {
            chicken->addMove(turn.x, turn.y, AUTO, AUTO, 0, 50, 0);
        }
    }
}

// The slots of the berserk waves, in creation order.
std::vector<NavPoint> berserkSlots(int stage) {
    std::vector<NavPoint> slots;
    switch (stage) {
        case 4:
            // A square of four by four, x from 245 to 395 and so centred on 320.
            for (int y = 60; y <= 180; y += 40) {
                for (int x = 245; x <= 395; x += 50) slots.push_back({double(x), double(y)});
            }
            break;
        case 5:
            for (int j = 0; j < 5; ++j) {
                // A triangle pointing down, 15 slots in rows of 5, 4, 3, 2 and 1. Each row starts
                // 25 pixels further right, half a slot, so the last one sits at (320, 220).
                for (int i = 0; i < 5 - j; ++i) slots.push_back({220.0 + 25 * j + 50 * i, 60.0 + 40 * j});
            }
            break;
        default:
            // Two rings of eight around (320, 140).
            for (const double radius : {60.0, 110.0}) {
                for (int k = 0; k < 8; ++k) {
                    const double a = k * PI / 4;
                    slots.push_back({320 + radius * std::cos(a), 140 + radius * std::sin(a)});
                }
            }
            break;
    }
    return slots;
}

void buildBerserks(GameController& game) {
    const int kinds = chickenKinds(game.system);
    for (const NavPoint& slot : berserkSlots(game.stage)) {
        // At least 460 pixels from the screen's centre, more than its half diagonal of 400, so the
        // start is out of view at any angle. An angle of PI / 2 with d 460 gives (320, -220).
        const int d = 460 + R(240);
        const double a = U() * PI;
        const int kind = R(kinds);
        auto* chicken = add(game, new ChickenBerserk(0, 0, kind, 0.0), 200);
        chicken->setPosition(slot.x, slot.y);
        // Drawn far out on the upper half circle, it flies in to its slot.
        chicken->x = 320 + d * std::cos(a);
        chicken->y = 240 - d * std::sin(a);
    }
}

void buildCrossingFlock(GameController& game) {
    // Within 45 degrees of level, so the flock enters from the left; the half turn below makes it
    // enter from the right about half the time.
    double a0 = U() * PI / 2 - PI / 4;
    if (std::rand() % 2 == 0) a0 += PI;
    const double c = std::cos(a0);
    const double s = std::sin(a0);
    for (int i = 0; i < 16; ++i) {
        // The same offset goes into the start and the end, so all paths run parallel and only the
        // speeds differ. With a0 at 0 and no offset the flight goes from x -320 to 960.
        const int dx = R(200) - 100;
        const int dy = R(200) - 100;
        auto* chicken = add(game, new ChickenFreeForm360(320 - 640 * c + dx, 150 - 640 * s + dy, 0.0), 100);
        chicken->bLeaveScreen = true;
        chicken->speed = 2 + R(game.system / 3 + 3);
        chicken->addMove(320 + 640 * c + dx, 150 + 640 * s + dy, AUTO, AUTO, 0, 0, 0);
    }
}

void buildScatteredDrop(GameController& game) {
    for (int i = 0; i < 12; ++i) {
        const int x = 20 + R(600);
        const double w = 6 * U();
        auto* chicken = add(game, new ChickenFreeForm360(x, -50, w), 100);
        chicken->speed = 2 + R(game.system / 4 + 3);
        const int y = 50 + R(100);
        // The target has the start's x, so each chicken comes straight down to its own height.
        chicken->addMove(x, y, AUTO, AUTO, 0, 0, 0);
    }
}

}  // namespace

void buildStuntChickenWave(GameController& game) {
    switch (game.system % 5) {
        case 0: buildUmbrellas(game); break;
        case 1: buildAttackRuns(game); break;
        case 2:
            // Of the systems with remainder 2, only system 2 itself fails this test, so the
            // branches by stage below serve that one system; 7, 12 and so on get berserks.
            if (game.system > 5) {
                buildBerserks(game);
            } else if (game.stage == 4) {
                buildFallingEggs(game, 16, -20, 200);
            } else if (game.stage == 5) {
                buildZigzagRun(game, 10, 125);
            } else {
                buildFallingEggs(game, 20, -480, 125);
            }
            break;
        case 3: buildCrossingFlock(game); break;
        default:
            // Only the middle stage is a zigzag run; stages 4 and 6 both get the scattered drop.
            if (game.stage == 5) {
                buildZigzagRun(game, 16, 100);
            } else {
                buildScatteredDrop(game);
            }
            break;
    }
}

}  // namespace waves
