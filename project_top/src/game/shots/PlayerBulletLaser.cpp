/*
 * Fires a beam that does all its work in a single process call: it finds an enemy straight above,
 * hits it, draws a column up to it and ends. Nothing travels, so position stays at the muzzle and
 * the common step of PlayerBullet is not used. The nominal damage sets both the beam's picture
 * and, reduced, its strength.
 */
#include "PlayerBulletLaser.h"

#include <cmath>
#include <cstdlib>

#include "Explosion.h"
#include "GameController.h"
#include "GameView.h"
#include "JovListOwner.h"
#include "MathConstants.h"
#include "MyGlobal.h"
#include "Quad.h"
#include "ShipContacts.h"
#include "Surface.h"
#include "SurfaceChain.h"

// The direction argument is ignored because the beam is vertical.
PlayerBulletLaser::PlayerBulletLaser(int player, double startX, double startY, double, int nominal)
    : PlayerBullet(player) {
    x = startX;
    y = startY;
    level = nominal >= 400 ? 2 : nominal >= 200 ? 1 : 0;
    if (myGlobal()->config.detailLevel >= 1) {
        GameController::current()->lowEffects->add(new Explosion(x, y, 4, 2.5, -PI / 2, PI, myGlobal()->bmp_sparc));
    }
    // Four fifths of the nominal value, cut to a whole number, then scaled: 200 becomes 160, and
    // 80 at difficulty 1.
    damage = scaledDamage(player, int(nominal * 0.8));
}

PlayerBulletLaser::~PlayerBulletLaser() = default;

ShotTarget* PlayerBulletLaser::findTarget(double beamX, double beamY) {
    ShotTarget* target = nullptr;
    for (BasicLink* node = GameController::current()->enemies->head; node != nullptr; node = node->next) {
        if (!node->isLive()) continue;
        auto* enemy = dynamic_cast<ShotTarget*>(node);
        // y grows downward, so this keeps enemies between the top edge and the muzzle.
        if (enemy == nullptr || enemy->pSurface == nullptr || enemy->y < 0.0 || enemy->y >= beamY) continue;
        double cx = 0.0, cy = 0.0, r = 0.0;
        enemy->pSurface->getBoundingCircle(enemy->x, enemy->y, cx, cy, r);
        if (std::fabs(beamX - cx) > r) continue;
        // The largest y is the enemy nearest the muzzle, which shields those behind it; on a tie
        // the earlier one in the list stays.
        if (target == nullptr || enemy->y > target->y) target = enemy;
    }
    return target;
}

void PlayerBulletLaser::process() {
    ShotTarget* target = findTarget(x, y);
    // Without a target the beam ends at a random height from -16 to -111, out of sight above the
    // top edge.
    double endY = -16 - (std::rand() % 96);
    if (target != nullptr) {
        target->hitByBullet(this);
        endY = target->y;
        if (myGlobal()->config.detailLevel >= 1) {
            GameController::current()->highEffects->add(
                new Explosion(x, target->y, 6, 2.0, 0.0, 2 * PI, myGlobal()->bmp_sparc));
        }
    }
    drawBeam(endY);
    bDeletePending = 1;
}

void PlayerBulletLaser::drawBeam(double endY) {
    // The beam is the column of the skin of its level, repeated from its foot
    // up to its end: texture coordinates follow the vertices in texels, the
    // offset centring the skin's columns on the beam. The laser picture is
    // one texture high, so the repeat has no seam.
    const Quad* skin = static_cast<const Quad*>(myGlobal()->bmp_laser->getSurf(level)->renderable.pSkin);
    const int left = skin->pixelRect.left, right = skin->pixelRect.right;
    Quad beam;
    beam.pTexture = skin->pTexture;
    beam.bWorldAligned = true;
    beam.worldOffsetX = float(-(left + right) / 2);
    beam.setSize(float(right - left), float(std::fabs(endY - y)));
    beam.setOrigin(2);
    const GameView view = GameView::get();
    Renderable at;
    at.pSkin = &beam;
    // Changes from a top-left origin with y down to a centred one with y up: in a view of 640 by
    // 480, (320, 400) becomes (0, -160).
    at.position = V3(float(x - view.width / 2), float(view.height / 2 - y), 0.0f);
    at.updateVisuals();
    at.render();
    // The skin is a local of this method, so the renderable lets go of it before both are
    // destroyed.
    at.pSkin = nullptr;
}
