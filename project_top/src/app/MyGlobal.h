#pragma once
// The game's application root: the current game's view of the playfield
// (the camera offset every world-space sprite and positional sound
// subtracts), the direction-to-frame mapping, and the game's resource
// catalogue, one field for each picture and sound the game draws or plays.
// Game code reaches it through pGlobal.
#include <memory>
#include <vector>

#include "Global.h"

class CameraOffset;
class JovBase;
class QroSound;
class SpriteFont;
class Surface;
class SurfaceChain;

class MyGlobal : public Global {
public:
    // Installs the camera offset for the game's drawing.
    MyGlobal();
    // The catalogue goes first, then the rest of the application root.
    ~MyGlobal() override;

    // Builds the catalogue from the registered resources; a key that is not
    // registered is fatal. Afterwards no catalogue field is null. Then the
    // main menu goes on the stack, under the start-up screens.
    void initGame() override;

    // The index of the nearest of n evenly spaced directions, frame 0 facing
    // up and the frames running clockwise on the screen.
    int angleToFrame(double angle, int n);
    // The chain's frame for that direction.
    Surface* surfaceForAngle(double angle, SurfaceChain* chain);

    // Every catalogue field's value, in field order (the sprite fonts first).
    std::vector<const JovBase*> catalogueEntries() const;

    // Owns every object of the catalogue; null until initGame.
    JovBase* gameResourceRoot = nullptr;
    double cameraOffsetX = 0.0;
    double cameraOffsetY = 0.0;

    // The catalogue: null until initGame, owned by gameResourceRoot. Each field
    // is named as its key, except those the original list left without one.
    SpriteFont* spriteFontLarge = nullptr;
    SpriteFont* spriteFontMedium = nullptr;
    SpriteFont* spriteFontSmall = nullptr;
    QroSound* wav_bonewah = nullptr;
    QroSound* wav_carhorn = nullptr;
    QroSound* wav_chickenDie = nullptr;
    QroSound* wav_chickenHit = nullptr;
    QroSound* wav_chickenHit16k = nullptr;
    QroSound* wav_chickenPluck = nullptr;
    QroSound* wav_chickenPluck16k = nullptr;
    QroSound* wav_chomp = nullptr;
    QroSound* wav_chompBig = nullptr;
    QroSound* wav_click = nullptr;
    QroSound* wav_coinBounce = nullptr;
    QroSound* wav_crack = nullptr;
    QroSound* copSound = nullptr;
    QroSound* wav_eggDrop = nullptr;
    QroSound* wav_eggSplat = nullptr;
    QroSound* wav_engineStart = nullptr;
    QroSound* wav_engineStop = nullptr;
    QroSound* wav_explosion = nullptr;
    QroSound* wav_explosionMedium = nullptr;
    QroSound* wav_extraLife = nullptr;
    QroSound* wav_fanfare = nullptr;
    QroSound* wav_fanfareBig = nullptr;
    QroSound* wav_gameOver = nullptr;
    QroSound* wav_jetsonsEngine = nullptr;
    QroSound* wav_laserLow = nullptr;
    QroSound* wav_missile = nullptr;
    QroSound* wav_recordscratch = nullptr;
    QroSound* wav_shortBleep = nullptr;
    QroSound* wav_skid = nullptr;
    QroSound* wav_smallBoom = nullptr;
    QroSound* wav_suspense = nullptr;
    QroSound* wav_switchweapon = nullptr;
    QroSound* wav_weaponDefault = nullptr;
    QroSound* wav_weaponLaser = nullptr;
    QroSound* wav_weaponNeutron = nullptr;
    Surface* copImage = nullptr;
    Surface* bmp_cutscene_gaspump = nullptr;
    Surface* wrongWayImage = nullptr;
    Surface* bmp_cutscene_signattention = nullptr;
    Surface* beltImage = nullptr;
    Surface* speedLimitImage = nullptr;
    Surface* accidentImage = nullptr;
    Surface* bmp_egg96 = nullptr;
    Surface* bmp_ending = nullptr;
    Surface* bmp_endingEarthPan = nullptr;
    Surface* bmp_endingOverlay = nullptr;
    Surface* bmp_heart = nullptr;
    Surface* bmp_iconbomb = nullptr;
    Surface* bmp_logo = nullptr;
    Surface* bmp_roastchicken = nullptr;
    Surface* bmp_sky = nullptr;
    Surface* bmp_zigzag = nullptr;
    Surface* bmp_zigzagBig = nullptr;
    Surface* bmp_zigzagSmall = nullptr;
    SurfaceChain* bmp_asteroidBig = nullptr;
    SurfaceChain* asteroidKind1Big = nullptr;
    SurfaceChain* bmp_asteroidSmall = nullptr;
    SurfaceChain* asteroidKind1Small = nullptr;
    SurfaceChain* bmp_atom = nullptr;
    SurfaceChain* bmp_burgerJoint = nullptr;
    SurfaceChain* bmp_chicken[8] = {};
    SurfaceChain* bmp_chicken360 = nullptr;
    SurfaceChain* bmp_chickenBoss = nullptr;
    SurfaceChain* bmp_chickenIntro160 = nullptr;
    SurfaceChain* bmp_chickenIntro40 = nullptr;
    SurfaceChain* bmp_chickenIntro40Left = nullptr;
    SurfaceChain* bmp_chickenIntro80 = nullptr;
    SurfaceChain* bmp_chickenLeg = nullptr;
    SurfaceChain* bmp_chickenSarge = nullptr;
    SurfaceChain* bmp_coin = nullptr;
    SurfaceChain* bmp_crystal = nullptr;
    SurfaceChain* bmp_crystalDouble = nullptr;
    SurfaceChain* copFrames = nullptr;
    SurfaceChain* bmp_cutscene_pig = nullptr;
    SurfaceChain* bmp_cutscene_trafficlight = nullptr;
    SurfaceChain* bmp_egg = nullptr;
    SurfaceChain* bmp_engine = nullptr;
    SurfaceChain* bmp_feather = nullptr;
    SurfaceChain* bmp_fighter[2] = {};
    SurfaceChain* bmp_fighter360 = nullptr;
    SurfaceChain* bmp_fighterSideView = nullptr;
    SurfaceChain* bmp_flyingsaucer = nullptr;
    SurfaceChain* bmp_giftbox[3] = {};
    SurfaceChain* bmp_halftone = nullptr;
    SurfaceChain* bmp_HUD = nullptr;
    SurfaceChain* bmp_laser = nullptr;
    SurfaceChain* bmp_missile = nullptr;
    SurfaceChain* bmp_motherEgg = nullptr;
    SurfaceChain* bmp_planets = nullptr;
    SurfaceChain* bmp_shield = nullptr;
    SurfaceChain* bmp_smoke = nullptr;
    SurfaceChain* bmp_smokeBubble = nullptr;
    SurfaceChain* bmp_sparc = nullptr;
    SurfaceChain* bmp_umbrella = nullptr;
    SurfaceChain* bmp_zigzagPurple = nullptr;

private:
    template <class T>
    T* adopt(T* object);
    Surface* single(const char* key);
    SurfaceChain* chain(const char* key);
    QroSound* sound(const char* key);

    std::unique_ptr<CameraOffset> cameraOffset;
};
