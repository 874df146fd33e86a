/*
 * Draws one player's panel each frame and advances its animations by whole steps per call. Both
 * sides share one layout: sideX() mirrors distances from the centre line and adds the slide.
 * Awards queue in items, where the head is the next to leave. Until the player has joined, nothing
 * is drawn and no animation advances.
 */
#include "PlayerHUD.h"

#include <algorithm>
#include <cstdlib>

#include "FontQuad.h"
#include "GameController.h"
#include "Jov.h"
#include "MyGlobal.h"
#include "PlayerData.h"
#include "PlayerHUDBonus.h"
#include "SpriteFont.h"
#include "Surface.h"
#include "SurfaceChain.h"

PlayerHUD::PlayerHUD(int playerIndex) : player(playerIndex) {}

PlayerHUD::~PlayerHUD() = default;

void PlayerHUD::addBonus(PlayerHUDBonus* item) { items.addTail(item); }

// With no slide, a distance of 270 lands at 50 for player 0 and at 590 for player 1.
int PlayerHUD::sideX(int a) const { return (slideOffset + a) * (player == 0 ? -1 : 1) + 320; }

void PlayerHUD::process() {
    const PlayerData* record = GameController::current()->players[player].get();
    if (!record->hasJoined()) return;
    const int dir = player == 0 ? -1 : 1;
    const int align = player == 0 ? FontQuad::ALIGN_LEFT : FontQuad::ALIGN_RIGHT;

    if (items.head != nullptr) {
        itemTimer += theJov->timer.period;
        // After a second the column scrolls up a pixel per frame for 20 frames, then the head
        // goes. Resetting the scroll to 20 just as the rows move up by one 20-pixel row keeps the
        // others from jumping.
        if (itemTimer > 1.0) {
            --itemScroll;
            if (itemScroll <= 0) {
                items.head->deleteMe();
                itemScroll = 20;
                itemTimer = 0.0;
            }
        }
    }
    drawItems();

    SurfaceChain* panel = myGlobal()->bmp_HUD;
    panel->getSurf(0)->draw(sideX(270), 0);

    const int score = record->score;
    // Halving rounds down, so from 999 toward 1000 it would stay at 999 for good; a gap of one is
    // closed directly. The wider type below keeps the sum from overflowing.
    if (std::abs(shownScore - score) == 1) {
        shownScore = score;
    } else {
        shownScore = int((static_cast<long long>(shownScore) + score) / 2);
    }
    myGlobal()->spriteFontMedium->drawText(2 + 635 * player + dir * slideOffset, 2,
                                           myGlobal()->formatNumber(shownScore), align);

    drawCounted(record->lives, myGlobal()->bmp_heart, 235, 10, 223, 2);
    panel->getSurf(0)->draw(sideX(342), 480);
    drawCounted(record->missiles, myGlobal()->bmp_iconbomb, 310, 469, 295, 461);

    if (bHidden) {
        slideOffset = std::min(2 * slideOffset, int(SLIDE_OUT));
        // Doubling cannot leave 0, so the slide out is seeded with 1. It then runs 2, 4, 8 up to
        // the limit, and halving brings it back to 0.
        if (slideOffset == 0) slideOffset = 1;
    } else {
        slideOffset /= 2;
    }
}

void PlayerHUD::drawItems() {
    const double columnX = sideX(280);
    int row = 0;
    BasicLink* node = items.head;
    while (node != nullptr && row < SHOWN_ITEMS) {
        // Read before deleteMe(), after which the node must not be used.
        BasicLink* next = node->next;
        if (node->bDeletePending) {
            node->deleteMe();
        } else if (!node->bSkip) {
            auto* item = static_cast<PlayerHUDBonus*>(node);
            item->x = columnX;
            item->y = itemScroll + 20 + 20 * row;
            item->process();
            ++row;
        }
        node = next;
    }
}

void PlayerHUD::drawCounted(int count, Surface* icon, int iconA, int iconY, int countA, int countY) {
    const int align = player == 0 ? FontQuad::ALIGN_LEFT : FontQuad::ALIGN_RIGHT;
    if (count > 3) {
        icon->draw(sideX(iconA), iconY);
        myGlobal()->spriteFontMedium->drawText(sideX(countA), countY, format("%d", count), align);
        return;
    }
    // Icons step 12 pixels toward the centre, at distances 235, 223 and 211 for lives; a count of
    // 0 draws none.
    for (int i = 0; i < count; ++i) icon->draw(sideX(iconA - 12 * i), iconY);
}
