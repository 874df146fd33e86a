/*
 * Runs one game from the first warp to the score entry as a chain of states. Entering a state does
 * its work and sets the next state with a delay, except in play, where process moves on once the
 * enemies list is empty. Ten waves make a system: each system opens with a warp and closes with
 * the system-clear message, and the last one leads to the game's end. The controller owns the
 * players, HUDs, messages and object lists, and ticks and processes them in one fixed order. Other
 * objects reach it through current, which start sets and the destructor clears.
 */
#include "GameController.h"

#include <cmath>
#include <cstdlib>

#include "Asteroid.h"
#include "Background.h"
#include "BonusPowerUp.h"
#include "ContextEnding.h"
#include "ContextFinalScreen.h"
#include "ContextHighScores.h"
#include "ContextInGameMenu.h"
#include "ContextManager.h"
#include "ContextSolarSystem.h"
#include "Cutscene.h"
#include "FlyingSaucer.h"
#include "Formations.h"
#include "Jov.h"
#include "JovAudio.h"
#include "JovInput.h"
#include "JovListOwner.h"
#include "Language.h"
#include "MathConstants.h"
#include "Messenger.h"
#include "MyGlobal.h"
#include "Navigator.h"
#include "PlayerData.h"
#include "PlayerHUD.h"
#include "PlayerHUDBonus.h"
#include "PlayerShipDefault.h"
#include "QroSound.h"
#include "ResourceManager.h"
#include "ScoreEntryStage.h"
#include "SoundStream.h"
#include "SpriteFont.h"
#include "WarpCutscene.h"
#include "Weapon.h"

namespace {

// True only in the frame where the key goes down, so holding it does not repeat the action.
bool wentDown(const JovInput& input, int code) { return input.keys[code] && !input.keysPrev[code]; }

// Near the sun, loose rocks cross the playfield over the ships as scenery:
// they go to an effects list, which no shot or ship tests against.
void rainAsteroid(GameController& game) {
    // Also keeps the divisor below above zero. The rocks thicken with the system: in system 8 one
    // frame in 50 on average brings one, in system 10 one in 25.
    if (game.system <= 7) return;
    if (std::rand() % (100 / (game.system - 6)) != 0) return;
    // Drawn into variables first because the order in which a call's arguments are evaluated is
    // not fixed, and the random sequence would vary with it.
    const int r1 = std::rand();
    const int r2 = std::rand();
    const int r3 = std::rand();
    constexpr double DOWN_RIGHT = PI / 4;
    // The start lies up to 639 left of the playfield and 161 to 640 above it, so the rock drifts
    // in from outside along the diagonal.
    game.highEffects->add(new Asteroid(-(r1 % 640), (r2 % 480) - 640, 1, r3 % 2 == 0 ? 4 : 8, DOWN_RIGHT, 4.0, 10.0));
}

JString text(Language::StringsEnum id) { return JString(theJov->language->getText(id)); }

// The awards the controller gives itself: points and the HUD icon.
constexpr int MYSTERY_WAVE = 60;
constexpr int MYSTERY_POINTS = 200000;
constexpr int MYSTERY_ICON = 4;
constexpr int CHARITY_ICON = 4;
constexpr int EFFICIENCY_POINTS = 15000;
constexpr int EFFICIENCY_ICON = 1;
constexpr int DESTROYER_POINTS = 10000;
constexpr int DESTROYER_ICON = 5;

// Systems and stages both count from 0, so stage 9 is the tenth wave of its system.
constexpr int LAST_SYSTEM = 10;
constexpr int LAST_STAGE = 9;
constexpr double WARP_SPEED = -32.0;
}  // namespace

