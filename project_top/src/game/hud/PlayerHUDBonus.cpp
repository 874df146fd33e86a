/*
 * Credits an award's points in the constructor and then draws it as a HUD row. award() is the
 * short way in: it looks up the caption, builds the item and gives it to the HUD, which sets its
 * position before each process() call.
 */
#include "PlayerHUDBonus.h"

#include "FontQuad.h"
#include "GameController.h"
#include "Jov.h"
#include "MyGlobal.h"
#include "PlayerData.h"
#include "PlayerHUD.h"
#include "QroSound.h"
#include "SpriteFont.h"
#include "SurfaceChain.h"

PlayerHUDBonus::PlayerHUDBonus(int playerIndex, const JString& captionText, const JString& itemText, int awardPoints,
                               int iconIndex)
    : Sprite(0.0, 0.0, nullptr),
      player(playerIndex),
      icon(iconIndex),
      caption(captionText),
      text(itemText),
      points(awardPoints) {
    pSurface = myGlobal()->bmp_HUD->getSurf(icon);
    bScreenSpace = true;
    // Merely constructing an award changes the score, whether or not it is ever displayed.
    GameController::current()->players[player]->addScore(points);
    if (text.empty() && points > 0) text = myGlobal()->formatNumber(points);
    myGlobal()->wav_shortBleep->playRandomPitch();
}

PlayerHUDBonus::~PlayerHUDBonus() = default;

void PlayerHUDBonus::process() {
    const int dir = player == 0 ? -1 : 1;
    const int captionAlign = player == 0 ? FontQuad::ALIGN_LEFT : FontQuad::ALIGN_RIGHT;
    const int textAlign = player == 0 ? FontQuad::ALIGN_RIGHT : FontQuad::ALIGN_LEFT;
    // The offset is added to a position the HUD has just set again; without that reset it would
    // add up. It shrinks 100, 50, 25, 12, 6, 3, 1, 0.
    x += dir * slideIn;
    Sprite::process();
    myGlobal()->spriteFontSmall->drawText(x + 38 * dir, y - 5, caption, captionAlign);
    myGlobal()->spriteFontSmall->drawText(x - 66 * dir, y - 4, text, textAlign);
    slideIn /= 2;
}

void PlayerHUDBonus::award(int player, Language::StringsEnum captionId, int points, int icon) {
    GameController* game = GameController::current();
    game->huds[player]->addBonus(
        new PlayerHUDBonus(player, JString(theJov->language->getText(captionId)), JString(), points, icon));
}
