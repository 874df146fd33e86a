/*
 * Turns the key bindings of one player into steering and firing flags, which derived ships act on
 * after calling this process. Hits are passed to the player's record, which decides what a lost
 * life means. Respawn, bonus and engine smoke handlers are empty here, so a derived ship overrides
 * just those it needs.
 */
#include "PlayerShip.h"

#include "Config.h"
#include "GameController.h"
#include "Jov.h"
#include "JovInput.h"
#include "KeyCodes.h"
#include "MyGlobal.h"
#include "PlayerData.h"
#include "ShipContacts.h"

PlayerShip::PlayerShip(int playerIndex) : Sprite(0.0, 0.0, nullptr), player(playerIndex), bMouse(playerIndex == 0) {}

PlayerShip::~PlayerShip() = default;

void PlayerShip::process() {
    Sprite::process();
    // With control off the flags stay as they stand; they are not cleared.
    if (bControlled) readControls();
}

void PlayerShip::readControls() {
    const JovInput& input = *theJov->input;
    const Config& config = myGlobal()->config;
    const auto code = [&](int action) { return config.keyCodes[Config::keyIndex(player, action)]; };
    // A binding outside the numbering (a damaged settings file) is never down.
    const auto valid = [&](int action) { return code(action) >= 0 && code(action) < KEY_CODE_COUNT; };
    const auto held = [&](int action) { return valid(action) && input.keys[code(action)] != 0; };
    // Down now but up in the previous frame, so holding the key gives one shot or missile per
    // press.
    const auto pressed = [&](int action) { return held(action) && input.keysPrev[code(action)] == 0; };
    bUp = held(Config::ACTION_UP);
    bDown = held(Config::ACTION_DOWN);
    bLeft = held(Config::ACTION_LEFT);
    bRight = held(Config::ACTION_RIGHT);
    bFire = pressed(Config::ACTION_FIRE);
    bMissile = pressed(Config::ACTION_MISSILE);
    if (bMouse) {
        // The mouse can only add a press; it does not cancel one from the keys.
        if (input.mouseButtons[0] && !input.mouseButtonsPrev[0]) bFire = true;
        if (input.mouseButtons[1] && !input.mouseButtonsPrev[1]) bMissile = true;
    }
}

void PlayerShip::respawn() {}

void PlayerShip::hitBonus(ShipPickup*) {}

void PlayerShip::hitByEnemy(ShotTarget* enemy) {
    if (!enemy->harmless) GameController::current()->players[player]->loseLife();
}

void PlayerShip::hitByBullet(ShipHazard*) { GameController::current()->players[player]->loseLife(); }

void PlayerShip::setEngineSmoke(bool) {}