// Makes everything the frame order visits, since forEachInFrameOrder does not test for null. The
// game becomes the current one only in start, so nothing made here can rely on current() returning
// it.
GameController::GameController() {
    bDeleteWhenFinished = true;
    // Escape is handled in process, where it opens the in-game menu instead of closing the game.
    bCloseOnEscape = false;
    bFadeIn = true;
    for (int i = 0; i < 2; ++i) {
        players[i] = std::make_unique<PlayerData>(i);
        huds[i] = std::make_unique<PlayerHUD>(i);
    }
    background = std::make_unique<Background>(false, myGlobal()->bmp_sky);
    upperLine = std::make_unique<Messenger>(myGlobal()->spriteFontMedium, 125);
    middleLine = std::make_unique<Messenger>(myGlobal()->spriteFontLarge, 150);
    lowerLine = std::make_unique<Messenger>(myGlobal()->spriteFontMedium, 190);
    for (std::unique_ptr<JovListOwner>* list :
         {&enemies, &enemyShots, &playerShots, &smoke, &lowEffects, &highEffects, &bonuses}) {
        *list = std::make_unique<JovListOwner>();
    }
    background->targetSpeedY = WARP_SPEED;
    fillWaveTable(waves);
}

GameController::~GameController() {
    // The game's objects go in the order they were made, while this is still
    // the current game and before the menu music: a saucer in the enemies
    // stops its engine as it goes.
    for (int i = 0; i < 2; ++i) {
        players[i].reset();
        huds[i].reset();
    }
    background.reset();
    for (std::unique_ptr<Messenger>* line : {&upperLine, &middleLine, &lowerLine}) line->reset();
    for (std::unique_ptr<JovListOwner>* list :
         {&enemies, &enemyShots, &playerShots, &smoke, &lowEffects, &highEffects, &bonuses}) {
        list->reset();
    }
    // The root may be gone or may hold another game by now, so only this game's own entry is
    // cleared.
    if (myGlobal() != nullptr && myGlobal()->currentGame == this) myGlobal()->currentGame = nullptr;
    // The sway is a member of this object; the shared pointer must not outlive it.
    if (Navigator::pFormationSway == &formationSway) Navigator::pFormationSway = nullptr;
    if (theJov->audio != nullptr) {
        theJov->audio->playMusic(static_cast<SoundStream*>(theJov->resourceManager->find("musicMenu", true)));
    }
}

// Null before the application root exists, after it is gone and while no game is in progress.
GameController* GameController::current() { return pGlobal == nullptr ? nullptr : myGlobal()->currentGame; }

// The game is made current and the sway installed before the first state is set, because the code
// that states run looks both up.
void GameController::start() {
    myGlobal()->currentGame = this;
    Navigator::pFormationSway = &formationSway;
    myGlobal()->contextManager->pushContext(this);
    bFinished = true;
    setState(STATE_NEXT_WAVE, 0.0);
}

// Empties the enemies itself, as resetLists leaves that list alone.
void GameController::finish() {
    bFinished = true;
    enemies->deleteChildren();
}

// Dispatches on the state just entered. Most cases end by setting the next state, whose delay
// gives messages and effects time to play.
void GameController::onStateChange() {
    switch (state) {
        case STATE_NEXT_WAVE: enterNextWave(); break;
        case STATE_TITLES: enterTitles(); break;
        case STATE_IN_PLAY:
            // The wave ends through process once the enemies list is empty.
            buildFormation(*this);
            break;
        case STATE_WAVE_END:
            giveEndOfWaveAwards();
            // The awards come first, because the next wave's titles set the kill and shot counts
            // they read back to 0.
            setState(stage == LAST_STAGE ? STATE_SYSTEM_CLEAR : STATE_NEXT_WAVE, 0.0);
            break;
        case STATE_WARP: enterWarp(); break;
        case STATE_APPROACH: enterApproach(); break;
        case STATE_SYSTEM_CLEAR: enterSystemClear(); break;
        case STATE_GAME_OVER: enterGameOver(); break;
        case STATE_GAME_END: enterGameEnd(); break;
        default: break;
    }
}

void GameController::enterNextWave() {
    // Stage and system come from the old number because waves count from 1: going from 10 to 11
    // gives stage 0 of system 1, while going from 9 to 10 gives stage 9 of system 0.
    const int old = wave;
    wave = old + 1;
    stage = old % 10;
    system = old / 10;
    // Every solar system, the first included, opens with the warp.
    if (stage == 0) {
        setState(STATE_WARP, 0.0);
    } else {
        setState(STATE_TITLES, 1.0);
    }
}

