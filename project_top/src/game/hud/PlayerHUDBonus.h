#pragma once
// One award in a player's HUD column: an icon, its caption and its points.
// Building one credits the points to the player, so every award, whatever
// grants it, scores the same way.
#include <cstdint>

#include "JString.h"
#include "Language.h"
#include "Sprite.h"

class PlayerHUDBonus : public Sprite {
public:
    // An empty text with points above 0 shows the points, digits grouped.
    PlayerHUDBonus(int player, const JString& caption, const JString& text, int points, int icon);
    ~PlayerHUDBonus() override;

    // Its HUD places it first; it slides in from the outer side.
    void process() override;

    // Builds the award with the caption's text in the current language and
    // hands it to the player's HUD of the current game.
    static void award(int player, Language::StringsEnum caption, int points, int icon);

    std::int32_t player;
    std::int32_t icon;
    std::int32_t slideIn = 100;
    JString caption;
    JString text;
    std::int32_t points;
};
