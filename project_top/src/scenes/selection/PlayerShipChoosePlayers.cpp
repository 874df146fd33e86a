/*
 * Takes one player's fighter through three states: waiting on its spot, joined, and taking off.
 * While it waits, process calls waitForKey to show the key and poll for a press; onStateChange
 * does the work of each later state and itself asks for the step from joined to take-off. Joining
 * also marks the player in the current game. The end of the climb finishes the top screen.
 */
#include "PlayerShipChoosePlayers.h"

#include "Config.h"
#include "ContextManager.h"
#include "Engine.h"
#include "ExhaustPuffs.h"
#include "FontQuad.h"
#include "GameController.h"
#include "Jov.h"
#include "JovInput.h"
#include "KeyCodes.h"
#include "MyGlobal.h"
#include "PlayerColumns.h"
#include "PlayerData.h"
#include "QroSound.h"
#include "SpriteFont.h"

namespace {

constexpr double SPEED = 7.0;
constexpr double STAND_Y = 300.0;
constexpr double ABOVE_SCREEN_Y = -100.0;
// The climb leaves along the end handle of the standing point and arrives
// straight up.
constexpr double ARRIVAL_HANDLE_Y = -250.0;
constexpr int NAME_BELOW = 50;
constexpr int MOUSE_NAME_BELOW = 65;
constexpr int CENTRED = FontQuad::ALIGN_CENTER;
constexpr int PUFF_SPARKS = 5;
// Smoke only during the first half of the climb.
constexpr double PUFFING_UNTIL = 0.5;

}  // namespace

PlayerShipChoosePlayers::PlayerShipChoosePlayers(int playerIndex) : player(playerIndex) {
    for (Engine& flame : flames) flame.bVisible = false;
    speed = SPEED;
    // Player 0 stands at x 214, player 1 at x 427.
    setPosition(playerColumnX(player), STAND_Y);
    setState(STATE_WAITING, 0.0);
}

PlayerShipChoosePlayers::~PlayerShipChoosePlayers() = default;

void PlayerShipChoosePlayers::process() {
    PlayerShipCutscene::process();
    if (state == STATE_WAITING) {
        waitForKey();
    } else if (state == STATE_TAKE_OFF && t < PUFFING_UNTIL) {
        puffUnder(*this, PUFF_SPARKS);
    }
}

void PlayerShipChoosePlayers::waitForKey() {
    const JovInput& input = *theJov->input;
    const int fire = myGlobal()->config.keyCodes[Config::keyIndex(player, Config::ACTION_FIRE)];
    // A binding outside the numbering (a damaged settings file) has no name
    // and is never pressed.
    const bool bound = fire >= 0 && fire < KEY_CODE_COUNT;
    SpriteFont* font = myGlobal()->spriteFontSmall;
    if (bound) font->drawText(x, y + NAME_BELOW, input.keyNames[fire], CENTRED);
    // The mouse button works for player 0 only, and does so even when the fire key has no valid
    // binding.
    if (player == 0) font->drawText(x, y + MOUSE_NAME_BELOW, input.keyNames[DIK_MOUSEBUTTON0], CENTRED);

    // Down now but up in the frame before: a key still held from an earlier screen does not join
    // the player.
    const bool keyPressed = bound && input.keys[fire] && !input.keysPrev[fire];
    const bool clicked = player == 0 && input.mouseButtons[0] && !input.mouseButtonsPrev[0];
    if (keyPressed || clicked) setState(STATE_JOINED, 0.0);
}

void PlayerShipChoosePlayers::onStateChange() {
    if (state == STATE_JOINED) {
        for (Engine& flame : flames) {
            flame.bVisible = true;
            flame.targetFrame = 0;
        }
        myGlobal()->wav_engineStart->playRandomPitch();
        // A game must be current while a fighter can still join, since its player entry is written
        // here.
        GameController* game = GameController::current();
        game->players[player]->setState(PlayerData::STATE_WAITING, 0.0);
        // A game somebody joined stays when the scene is gone.
        game->bFinished = false;
        // The delay leaves the fighter standing on its lowest flames for a moment before the
        // climb.
        setState(STATE_TAKE_OFF, TAKE_OFF_DELAY);
    } else if (state == STATE_TAKE_OFF) {
        for (Engine& flame : flames) flame.targetFrame = Engine::FULL_THRUST;
        // The climb is queued only now, so the fighter stays put until take-off. It goes from y
        // 300 to -100 with x unchanged.
        addMove(x, ABOVE_SCREEN_Y, AUTO_HANDLE, AUTO_HANDLE, 0.0, ARRIVAL_HANDLE_Y, 0);
    }
}

void PlayerShipChoosePlayers::onArrive() { myGlobal()->contextManager->getTop()->bFinished = true; }