// Slows the background from warp speed to the wave's own scroll speed and turns off the engine
// smoke that enterSystemClear turned on.
void GameController::enterTitles() {
    const WaveRecord& record = waves[wave];
    background->targetSpeedY = double(record.scrollSpeed);
    for (const std::unique_ptr<PlayerData>& player : players) {
        if (player->isActive()) player->ship->setEngineSmoke(false);
    }
    upperLine->show(record.upperText, 2.0, record.upperBlink);
    middleLine->show(record.middleText, 2.0, record.middleBlink);
    lowerLine->show(record.lowerText, 2.0, record.lowerBlink);
    // Must come before play starts: it clears the counters that the wave's kills, shots and
    // pickups are judged by.
    giveStartOfWaveAwards();
    setState(STATE_IN_PLAY, 1.0);
}

void GameController::enterWarp() {
    // The scene first and the map over it: the map plays first, then the
    // scene, then the game again.
    ContextManager* stack = myGlobal()->contextManager;
    // Some systems may have no scene; the map then leads straight back to the game.
    if (Cutscene* scene = makeWarpCutscene(system)) stack->pushContext(scene);
    stack->pushContext(new ContextSolarSystem());
    resetLists();
    // Counted in the game's own time, so after the map has closed.
    setState(STATE_APPROACH, 3.0);
}

void GameController::enterApproach() {
    upperLine->show(text(Language::NEWSYSTEM), 2.0, 0);
    // Relies on the planet names having consecutive ids in system order: system 0 reads
    // PLANETNAME1, system 3 the id three further on.
    middleLine->show(text(Language::StringsEnum(Language::PLANETNAME1 + system)), 2.0, 0);
    // Undoes the hiding in enterSystemClear, so the HUDs are back before the first titles.
    for (const std::unique_ptr<PlayerHUD>& hud : huds) hud->bHidden = false;
    myGlobal()->wav_engineStop->playRandomPitch();
    setState(STATE_TITLES, 3.0);
}

void GameController::enterSystemClear() {
    myGlobal()->wav_engineStart->playRandomPitch();
    const bool last = system == LAST_SYSTEM;
    if (last) {
        middleLine->show(text(Language::SYSTEMEND10), 4.0, 1);
        lowerLine->show(text(Language::SYSTEMEND10B), 3.0, 1);
        myGlobal()->wav_fanfareBig->playRandomPitch();
    } else {
        middleLine->show(text(Language::SYSTEMENDDEFAULT), 2.5, 0);
        lowerLine->show(text(Language::SYSTEMENDDEFAULTB), 2.5, 2);
    }
    // Back to warp speed, with engine smoke and without HUDs, until the next system's titles
    // restore the normal look.
    background->targetSpeedY = WARP_SPEED;
    for (const std::unique_ptr<PlayerHUD>& hud : huds) hud->bHidden = true;
    for (const std::unique_ptr<PlayerData>& player : players) {
        if (player->isActive()) player->ship->setEngineSmoke(true);
    }
    // The wave table ends with the last system: no warp follows it.
    bWon = last;
    // Outside the last system the next wave has stage 0, so enterNextWave turns it into a warp.
    setState(last ? STATE_GAME_END : STATE_NEXT_WAVE, 3.0);
}

void GameController::enterGameOver() {
    // Tells enterGameEnd to leave out the ending and the final picture.
    bWon = false;
    middleLine->show(text(Language::GAMEOVER), 4.0, 1);
    myGlobal()->wav_gameOver->playRandomPitch();
    setState(STATE_GAME_END, 5.0);
}

