/*
 * Puts the scene together from children and leaves the running to them: the two fighters take the
 * key presses and finish the scene, while the messengers show the texts.
 */
#include "CutsceneChoosePlayers.h"

#include "Jov.h"
#include "Language.h"
#include "Messenger.h"
#include "MyGlobal.h"
#include "PlayerShipChoosePlayers.h"
#include "SceneBackdrop.h"

namespace {

constexpr int HEADLINE_Y = 100;
constexpr int INSTRUCTION_Y = 465;
// Long enough to outlast any wait for the players.
constexpr double SHOWN_FOR = 1000.0;
constexpr int HEADLINE_BLINK = 10;

Messenger* line(SpriteFont* font, int y, Language::StringsEnum id, int blinkPeriod) {
    auto* made = new Messenger(font, y);
    made->show(JString(theJov->language->getText(id)), SHOWN_FOR, blinkPeriod);
    return made;
}

}  // namespace

CutsceneChoosePlayers::CutsceneChoosePlayers() {
    // Otherwise the press with which a player joins would also close the scene.
    bCloseOnKey = false;
    add(makeSceneBackdrop());
    // Players count from 0 here, so this is player 1.
    add(new PlayerShipChoosePlayers(0));
    add(new PlayerShipChoosePlayers(1));
    add(line(myGlobal()->spriteFontLarge, HEADLINE_Y, Language::CHOOSEPLAYERS1, HEADLINE_BLINK));
    add(line(myGlobal()->spriteFontSmall, INSTRUCTION_Y, Language::CHOOSEPLAYERS2, 0));
}

CutsceneChoosePlayers::~CutsceneChoosePlayers() = default;
