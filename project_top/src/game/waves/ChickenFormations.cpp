#include "ChickenFormations.h"

#include <algorithm>

#include "ChickenFreeForm.h"
#include "GameController.h"
#include "JovListOwner.h"
#include "Navigator.h"
#include "Zavudev.h"

namespace waves {

namespace {

constexpr double AUTO = Navigator::AUTO_HANDLE;
constexpr int ROWS = 5;
constexpr int PER_ROW = 8;

// How one system's block enters: the entry side alternates by row, so the
// first chicken of a row takes the end far from where the row comes in.
enum class SlotOrder { FarEndFirst, NearEndFirst, LeftToRight };

double slotX(SlotOrder order, int row, int i) {
    const bool even = row % 2 == 0;
    switch (order) {
        case SlotOrder::FarEndFirst: return even ? 470 - 60 * i : 50 + 60 * i;
        case SlotOrder::NearEndFirst: return even ? 50 + 60 * i : 470 - 60 * i;
        default: return 50 + 60 * i;
    }
}

void placeBlockChicken(GameController& game, int variant, int row, int i, int kinds) {
    const double y = 60 + 40 * row;
    const bool even = row % 2 == 0;
    Zavudev* chicken = nullptr;
    switch (variant) {
        case 0: {
            // Rows come down at the edges, first row first.
            const double x = slotX(SlotOrder::FarEndFirst, row, i);
            chicken = new Zavudev(x, y, i % kinds, 0.2 * i + row);
            const double startX = even ? 40 : 600;
            chicken->setPosition(startX, -50);
            chicken->addMove(startX, y, AUTO, AUTO, AUTO, AUTO, 0);
            break;
        }
        case 1: {
            // Rows drop in from above spread twice as wide, last row first.
            const double x = slotX(SlotOrder::NearEndFirst, row, i);
            chicken = new Zavudev(x, y, i % kinds, 0.15 * i + (5 - row));
            chicken->setPosition(2 * (x - 320) + 320, -50);
            break;
        }
        case 2: {
            // All forty converge at once from a frame four times as wide.
            const double x = slotX(SlotOrder::LeftToRight, row, i);
            chicken = new Zavudev(x, y, i % kinds, 0.0);
            chicken->setPosition(4 * (x - 320) + 320, 3 * (y - 240));
            chicken->endHandle = {0, 250};
            break;
        }
        case 3: {
            // Rows rise from below at the edges, last row first.
            const double x = slotX(SlotOrder::FarEndFirst, row, i);
            chicken = new Zavudev(x, y, i % kinds, 0.2 * i + (5 - row));
            const double startX = even ? 40 : 600;
            chicken->setPosition(startX, 530);
            chicken->addMove(startX, y, AUTO, AUTO, AUTO, AUTO, 0);
            break;
        }
        default: {
            // Rows enter at the sides at mid-height.
            const double x = slotX(SlotOrder::FarEndFirst, row, i);
            chicken = new Zavudev(x, y, i % kinds, 0.2 * i + row);
            chicken->setPosition(even ? -50 : 690, 240);
            chicken->addMove(x, 240, AUTO, AUTO, AUTO, AUTO, 0);
            break;
        }
    }
    chicken->constantSpeed = false;
    game.enemies->add(chicken);
}

}  // namespace

int chickenKinds(int system) { return std::min(system + 1, 8); }

void buildChickenLine(GameController& game) {
    const int n = game.system + 1;
    const int spacing = 640 / (game.system + 2);
    for (int i = 0; i < n; ++i) {
        const double x = (i + 1) * spacing;
        auto* chicken = new ChickenFreeForm(x, -60, i % 8, 0.0);
        chicken->eggChance = (500 * game.system + 5000) / 40;
        chicken->addMove(x, 50, AUTO, AUTO, 0, 0, 0);
        game.enemies->add(chicken);
    }
}

void buildChickenBlock(GameController& game) {
    // The belt system never reaches here, so the variant is never 5.
    const int variant = game.system % 6;
    const int kinds = chickenKinds(game.system);
    for (int row = 0; row < ROWS; ++row) {
        for (int i = 0; i < PER_ROW; ++i) placeBlockChicken(game, variant, row, i, kinds);
    }
}

}  // namespace waves