void GameController::enterGameEnd() {
    // The stack shows its top first, so the screens below are pushed in reverse: a winner sees the
    // ending, the final picture, the score entry and then the high scores.
    finish();
    ContextManager* stack = myGlobal()->contextManager;
    stack->pushContext(new ContextHighScores());
    // Cleared before the stage is built, because building it may set a new place; the other way
    // round the new highlight would be lost.
    myGlobal()->profiles.highlightPlace = -1;
    // Building the stage enters the scores and sets the highlight; as a
    // cutscene it starts the cutscene music itself when the player wants it.
    stack->pushContext(makeScoreEntryStage(*this));
    // A win tells the end of the story before the scores: the ending text,
    // then the final picture, whose victory music plays on into the entry.
    if (bWon) {
        stack->pushContext(new ContextFinalScreen());
        stack->pushContext(new ContextEnding());
    }
}

// Pays the one award due at a wave's start, clears the per-wave records and, when the difficulty
// is 0, drops power-ups for weak weapons.
void GameController::giveStartOfWaveAwards() {
    if (wave == MYSTERY_WAVE && !bMissileInGame) {
        for (int p = 0; p < 2; ++p) {
            if (players[p]->isActive()) PlayerHUDBonus::award(p, Language::BONUSMYSTERY, MYSTERY_POINTS, MYSTERY_ICON);
        }
    }

    // These records cover a single wave. bMissileInGame is not among them, since the mystery award
    // looks at the whole game so far.
    bFirstKill = true;
    bMissileInWave = false;
    earlyBirdTime = time;
    maxShipDistance = 0.0;
    for (bool& exhausted : bDropExhausted) exhausted = false;
    for (const std::unique_ptr<PlayerData>& player : players) {
        player->kills = 0;
        player->shots = 0;
        player->lastBonusTime = 0.0;
    }

    // The game's difficulty is the one player 1's record was built with.
    if (players[0]->difficulty != 0) return;
    // Whole division: systems 0 to 2 give 0 and so no charity, systems 3 to 5 give 1, and systems
    // 9 and 10 give 3.
    const int threshold = system / 3;
    for (int p = 0; p < 2; ++p) {
        PlayerData* player = players[p].get();
        if (!player->isActive() || player->currentWeapon->power >= threshold) continue;
        PlayerHUDBonus::award(p, Language::BONUSCHARITY, 0, CHARITY_ICON);
        // One power-up for each missing level: power 1 against a threshold of 3 drops two. They
        // start 10 to 109 above the screen at random places, so they arrive spread out.
        for (int i = player->currentWeapon->power; i < threshold; ++i) {
            const int x = 20 + std::rand() % 600;
            const int y = -10 - std::rand() % 100;
            bonuses->add(new BonusPowerUp(x, y, true));
        }
    }
}

void GameController::giveEndOfWaveAwards() {
    // One missile in the wave forfeits the efficiency and the destroyer award for both players.
    if (bMissileInWave) return;
    for (int p = 0; p < 2; ++p) {
        const PlayerData* player = players[p].get();
        // At least one kill per shot. The test for a kill is needed because a player who did
        // nothing would pass with 0 >= 0.
        if (player->isActive() && player->kills > 0 && player->kills >= player->shots) {
            PlayerHUDBonus::award(p, Language::BONUSEFFICIENCY, EFFICIENCY_POINTS, EFFICIENCY_ICON);
        }
    }
    if (!players[0]->isActive() || !players[1]->isActive()) return;
    const int k1 = players[0]->kills;
    const int k2 = players[1]->kills;
    // A tie pays nobody, and so does a partner without kills: 12 against 0 earns nothing, 12
    // against 1 does.
    if (k1 > k2 && k2 > 0) PlayerHUDBonus::award(0, Language::BONUSDESTROYER, DESTROYER_POINTS, DESTROYER_ICON);
    if (k2 > k1 && k1 > 0) PlayerHUDBonus::award(1, Language::BONUSDESTROYER, DESTROYER_POINTS, DESTROYER_ICON);
}

int GameController::countActivePlayers() const { return int(players[0]->isActive()) + int(players[1]->isActive()); }

int GameController::countJoinedPlayers() const { return int(players[0]->hasJoined()) + int(players[1]->hasJoined()); }

