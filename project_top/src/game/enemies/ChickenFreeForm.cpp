/*
 * Keeps a chicken wandering by letting onArrive queue a move to a new random point, while each
 * frame flaps, advances the navigator and rolls for an egg before the Enemy step.
 */
#include "ChickenFreeForm.h"

#include <cstdlib>

#include "ChickenParts.h"
#include "GameController.h"

ChickenFreeForm::ChickenFreeForm(double x, double y, int chickenKind, double delay) : kind(chickenKind) {
    chicken::initFlap(flap);
    chicken::setStartValues(*this, chicken::kindScore(kind));
    constantSpeed = true;
    speed = currentSystem() / 2 + 5;
    setPosition(x, y);
    // Only the wait is queued here; the first move comes from onArrive.
    addWait(delay);
}

ChickenFreeForm::~ChickenFreeForm() = default;

void ChickenFreeForm::process() {
    pSurface = chicken::frameFor(kind, flap.step());
    update();
    chicken::rollEgg(*this);
    Enemy::process();
}

void ChickenFreeForm::onKilled(int player) {
    chicken::dieInSmoke(x, y);
    Enemy::onKilled(player);
}

void ChickenFreeForm::damage(int amount, int player) {
    y -= 10;
    Enemy::damage(amount, player);
}

void ChickenFreeForm::onArrive() {
    const int targetY = std::rand() % 300 + 10;
    // Targets lie within x 10 to 629 and y 10 to 309.
    const int targetX = std::rand() % 620 + 10;
    addMove(targetX, targetY, AUTO_HANDLE, AUTO_HANDLE, AUTO_HANDLE, AUTO_HANDLE, 0);
}
