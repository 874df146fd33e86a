#pragma once
// One player's heads-up display, left for player 1 and mirrored right for
// player 2: the rolling score, lives and missiles, and a column of at most
// five awards whose oldest leaves every second. It slides off its side
// while the game is between systems.
#include <cstdint>

#include "JovListOwner.h"
#include "QroBase.h"

class PlayerHUDBonus;
class Surface;

class PlayerHUD : public QroBase {
public:
    static constexpr int SHOWN_ITEMS = 5;
    static constexpr int SLIDE_OUT = 150;

    explicit PlayerHUD(int player);
    ~PlayerHUD() override;

    // The HUD owns the item from now on.
    void addBonus(PlayerHUDBonus* item);
    void process() override;

    // X(a): a distance from the centre line on this HUD's side, pushed out
    // by the slide.
    int sideX(int a) const;

    std::int32_t player;
    // Oldest first; walked by the HUD itself, never processed as a list.
    JovListOwner items;
    double itemTimer = 0.0;
    std::int32_t itemScroll = 20;
    std::int32_t shownScore = 0;
    std::int32_t slideOffset = SLIDE_OUT;
    bool bHidden = true;

private:
    void drawItems();
    // Up to three icons side by side, or one icon and the count.
    void drawCounted(int count, Surface* icon, int iconA, int iconY, int countA, int countY);
};