// Gives 0 or 1, or -1 when nobody is active, which callers must check before using it as an index.
// A random number is drawn only when there is a choice.
int GameController::randomActivePlayer() const {
    const bool first = players[0]->isActive();
    const bool second = players[1]->isActive();
    if (first && second) return std::rand() % 2;
    if (first) return 0;
    if (second) return 1;
    return -1;
}

// Clears the playfield for a warp: active players go back to waiting, and loose objects and
// messages vanish. The enemies are left out, since a wave ends only after their list is empty.
void GameController::resetLists() {
    for (const std::unique_ptr<PlayerData>& player : players) {
        if (player->isActive()) player->setState(PlayerData::STATE_WAITING, 0.0);
    }
    for (JovListOwner* list :
         {enemyShots.get(), playerShots.get(), bonuses.get(), smoke.get(), lowEffects.get(), highEffects.get()}) {
        list->deleteChildren();
    }
    upperLine->clear();
    middleLine->clear();
    lowerLine->clear();
    // Starts the missile record afresh for the coming system; the wave's own flag is cleared with
    // the titles.
    bMissileInSystem = false;
}

template <class F>
void GameController::forEachInFrameOrder(F&& visit) {
    // Sprites draw themselves while processed, so this is also the order of drawing: the
    // background lies at the bottom, ships cover enemies, and messages and HUDs come last, on top.
    JovBase* order[] = {background.get(), smoke.get(),      enemyShots.get(), playerShots.get(), bonuses.get(),
                        enemies.get(),    lowEffects.get(), players[0].get(), players[1].get(),  highEffects.get(),
                        upperLine.get(),  middleLine.get(), lowerLine.get(),  huds[0].get(),     huds[1].get()};
    for (JovBase* object : order) visit(object);
}

// Silences the saucers' engines, which would otherwise sound on while the game is not the active
// screen.
void GameController::onDeactivate(bool leaving) {
    QroContext::onDeactivate(leaving);
    FlyingSaucer::silenceAll(enemies.get());
}

// Passes the time on in the same order that process uses, after the context's own tick.
void GameController::tickContents(double t, double dt) {
    QroContext::tickContents(t, dt);
    forEachInFrameOrder([&](JovBase* object) { object->tick(t, dt); });
}

void GameController::process() {
    // The limits keep the formation between x 40 and 600, using the extremes gathered since the
    // last step: 100 and 500 allow a sway from -60 to 100.
    formationSway.min = 40 - formationMinX;
    formationSway.max = 600 - formationMaxX;
    formationSway.step();
    // Reset to the far sides, so that any position met in this frame replaces them. If none is,
    // the next limits are a wide -600 to 600.
    formationMinX = 640;
    formationMaxX = 0;

    if (players[0]->isActive() && players[1]->isActive()) {
        // Keeps the widest gap of the wave for the teamplay award in Bonus::collect. Both players
        // must be active, as the ships are read directly.
        const double d =
            std::hypot(players[0]->ship->x - players[1]->ship->x, players[0]->ship->y - players[1]->ship->y);
        if (d > maxShipDistance) maxShipDistance = d;
    }

    // The cast is unchecked, so whatever joins the frame order must derive from QroBase.
    forEachInFrameOrder([](JovBase* object) { static_cast<QroBase*>(object)->process(); });
    rainAsteroid(*this);

    if (state == STATE_IN_PLAY && enemies->head == nullptr) setState(STATE_WAVE_END, 1.0);

    // In the frame in which the game has handed over to its end or to a warp,
    // the screens it pushed are on top already; a pause screen over them
    // would lead back to them, not to the game.
    const JovInput& input = *theJov->input;
    ContextManager* stack = myGlobal()->contextManager;
    if ((wentDown(input, KEY_PAUSE) || wentDown(input, KEY_ESCAPE)) && stack->getTop() == this) {
        stack->pushContext(new ContextInGameMenu());
    }

    // Drawn after everything else in the frame, so the debug text lies over the playfield.
    if (theJov->debugLevel > 0) {
        myGlobal()->spriteFontSmall->drawText(240, 20, format("wave=%d stage=%d system=%d", wave, stage, system), 0);
    }
}
