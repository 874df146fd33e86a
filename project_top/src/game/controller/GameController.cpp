#include "GameController.h"

#include <cmath>
#include <cstdlib>

#include "Asteroid.h"
#include "Background.h"
#include "ContextInGameMenu.h"
#include "ContextManager.h"
#include "FlyingSaucer.h"
#include "Jov.h"
#include "JovAudio.h"
#include "JovInput.h"
#include "JovListOwner.h"
#include "Messenger.h"
#include "MyGlobal.h"
#include "PlayerData.h"
#include "PlayerHUD.h"
#include "PlayerShipDefault.h"
#include "RadialFader.h"
#include "ResourceManager.h"
#include "SoundStream.h"
#include "SpriteFont.h"

namespace {

bool wentDown(const JovInput& input, int code) { return input.keys[code] && !input.keysPrev[code]; }

// Near the sun, loose rocks cross the playfield over the ships as scenery:
// they go to an effects list, which no shot or ship tests against.
void rainAsteroid(GameController& game) {
    if (game.system <= 7) return;
    if (std::rand() % (100 / (game.system - 6)) != 0) return;
    const int r1 = std::rand();
    const int r2 = std::rand();
    const int r3 = std::rand();
    constexpr double DOWN_RIGHT = 3.14159265358979323846 / 4;
    game.highEffects->add(new Asteroid(-(r1 % 640), (r2 % 480) - 640, 1, r3 % 2 == 0 ? 4 : 8, DOWN_RIGHT, 4.0, 10.0));
}

}  // namespace

GameController::GameController() {
    bDeleteWhenFinished = true;
    bCloseOnEscape = false;
    bFadeIn = true;
    for (int i = 0; i < 2; ++i) {
        players[i] = new PlayerData(i);
        huds[i] = new PlayerHUD(i);
    }
    background = new Background(false, myGlobal()->bmp_sky);
    upperLine = new Messenger(myGlobal()->spriteFontMedium, 125);
    middleLine = new Messenger(myGlobal()->spriteFontLarge, 150);
    lowerLine = new Messenger(myGlobal()->spriteFontMedium, 190);
    enemies = new JovListOwner();
    enemyShots = new JovListOwner();
    playerShots = new JovListOwner();
    smoke = new JovListOwner();
    lowEffects = new JovListOwner();
    highEffects = new JovListOwner();
    bonuses = new JovListOwner();
    background->targetSpeedY = -32.0;
    fillWaveTable(waves);
}

GameController::~GameController() {
    for (int i = 0; i < 2; ++i) {
        delete players[i];
        players[i] = nullptr;
        delete huds[i];
        huds[i] = nullptr;
    }
    delete background;
    background = nullptr;
    delete upperLine;
    upperLine = nullptr;
    delete middleLine;
    middleLine = nullptr;
    delete lowerLine;
    lowerLine = nullptr;
    for (JovListOwner** list : {&enemies, &enemyShots, &playerShots, &smoke, &lowEffects, &highEffects, &bonuses}) {
        delete *list;
        *list = nullptr;
    }
    if (myGlobal() != nullptr && myGlobal()->currentGame == this) myGlobal()->currentGame = nullptr;
    if (theJov->audio != nullptr) {
        theJov->audio->playMusic(static_cast<SoundStream*>(theJov->resourceManager->find("musicMenu", true)));
    }
}

GameController* GameController::current() { return pGlobal == nullptr ? nullptr : myGlobal()->currentGame; }

void GameController::start() {
    myGlobal()->currentGame = this;
    myGlobal()->contextManager->pushContext(this);
    bFinished = true;
    setState(STATE_NEXT_WAVE, 0.0);
}

int GameController::countActivePlayers() const {
    return int(players[0]->isActive()) + int(players[1]->isActive());
}

int GameController::countJoinedPlayers() const {
    return int(players[0]->hasJoined()) + int(players[1]->hasJoined());
}

int GameController::randomActivePlayer() const {
    const bool first = players[0]->isActive();
    const bool second = players[1]->isActive();
    if (first && second) return std::rand() % 2;
    if (first) return 0;
    if (second) return 1;
    return -1;
}

void GameController::resetLists() {
    for (PlayerData* player : players) {
        if (player->isActive()) player->setState(PlayerData::STATE_WAITING, 0.0);
    }
    for (JovListOwner* list : {enemyShots, playerShots, bonuses, smoke, lowEffects, highEffects}) list->deleteChildren();
    upperLine->clear();
    middleLine->clear();
    lowerLine->clear();
    bMissileInSystem = false;
}

template <class F>
void GameController::forEachInFrameOrder(F&& visit) {
    JovBase* order[] = {background, smoke,      enemyShots, playerShots, bonuses,   enemies,  lowEffects, players[0],
                        players[1], highEffects, upperLine, middleLine,  lowerLine, huds[0], huds[1]};
    for (JovBase* object : order) visit(object);
}

void GameController::onDeactivate(bool leaving) {
    QroContext::onDeactivate(leaving);
    FlyingSaucer::silenceAll(enemies);
}

void GameController::tickContents(double t, double dt) {
    QroContext::tickContents(t, dt);
    forEachInFrameOrder([&](JovBase* object) { object->tick(t, dt); });
}

void GameController::process() {
    formationSway.min = 40 - formationMinX;
    formationSway.max = 600 - formationMaxX;
    formationSway.step();
    formationMinX = 640;
    formationMaxX = 0;

    if (players[0]->isActive() && players[1]->isActive()) {
        const double d = std::hypot(players[0]->ship->x - players[1]->ship->x, players[0]->ship->y - players[1]->ship->y);
        if (d > maxShipDistance) maxShipDistance = d;
    }

    forEachInFrameOrder([](JovBase* object) { static_cast<QroBase*>(object)->process(); });
    rainAsteroid(*this);

    if (state == STATE_IN_PLAY && enemies->head == nullptr) setState(STATE_WAVE_END, 1.0);

    const JovInput& input = *theJov->input;
    if (wentDown(input, KEY_PAUSE) || wentDown(input, KEY_ESCAPE)) {
        myGlobal()->contextManager->pushContext(new ContextInGameMenu());
    }

    if (theJov->debugLevel > 0) {
        myGlobal()->spriteFontSmall->drawText(240, 20, format("wave=%d stage=%d system=%d", wave, stage, system), 0);
    }
}

void GameController::restoreCameraOffset() {
    QroContext::restoreCameraOffset();
    RadialFader* fader = myGlobal()->contextManager != nullptr ? myGlobal()->contextManager->pRadialFader : nullptr;
    if (fader == nullptr) return;
    if (bFadeIn) {
        fader->level = 1.0f;
        fader->target = 1.0f;
    }
    fader->target = 0.0f;
}
