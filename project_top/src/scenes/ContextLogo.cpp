/*
 * Plays a timed story by splitting the screen's time into phases and firing one-off events inside
 * them. The title phases draw straight to the view; buildSystem then adds the sky, bodies and
 * first lines as children. After that chase and race move the camera, hero and flame by hand,
 * chase creating the hero that race takes over. Sprites use world positions, while explosions and
 * smoke get theirs with the camera offset subtracted.
 */
#include "ContextLogo.h"

#include <cstdlib>

#include "Background.h"
#include "CameraOffset.h"
#include "ChickenIntro.h"
#include "ContextManager.h"
#include "Explosion.h"
#include "FontQuad.h"
#include "Jov.h"
#include "JovAudio.h"
#include "Language.h"
#include "MathConstants.h"
#include "MyGlobal.h"
#include "QroSound.h"
#include "RadialFader.h"
#include "Renderable.h"
#include "ResourceManager.h"
#include "Skin.h"
#include "Smoke.h"
#include "SoundStream.h"
#include "Sprite.h"
#include "SpriteFont.h"
#include "SpriteText.h"
#include "Surface.h"
#include "SurfaceChain.h"

namespace {

constexpr double LINE_X = 320.0;
constexpr double LINE_Y = 400.0;
constexpr double LINE_SHOWN = 2.6;
constexpr int RIGHT_ALIGNED = FontQuad::ALIGN_RIGHT;
constexpr double BODY_Y = 239.0;
constexpr double FLIGHT_Y = 260.0;
constexpr int SHOT_FRAME = 24;
constexpr double HERO_SPEED = 5.0;
constexpr double RACE_SPEED = 10.0;
constexpr double SHOT_SPEED = 10.0;

// Counted from SYSTEM_AT, 11.7, so these lines start at 14.3, 16.9, 32.5 and 35.1.
constexpr double SPACE_DELAYS[] = {2.6, 5.2, 20.8, 23.4};
// Counted from REJOIN_AT, 41.6: the last line starts at 54.6 and is over at 57.2, just when the
// hero appears.
constexpr double REJOIN_DELAYS[] = {0.0, 2.6, 5.2, 7.8, 13.0};
constexpr double MESS_DELAYS[] = {0.0, 2.6, 7.8, 13.0};

// One wave of the swarm: count chickens at speed, starting left of the view
// from x and spread over rows from top to top + height.
struct SwarmWave {
    int count;
    int x;
    int height;
    int top;
    double speed;
};
// The counts add up to SWARM_SIZE, 190. Faster waves start further back: with the camera at rest
// at -446, the nearest chicken of each wave needs 194, 257 and 289 frames to reach the left edge.
constexpr SwarmWave SWARM[] = {{120, -640, 460, 10, 1.0}, {60, -960, 440, 20, 2.0}, {10, -1600, 420, 30, 4.0}};

void playMusic(SoundStream* music) {
    if (theJov->audio != nullptr) theJov->audio->playMusic(music);
}

}  // namespace

ContextLogo::ContextLogo() : flame(myGlobal()->bmp_engine), copyright(theJov->language->getText(Language::COPYRIGHT)) {
    bDeleteWhenFinished = true;
    bCloseOnKey = true;
    // Between the title and the solar system nothing is drawn: without a
    // clear the last title frame would stay on the view.
    clearColor = JColor(0, 0, 0, 255);
    // The view then spans 640 to 1280, to the right of the Sun at 320, so the pan has the whole
    // row of bodies ahead of it.
    savedCameraX = 640.0;
    savedCameraY = 0.0;
}

ContextLogo::~ContextLogo() = default;

void ContextLogo::restoreCameraOffset() {
    QroContext::restoreCameraOffset();
    RadialFader* fader = pGlobal->contextManager->pRadialFader;
    // Set after the base call, so these values stand whatever it did to the fader.
    fader->level = 1.0f;
    fader->target = 0.0f;
}

// An event is noticed only if its mark lies inside the phase that tests for it. Moving TURN_AT
// below SWARM_AT, for example, would lose the swarm.
void ContextLogo::process() {
    if (time < TITLE_AT) {
        myGlobal()->bmp_logo->draw(0, 0);
    } else if (time < BLANK_AT) {
        drawTitle();
    } else if (time < PAN_AT) {
        if (isAtTime(SYSTEM_AT)) buildSystem();
    } else if (time < TURN_AT) {
        chase();
    } else {
        race();
    }
}

void ContextLogo::drawTitle() {
    myGlobal()->bmp_logo->draw(0, 0);
    if (title.pSkin == nullptr) {
        title.pSkin = static_cast<Skin*>(theJov->resourceManager->find("logo:0", true));
        title.bSkipVisibility = true;
        title.position = V3(0.0f, 120.0f, 0.0f);
        title.updateVisuals();
    }
    title.render();
    myGlobal()->spriteFontSmall->drawText(638, 470, copyright, RIGHT_ALIGNED);
}

