#include "MyGlobal.h"

#include "AngleToFrame.h"
#include "CameraOffset.h"
#include "ContextLogo.h"
#include "ContextManager.h"
#include "ErrorManager.h"
#include "Jov.h"
#include "JovBase.h"
#include "MyContextMain.h"
#include "QroSound.h"
#include "ResourceManager.h"
#include "Sound.h"
#include "SpriteFont.h"
#include "Surface.h"
#include "SurfaceChain.h"
#include "Texture.h"

MyGlobal::MyGlobal() : cameraOffset(std::make_unique<CameraOffset>(cameraOffsetX, cameraOffsetY)) {
    CameraOffset::install(cameraOffset.get());
}

MyGlobal::~MyGlobal() {
    // A game still on the stack at the end (a window close or a signal in
    // play) reaches the game's pictures, sounds and this object from its
    // destructor: its screens go while all of that is still whole.
    delete contextManager;
    contextManager = nullptr;
    delete gameResourceRoot;
    gameResourceRoot = nullptr;
    CameraOffset::install(nullptr);
}

template <class T>
T* MyGlobal::adopt(T* object) {
    gameResourceRoot->addTail(object);
    return object;
}

Surface* MyGlobal::single(const char* key) {
    return adopt(new Surface(static_cast<Texture*>(theJov->resourceManager->find(key, true)), 0));
}

SurfaceChain* MyGlobal::chain(const char* key) {
    return adopt(new SurfaceChain(static_cast<Texture*>(theJov->resourceManager->find(key, true))));
}

QroSound* MyGlobal::sound(const char* key) {
    return adopt(new QroSound(static_cast<Sound*>(theJov->resourceManager->find(key, true))));
}

