// Which enemies every one of the 110 waves builds, and that the count does
// not depend on the generator's seed.
#include "Formations.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <typeinfo>

#include "Asteroid.h"
#include "ChickenBerserk.h"
#include "ChickenBoss.h"
#include "ChickenEgg.h"
#include "ChickenFreeForm.h"
#include "ChickenFreeForm360.h"
#include "ChickenSarge.h"
#include "ChickenUmbrella.h"
#include "FlyingSaucer.h"
#include "FormationTest.h"
#include "MotherEgg.h"
#include "Zavudev.h"

namespace {

// What one wave should hold: a class and how many of it. expectedWave fills it from the system and
// stage, and the test turns it into a one-entry map to compare with the enemies found. A null type
// marks a table slot that is never returned, since the test dereferences type without checking.
struct Expected {
    const std::type_info* type;
    int count;
};

// Every wave builds enemies of a single class.
Expected expectedWave(int system, int stage) {
    // This has to come before the switch: it gives system 5 its 40 asteroids at all ten stages and
    // keeps stage 9 from returning the null entry bosses[5].
    if (system == 5) return {&typeid(Asteroid), 40};
    switch (stage) {
        case 0: return {&typeid(ChickenFreeForm), system + 1};
        case 1:
        case 2: return {&typeid(Zavudev), 40};
        case 3: {
            static const int showers[3] = {20, 30, 24};
            // System 6 gives 6 % 3 = 0, so 20 asteroids; system 7 gives 30 and system 8 gives 24.
            return {&typeid(Asteroid), showers[system % 3]};
        }
        case 7: return {&typeid(Asteroid), 1};
        case 8: return {&typeid(FlyingSaucer), 1};
        case 9: {
            static const Expected bosses[11] = {
                {&typeid(ChickenSarge), 1}, {&typeid(ChickenBoss), 1},  {&typeid(ChickenSarge), 2},
                {&typeid(MotherEgg), 1},    {&typeid(ChickenSarge), 3}, {nullptr, 0},
                {&typeid(MotherEgg), 1},    {&typeid(ChickenBoss), 2},  {&typeid(ChickenSarge), 4},
                {&typeid(ChickenBoss), 3},  {&typeid(MotherEgg), 1},
            };
            return bosses[system];
        }
        default: break;
    }
    // Only stages 4 to 6 get this far, so s runs from 0 to 2 and fits the three-entry tables
    // below.
    const int s = stage - 4;
    switch (system) {
        case 0:
        case 10: {
            static const int umbrellas[3] = {21, 16, 24};
            return {&typeid(ChickenUmbrella), umbrellas[s]};
        }
        // Stages 4, 5 and 6 give 6, 18 and 30 chickens here, and 7, 21 and 35 in system 6.
        case 1: return {&typeid(ChickenFreeForm360), 6 * (1 + 2 * s)};
        case 6: return {&typeid(ChickenFreeForm360), 7 * (1 + 2 * s)};
        case 2: {
            static const Expected early[3] = {
                {&typeid(ChickenEgg), 16}, {&typeid(ChickenFreeForm360), 10}, {&typeid(ChickenEgg), 20}};
            return early[s];
        }
        case 7: {
            static const int berserks[3] = {16, 15, 16};
            return {&typeid(ChickenBerserk), berserks[s]};
        }
        case 3:
        case 8: return {&typeid(ChickenFreeForm360), 16};
        // Systems 4 and 9 end up here, as system 5 has already returned.
        default: {
            static const int drops[3] = {12, 16, 12};
            return {&typeid(ChickenFreeForm360), drops[s]};
        }
    }
}

using FormationsTest = FormationTest;

TEST_F(FormationsTest, EveryWaveBuildsItsClassAndCountWhateverTheSeed) {
    for (const unsigned seed : {1u, 987654u}) {
        std::srand(seed);
        for (int system = 0; system <= 10; ++system) {
            for (int stage = 0; stage <= 9; ++stage) {
                build(system, stage);
                const Expected expected = expectedWave(system, stage);
                // Counting by class name makes a stray enemy of another class show up as an extra
                // entry, so the comparison fails even when the total is right.
                std::map<std::string, int> built;
                for (BasicLink* node = game->enemies->head; node != nullptr; node = node->next) {
                    ++built[typeid(*node).name()];
                }
                const std::map<std::string, int> wanted = {{expected.type->name(), expected.count}};
                EXPECT_EQ(built, wanted) << "wave " << game->wave << " (system " << system << ", stage " << stage
                                         << "), seed " << seed;
            }
        }
    }
}

}  // namespace