void ContextLogo::buildSystem() {
    add(new Background(true, myGlobal()->bmp_sky));
    for (int i = 0; i < SolarSystemBodies::COUNT; ++i) {
        add(new Sprite(bodies.x(i), BODY_Y, myGlobal()->bmp_planets->getSurf(i)));
    }
    addLines(Language::INTRO1, SPACE_DELAYS, 4);
}

void ContextLogo::addLines(int first, const double* delays, int count) {
    // The text ids must run on from first without gaps, and delays must hold at least count
    // entries.
    for (int i = 0; i < count; ++i) {
        add(new SpriteText(LINE_X, LINE_Y, first + i, myGlobal()->spriteFontLarge, delays[i], LINE_SHOWN));
    }
}

void ContextLogo::addSwarm() {
    for (const SwarmWave& wave : SWARM) {
        for (int i = 0; i < wave.count; ++i) {
            // Separate statements fix the order of the two random draws, x before y. The first
            // wave gets x from -640 down to -1279 and y from 10 to 469.
            const int x = wave.x - std::rand() % 640;
            const int y = std::rand() % wave.height + wave.top;
            add(new ChickenIntro(x, y, wave.speed));
        }
    }
}

void ContextLogo::chase() {
    // Earth's x is -126, so the pan runs from 640 to -446, which takes 1086 frames.
    CameraOffset& camera = CameraOffset::get();
    // One pixel a frame until Earth is in the middle of the view.
    if (camera.x > bodies.x(SolarSystemBodies::EARTH) - 320) camera.x -= 1.0;

    if (isAtTime(REJOIN_AT)) addLines(Language::INTRO5, REJOIN_DELAYS, 5);
    if (isAtTime(HERO_AT)) {
        // The hero starts 320 pixels beyond the right edge and the chicken 20. At 5 pixels a frame
        // against 3, the hero gains 2 a frame.
        pHero = std::make_unique<Sprite>(camera.x + 960, FLIGHT_Y, myGlobal()->bmp_fighterSideView->getSurf(0));
        pChicken = new ChickenIntro(camera.x + 660, FLIGHT_Y, -3.0);
        add(pChicken);
    }
    if (isAtTime(SHOT_AT) && pHero) {
        pShot = new Sprite(pHero->x, pHero->y + 1, myGlobal()->bmp_crystal->getSurf(SHOT_FRAME));
        add(pShot);
        myGlobal()->wav_weaponLaser->playRandomPitch();
    }
    if (isAtTime(SWARM_AT)) addSwarm();
    if (!pHero) return;

    if (pShot != nullptr) {
        pShot->x -= SHOT_SPEED;
        // The shot flies left, so a smaller x means it has reached the chicken. pChicken is set
        // together with pHero, and a shot needs a hero, so it is not null here.
        if (pShot->x < pChicken->x) {
            add(new Explosion(pChicken->x - camera.x, pChicken->y - camera.y, 50, 3.0, 0.0, TWO_PI,
                              myGlobal()->bmp_sparc));
            myGlobal()->wav_chickenHit->playRandomPitch();
            pChicken->bHit = true;
            pChicken->speed = -6.0;
            // Taken off the child list before it is deleted, so the list keeps no dead pointer;
            // clearing pShot ends this branch for later frames.
            remove(pShot);
            delete pShot;
            pShot = nullptr;
        }
    }
    pHero->x -= HERO_SPEED;
    flame.targetFrame = 3;
    flame.x = pHero->x + 16;
    flame.y = pHero->y + 5;
    flame.process();
    pHero->process();
}

void ContextLogo::race() {
    const CameraOffset& camera = CameraOffset::get();
    if (isAtTime(TURN_AT)) {
        if (theJov->audio != nullptr) theJov->audio->stopMusic();
        myGlobal()->wav_recordscratch->playRandomPitch();
        if (pHero) {
            pHero->pSurface = myGlobal()->bmp_fighterSideView->getSurf(1);
            // Moved to 540 pixels left of the view, so at 10 a frame the hero needs 54 frames to
            // reach the edge.
            pHero->x = camera.x - 540;
        }
    }
    if (isAtTime(ENGINE_AT)) myGlobal()->wav_engineStart->playRandomPitch();
    if (isAtTime(MUSIC_AT)) playMusic(static_cast<SoundStream*>(theJov->resourceManager->find("musicMenu", true)));
    if (isAtTime(MESS_AT)) addLines(Language::INTRO10, MESS_DELAYS, 4);
    if (isAtTime(END_AT)) bFinished = true;
    if (!pHero) return;

    pHero->x += RACE_SPEED;
    flame.targetFrame = 5;
    // The hero now flies right, so the flame sits 16 pixels to the left; in chase it sat to the
    // right.
    flame.x = pHero->x - 16;
    flame.y = pHero->y + 5;
    flame.process();
    pHero->process();
    add(new Smoke(flame.x - camera.x, flame.y - camera.y, 12, 1.5, 0.0, TWO_PI, myGlobal()->bmp_smoke));
}