void MyGlobal::initGame() {
    gameResourceRoot = new JovBase();

    spriteFontLarge = adopt(new SpriteFont(fontLarge));
    spriteFontMedium = adopt(new SpriteFont(fontMedium));
    spriteFontSmall = adopt(new SpriteFont(fontSmall));

    copImage = single("bmp_cutscene_cop");
    bmp_cutscene_gaspump = single("bmp_cutscene_gaspump");
    wrongWayImage = single("bmp_cutscene_wrongway");
    bmp_cutscene_signattention = single("bmp_cutscene_signattention");
    beltImage = single("bmp_cutscene_belt");
    speedLimitImage = single("bmp_cutscene_speedlimit");
    accidentImage = single("bmp_cutscene_accident");
    bmp_egg96 = single("bmp_egg96");
    bmp_egg96->collisionScale = 0.75;
    bmp_ending = single("bmp_ending");
    bmp_ending->setHotspot(0);
    bmp_endingEarthPan = single("bmp_endingEarthPan");
    bmp_endingEarthPan->setHotspot(3);
    bmp_endingOverlay = single("bmp_endingOverlay");
    bmp_endingOverlay->setHotspot(8);
    bmp_heart = single("bmp_heart");
    bmp_iconbomb = single("bmp_iconbomb");
    bmp_logo = single("bmp_logo");
    bmp_logo->setHotspot(0);
    bmp_roastchicken = single("bmp_roastchicken");
    bmp_sky = single("bmp_sky");
    bmp_sky->setHotspot(0);
    bmp_zigzag = single("bmp_zigzag");
    bmp_zigzag->collisionScale = 0.25;
    bmp_zigzagBig = single("bmp_zigzagBig");
    bmp_zigzagBig->collisionScale = 0.25;
    bmp_zigzagSmall = single("bmp_zigzagSmall");
    bmp_zigzagSmall->collisionScale = 0.25;

    bmp_asteroidBig = chain("bmp_asteroidBig");
    bmp_asteroidBig->linkFrames(SurfaceChain::LINK_LOOP, 0, -1);
    asteroidKind1Big = chain("bmp_asteroidBigIce");
    asteroidKind1Big->linkFrames(SurfaceChain::LINK_LOOP, 0, -1);
    bmp_asteroidSmall = chain("bmp_asteroidSmall");
    bmp_asteroidSmall->linkFrames(SurfaceChain::LINK_LOOP, 0, -1);
    asteroidKind1Small = chain("bmp_asteroidSmallIce");
    asteroidKind1Small->linkFrames(SurfaceChain::LINK_LOOP, 0, -1);
    bmp_atom = chain("bmp_atom");
    bmp_atom->linkFrames(SurfaceChain::LINK_LOOP, 0, -1);
    bmp_burgerJoint = chain("bmp_burgerJoint");
    bmp_burgerJoint->linkFrames(SurfaceChain::LINK_LOOP, 0, -1);
    for (auto& frame : bmp_burgerJoint->frames) frame->duration = 25;
    bmp_chicken[0] = chain("bmp_chicken_0");
    bmp_chicken[1] = chain("bmp_chicken_1");
    bmp_chicken[2] = chain("bmp_chicken_2");
    bmp_chicken[3] = chain("bmp_chicken_3");
    bmp_chicken[4] = chain("bmp_chicken_4");
    bmp_chicken[5] = chain("bmp_chicken_5");
    bmp_chicken[6] = chain("bmp_chicken_6");
    bmp_chicken[7] = chain("bmp_chicken_7");
    for (SurfaceChain* kind : bmp_chicken) kind->setCollisionScale(0.75);
    bmp_chicken360 = chain("bmp_chicken360");
    bmp_chicken360->setCollisionScale(0.75);
    bmp_chickenBoss = chain("bmp_chickenBoss");
    bmp_chickenBoss->setCollisionScale(0.75);
    bmp_chickenIntro160 = chain("bmp_chickenIntro160");
    bmp_chickenIntro40 = chain("bmp_chickenIntro40");
    bmp_chickenIntro40Left = chain("bmp_chickenIntro40Left");
    bmp_chickenIntro80 = chain("bmp_chickenIntro80");
    bmp_chickenLeg = chain("bmp_chickenLeg");
    bmp_chickenSarge = chain("bmp_chickenSarge");
    bmp_chickenSarge->setCollisionScale(0.75);
    bmp_coin = chain("bmp_coin");
    bmp_coin->linkFrames(SurfaceChain::LINK_LOOP, 0, -1);
    bmp_crystal = chain("bmp_crystal");
    bmp_crystal->setCollisionScale(0.25);
    bmp_crystalDouble = chain("bmp_crystalDouble");
    bmp_crystalDouble->setCollisionScale(0.5);
    copFrames = chain("bmp_policeCar");
    bmp_cutscene_pig = chain("bmp_cutscene_pig");
    bmp_cutscene_pig->linkFrames(SurfaceChain::LINK_LOOP, 0, -1);
    bmp_cutscene_trafficlight = chain("bmp_cutscene_trafficlight");
    bmp_egg = chain("bmp_egg");
    bmp_egg->linkFrames(SurfaceChain::LINK_END, 1, -1);
    bmp_egg->getSurf(bmp_egg->frameCount - 1)->duration = 50;
    bmp_engine = chain("bmp_engine");
    bmp_feather = chain("bmp_feather");
    bmp_fighter[0] = chain("bmp_fighter_0");
    bmp_fighter[0]->setCollisionScale(0.5);
    bmp_fighter[1] = chain("bmp_fighter_1");
    bmp_fighter[1]->setCollisionScale(0.5);
    bmp_fighter360 = chain("bmp_fighter360");
    bmp_fighterSideView = chain("bmp_fighterSideView");
    bmp_flyingsaucer = chain("bmp_flyingsaucer");
    bmp_flyingsaucer->setCollisionScale(0.75);
    bmp_flyingsaucer->linkFrames(SurfaceChain::LINK_LOOP, 0, -1);
    bmp_giftbox[0] = chain("bmp_giftbox_0");
    bmp_giftbox[0]->linkFrames(SurfaceChain::LINK_LOOP, 0, -1);
    bmp_giftbox[1] = chain("bmp_giftbox_1");
    bmp_giftbox[1]->linkFrames(SurfaceChain::LINK_LOOP, 0, -1);
    bmp_giftbox[2] = chain("bmp_giftbox_2");
    bmp_giftbox[2]->linkFrames(SurfaceChain::LINK_LOOP, 0, -1);
    bmp_halftone = chain("bmp_halftone");
    bmp_halftone->setHotspot(0);
    bmp_HUD = chain("bmp_HUD");
    bmp_laser = chain("bmp_laser");
    bmp_laser->setHotspot(8);
    bmp_missile = chain("bmp_missile");
    bmp_motherEgg = chain("bmp_motherEgg");
    bmp_motherEgg->setCollisionScale(0.75);
    bmp_planets = chain("bmp_planets");
    bmp_shield = chain("bmp_shield");
    bmp_smoke = chain("bmp_smoke");
    bmp_smoke->linkFrames(SurfaceChain::LINK_END, 0, -1);
    bmp_smokeBubble = chain("bmp_smokeBubble");
    bmp_smokeBubble->linkFrames(SurfaceChain::LINK_END, 0, -1);
    bmp_sparc = chain("bmp_sparc");
    bmp_umbrella = chain("bmp_umbrella");
    bmp_zigzagPurple = chain("bmp_zigzagPurple");
    bmp_zigzagPurple->setCollisionScale(0.5);

    wav_bonewah = sound("wav_bonewah");
    wav_carhorn = sound("wav_carhorn");
    wav_chickenDie = sound("wav_chickenDie");
    wav_chickenHit = sound("wav_chickenHit");
    wav_chickenHit16k = sound("wav_chickenHit16k");
    wav_chickenPluck = sound("wav_chickenPluck");
    wav_chickenPluck16k = sound("wav_chickenPluck16k");
    wav_chomp = sound("wav_chomp");
    wav_chompBig = sound("wav_chompBig");
    wav_click = sound("wav_click");
    wav_coinBounce = sound("wav_coinBounce");
    wav_crack = sound("wav_crack");
    copSound = sound("wav_copWhistle");
    wav_eggDrop = sound("wav_eggDrop");
    wav_eggSplat = sound("wav_eggSplat");
    wav_engineStart = sound("wav_engineStart");
    wav_engineStop = sound("wav_engineStop");
    wav_explosion = sound("wav_explosion");
    wav_explosionMedium = sound("wav_explosionMedium");
    wav_extraLife = sound("wav_extraLife");
    wav_fanfare = sound("wav_fanfare");
    wav_fanfareBig = sound("wav_fanfareBig");
    wav_gameOver = sound("wav_gameOver");
    wav_jetsonsEngine = sound("wav_jetsonsEngine");
    wav_laserLow = sound("wav_laserLow");
    wav_missile = sound("wav_missile");
    wav_recordscratch = sound("wav_recordscratch");
    wav_shortBleep = sound("wav_shortBleep");
    wav_skid = sound("wav_skid");
    wav_smallBoom = sound("wav_smallBoom");
    wav_suspense = sound("wav_suspense");
    wav_switchweapon = sound("wav_switchweapon");
    wav_weaponDefault = sound("wav_weaponDefault");
    wav_weaponLaser = sound("wav_weaponLaser");
    wav_weaponNeutron = sound("wav_weaponNeutron");

    for (const JovBase* entry : catalogueEntries()) JOV_ASSERT(entry != nullptr);

    // Both under the start-up screens pushed after them: the story starts
    // when those are gone, and the main menu when the story is.
    contextManager->pushContext(new MyContextMain());
    contextManager->pushContext(new ContextLogo());
}

