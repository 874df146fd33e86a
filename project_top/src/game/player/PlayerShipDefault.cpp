/*
 * Runs the fighter's frame in a fixed order: flames, drawing and controls, shield, steering,
 * movement, firing and contacts. Steering moves a whole-number target that the bounds hold in, and
 * the real position trails after it, which softens both turns and recoil. Contacts go to the hit
 * handlers of the base class, which take a life from the player's record; that record calls
 * respawn when the ship may fly again.
 */
#include "PlayerShipDefault.h"

#include <algorithm>
#include <cstdlib>

#include "CameraOffset.h"
#include "GameController.h"
#include "Jov.h"
#include "JovInput.h"
#include "JovListOwner.h"
#include "Missile.h"
#include "MyGlobal.h"
#include "PlayerData.h"
#include "QroSound.h"
#include "ShipContacts.h"
#include "Surface.h"
#include "SurfaceChain.h"
#include "Weapon.h"

namespace {

// One step toward zero.
int settle(int v) {
    if (v > 0) --v;
    if (v < 0) ++v;
    return v;
}

// Calls visit on every live object of the list that touches the ship and
// is of the kind; the next object is read first, so a handler may finish it.
template <class Kind, class F>
void forEachContact(JovListOwner* list, const Sprite* ship, F&& visit) {
    BasicLink* node = list->head;
    while (node != nullptr) {
        BasicLink* next = node->next;
        if (node->isLive()) {
            if (auto* other = dynamic_cast<Kind*>(node); other != nullptr && ship->collidesWith(other)) visit(other);
        }
        node = next;
    }
}

}  // namespace

PlayerShipDefault::PlayerShipDefault(int playerIndex)
    : PlayerShip(playerIndex),
      targetX(214 + 213 * playerIndex),
      leftFlame(myGlobal()->bmp_engine),
      rightFlame(myGlobal()->bmp_engine) {
    boundsLeft = 20;
    boundsTop = 80;
    boundsBottom = 400;
    boundsRight = 620;
    leftFlame.bSmoke = true;
    rightFlame.bSmoke = true;
}

PlayerShipDefault::~PlayerShipDefault() = default;

void PlayerShipDefault::process() {
    // The flames draw together as the ship banks: 10 pixels either side when level, 6 at bank 0 or
    // 8.
    const int d = 10 - std::abs(LEVEL - bank);
    const int flame = bUp ? 5 : (bLeft || bRight) ? 3 : 0;
    // Exhaust puffs exist at high detail only.
    JovListOwner* puffs = myGlobal()->config.detailLevel >= 1 ? GameController::current()->lowEffects.get() : nullptr;
    for (Engine* engine : {&leftFlame, &rightFlame}) {
        engine->pSmokeList = puffs;
        engine->pSmokeFrames = myGlobal()->bmp_smoke;
    }
    leftFlame.targetFrame = flame;
    rightFlame.targetFrame = flame;
    leftFlame.x = x - d;
    leftFlame.y = y + 15;
    leftFlame.process();
    rightFlame.x = x + d;
    rightFlame.y = y + 15;
    rightFlame.process();

    // Comes after the flames so that the ship is drawn over them. It also refreshes the control
    // flags, so the flames above followed last frame's keys while steering and firing below use
    // the new ones.
    PlayerShip::process();

    if (protection > 0) {
        --protection;
        const CameraOffset& camera = CameraOffset::get();
        myGlobal()->bmp_shield->getSurf(shieldFrame.step())->draw(x - camera.x, y - camera.y);
    }

    steer();
    pSurface = myGlobal()->bmp_fighter[player]->getSurf(bank);
    // Covers half the remaining way each frame: with the target at 120, a ship at 100 goes to 110,
    // then 115.
    x = (targetX + x) * 0.5;
    y = (targetY + y) * 0.5;
    fireAndLaunch();
    testContacts();
}

void PlayerShipDefault::steer() {
    if (bMouse) {
        const JovInput& input = *theJov->input;
        targetX = int(targetX + input.mouseDelta.x);
        targetY = int(targetY - input.mouseDelta.y);
        if (bLeft) bank -= 2;
        if (bRight) bank += 2;
    }
    if (bLeft) {
        vx -= 3;
        bank -= 2;
    }
    if (bRight) {
        vx += 3;
        bank += 2;
    }
    if (bUp) vy -= 3;
    if (bDown) vy += 3;
    // Drag of 1 follows the thrust of 3, so a held key gains 2 a frame (2, 4, 6) up to the limit
    // of 10, and a released one loses 1 a frame.
    vx = settle(vx);
    vy = settle(vy);
    if (bank > LEVEL) --bank;
    if (bank <= LEVEL - 1) ++bank;
    vx = std::clamp(vx, -MAX_SPEED, MAX_SPEED);
    vy = std::clamp(vy, -MAX_SPEED, MAX_SPEED);
    // The bank picks the fighter's picture in process, so it is held to 0 to 8 after all the
    // turning and levelling is done.
    bank = std::clamp(bank, 0, MAX_BANK);
    targetX += vx;
    targetY += vy;
    if (bBounded) {
        targetX = std::clamp(targetX, boundsLeft, boundsRight);
        targetY = std::clamp(targetY, boundsTop, boundsBottom);
    }
}

void PlayerShipDefault::fireAndLaunch() {
    GameController* game = GameController::current();
    PlayerData* record = game->players[player].get();
    if (bFire && record->currentWeapon->canFire()) {
        // Moves the ship but not its target, so a kick of 10 shrinks to 5 and then 2.5 as process
        // closes the gap.
        y += RECOIL;
        record->currentWeapon->fire();
        ++record->shots;
    }
    if (bMissile && record->missiles > 0) {
        y += RECOIL;
        game->playerShots->add(new Missile(player, x, y));
        myGlobal()->wav_missile->playAt(targetX);
        --record->missiles;
        game->bMissileInWave = true;
        game->bMissileInSystem = true;
        game->bMissileInGame = true;
    }
}

void PlayerShipDefault::testContacts() {
    GameController* game = GameController::current();
    forEachContact<ShipPickup>(game->bonuses.get(), this, [&](ShipPickup* bonus) {
        hitBonus(bonus);
        bonus->collect(this);
    });
    // Bonuses are collected under the shield too; enemies and their shots are passed over until
    // the count reaches 0.
    if (protection != 0) return;
    forEachContact<ShotTarget>(game->enemies.get(), this, [&](ShotTarget* enemy) {
        hitByEnemy(enemy);
        enemy->hitByShip(this);
    });
    forEachContact<ShipHazard>(game->enemyShots.get(), this, [&](ShipHazard* shot) {
        hitByBullet(shot);
        shot->onHitShip(this);
    });
}

// Only y jumps: from 500 it eases up to the lower bound of 400, through 450 and 425, while the
// shield runs.
void PlayerShipDefault::respawn() {
    x = targetX;
    y = RESPAWN_Y;
    vx = 0;
    vy = 0;
    targetY = boundsBottom;
    protection = SHIELD_FRAMES;
}

void PlayerShipDefault::setEngineSmoke(bool on) {
    leftFlame.bSmoke = on;
    rightFlame.bSmoke = on;
}
