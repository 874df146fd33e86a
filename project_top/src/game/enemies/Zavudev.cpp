/*
 * Flies a formation chicken through a cycle of fly-in, home, dive and return. onStateChange()
 * queues the move for each flying state and onArrive() picks the next state when that move ends.
 * The home slot stays fixed, while the navigator adds the shared sway on moves flagged SWAY_IN and
 * while holding the slot afterwards.
 */
#include "Zavudev.h"

#include <algorithm>
#include <cstdlib>

#include "ChickenParts.h"
#include "GameController.h"
#include "PlayerData.h"
#include "PlayerShipDefault.h"

// This kind is the chicken's and hides the navigator's own kind, which tells moves from waits.
Zavudev::Zavudev(double x, double y, int chickenKind, double delay) : kind(chickenKind), homeX(x), homeY(y) {
    chicken::initFlap(flap);
    chicken::setStartValues(*this, chicken::kindScore(kind));
    speed = 10.0;
    setState(STATE_FLY_IN, delay + 0.001);
}

Zavudev::~Zavudev() = default;

void Zavudev::process() {
    pSurface = chicken::frameFor(kind, flap.step());
    GameController* game = GameController::current();
    // The extents use the home slot, not the current position, so a diving or waiting chicken
    // still counts toward the formation's width.
    game->formationMinX = std::min(game->formationMinX, static_cast<std::int32_t>(homeX));
    game->formationMaxX = std::max(game->formationMaxX, static_cast<std::int32_t>(homeX));
    // At system 5 this is a chance of 5 in 10000 per frame, rolled only at home.
    if (state == STATE_HOME && std::rand() % 10000 < game->system) setState(STATE_DIVE, 0.0);
    if (state != STATE_WAITING) {
        update();
        chicken::rollEgg(*this);
    }
    Enemy::process();
}

void Zavudev::onKilled(int player) {
    chicken::dieInSmoke(x, y);
    Enemy::onKilled(player);
}

void Zavudev::damage(int amount, int player) {
    y -= 10;
    Enemy::damage(amount, player);
}

void Zavudev::onStateChange() {
    switch (state) {
        case STATE_FLY_IN: addMove(homeX, homeY, AUTO_HANDLE, AUTO_HANDLE, 0, 0, SWAY_IN); break;
        case STATE_DIVE: {
            GameController* game = GameController::current();
            const int target = game->randomActivePlayer();
            if (target < 0) {
                setState(STATE_HOME, 0.0);
                break;
            }
            const PlayerShipDefault* ship = game->players[target]->ship;
            // The dive aims at where the ship is now and does not follow it. The start handle
            // makes the chicken rise first: at speed 7 it points 175 pixels up.
            addMove(ship->x, ship->y, 0, -25 * speed, 0, 0, 0);
            break;
        }
        case STATE_RETURN: addMove(homeX, homeY, 0, -25 * speed, 0, 0, SWAY_IN); break;
        default: break;
    }
}

void Zavudev::onArrive() {
    switch (state) {
        case STATE_FLY_IN:
            constantSpeed = true;
            // Integer division: systems 4 and 5 both give 7.
            speed = GameController::current()->system / 2 + 5;
            setState(STATE_HOME, 0.0);
            break;
        case STATE_DIVE: setState(STATE_RETURN, 0.0); break;
        case STATE_RETURN: setState(STATE_HOME, 0.0); break;
        default: break;
    }
}