std::vector<const JovBase*> MyGlobal::catalogueEntries() const {
    std::vector<const JovBase*> entries;
    auto visit = [&entries](const JovBase* entry) { entries.push_back(entry); };
    visit(spriteFontLarge);
    visit(spriteFontMedium);
    visit(spriteFontSmall);
    visit(wav_bonewah);
    visit(wav_carhorn);
    visit(wav_chickenDie);
    visit(wav_chickenHit);
    visit(wav_chickenHit16k);
    visit(wav_chickenPluck);
    visit(wav_chickenPluck16k);
    visit(wav_chomp);
    visit(wav_chompBig);
    visit(wav_click);
    visit(wav_coinBounce);
    visit(wav_crack);
    visit(copSound);
    visit(wav_eggDrop);
    visit(wav_eggSplat);
    visit(wav_engineStart);
    visit(wav_engineStop);
    visit(wav_explosion);
    visit(wav_explosionMedium);
    visit(wav_extraLife);
    visit(wav_fanfare);
    visit(wav_fanfareBig);
    visit(wav_gameOver);
    visit(wav_jetsonsEngine);
    visit(wav_laserLow);
    visit(wav_missile);
    visit(wav_recordscratch);
    visit(wav_shortBleep);
    visit(wav_skid);
    visit(wav_smallBoom);
    visit(wav_suspense);
    visit(wav_switchweapon);
    visit(wav_weaponDefault);
    visit(wav_weaponLaser);
    visit(wav_weaponNeutron);
    visit(copImage);
    visit(bmp_cutscene_gaspump);
    visit(wrongWayImage);
    visit(bmp_cutscene_signattention);
    visit(beltImage);
    visit(speedLimitImage);
    visit(accidentImage);
    visit(bmp_egg96);
    visit(bmp_ending);
    visit(bmp_endingEarthPan);
    visit(bmp_endingOverlay);
    visit(bmp_heart);
    visit(bmp_iconbomb);
    visit(bmp_logo);
    visit(bmp_roastchicken);
    visit(bmp_sky);
    visit(bmp_zigzag);
    visit(bmp_zigzagBig);
    visit(bmp_zigzagSmall);
    visit(bmp_asteroidBig);
    visit(asteroidKind1Big);
    visit(bmp_asteroidSmall);
    visit(asteroidKind1Small);
    visit(bmp_atom);
    visit(bmp_burgerJoint);
    for (const JovBase* entry : bmp_chicken) visit(entry);
    visit(bmp_chicken360);
    visit(bmp_chickenBoss);
    visit(bmp_chickenIntro160);
    visit(bmp_chickenIntro40);
    visit(bmp_chickenIntro40Left);
    visit(bmp_chickenIntro80);
    visit(bmp_chickenLeg);
    visit(bmp_chickenSarge);
    visit(bmp_coin);
    visit(bmp_crystal);
    visit(bmp_crystalDouble);
    visit(copFrames);
    visit(bmp_cutscene_pig);
    visit(bmp_cutscene_trafficlight);
    visit(bmp_egg);
    visit(bmp_engine);
    visit(bmp_feather);
    for (const JovBase* entry : bmp_fighter) visit(entry);
    visit(bmp_fighter360);
    visit(bmp_fighterSideView);
    visit(bmp_flyingsaucer);
    for (const JovBase* entry : bmp_giftbox) visit(entry);
    visit(bmp_halftone);
    visit(bmp_HUD);
    visit(bmp_laser);
    visit(bmp_missile);
    visit(bmp_motherEgg);
    visit(bmp_planets);
    visit(bmp_shield);
    visit(bmp_smoke);
    visit(bmp_smokeBubble);
    visit(bmp_sparc);
    visit(bmp_umbrella);
    visit(bmp_zigzagPurple);
    return entries;
}

int MyGlobal::angleToFrame(double angle, int n) {
    return ::angleToFrame(angle, n);
}

Surface* MyGlobal::surfaceForAngle(double angle, SurfaceChain* frames) {
    return frames->getSurf(angleToFrame(angle, frames->frameCount));
}
