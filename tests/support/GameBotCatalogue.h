/*
 * Fills the picture, font and sound fields of a MyGlobal with stand-alone objects, so that code
 * reading those fields finds a valid pointer without loading any image. The fill works from tables
 * of member pointers: each row names a field and its size, and small helpers make the regions,
 * wrap them in a Surface or SurfaceChain and register the result with the resource root. Tuning of
 * the finished pictures comes last, because it dereferences the fields just set. Ownership is
 * split: the root receives the surfaces, chains, fonts and sound wrappers, while the catalogue
 * object keeps the regions and the one shared sound, so it has to outlive their use.
 */
#pragma once
// Every picture of the game's catalogue made of untextured regions with the
// frame counts and cell sizes of the generated data set (contacts come from
// the sizes), and every sound over one silent sound: a whole game runs on
// it without a window. For the bot's tests and the heavy-wave benchmark.
#include <memory>
#include <vector>

#include "JovBase.h"
#include "MyGlobal.h"
#include "Quad.h"
#include "QroSound.h"
#include "Sound.h"
#include "SpriteFont.h"
#include "Surface.h"
#include "SurfaceChain.h"

namespace gamebot {

// One picture of the catalogue: its field, frames and cell size.
struct ChainPicture {
    // A pointer to member cannot name one element of an array, so rows made for the array fields
    // leave this null; chain() never reads it.
    SurfaceChain* MyGlobal::*field;
    // Each frame gets a region of its own, so this is also the number of quads the row adds.
    int frames;
    int width;
    int height;
};
// The same kind of row for a still picture, which needs no frame count.
struct SinglePicture {
    Surface* MyGlobal::*field;
    int width;
    int height;
};

// Fills every catalogue field of the application root; the objects belong
// to its resource root, the regions to this object.
class RegionCatalogue {
public:
    // The application's fontMedium must already be set, since the sprite fonts are built from it.
    void fill(MyGlobal* app) {
        app->gameResourceRoot = new JovBase();
        // All three sizes are built from the same medium font, so text set in the small or large
        // one is not a test of its real size.
        for (SpriteFont** font : {&app->spriteFontSmall, &app->spriteFontMedium, &app->spriteFontLarge}) {
            *font = new SpriteFont(app->fontMedium);
            app->gameResourceRoot->add(*font);
        }
        // Member pointers are tied to no particular application object, so one static table serves
        // every call.
        static const SinglePicture singles[] = {
            {&MyGlobal::copImage, 60, 84},          {&MyGlobal::bmp_cutscene_gaspump, 60, 90},
            {&MyGlobal::wrongWayImage, 60, 84},     {&MyGlobal::bmp_cutscene_signattention, 60, 84},
            {&MyGlobal::beltImage, 60, 84},         {&MyGlobal::speedLimitImage, 60, 84},
            {&MyGlobal::accidentImage, 60, 84},     {&MyGlobal::bmp_egg96, 72, 96},
            {&MyGlobal::bmp_ending, 640, 480},      {&MyGlobal::bmp_endingEarthPan, 640, 200},
            {&MyGlobal::bmp_endingOverlay, 300, 64}, {&MyGlobal::bmp_heart, 11, 10},
            {&MyGlobal::bmp_iconbomb, 9, 16},       {&MyGlobal::bmp_logo, 640, 480},
            {&MyGlobal::bmp_roastchicken, 46, 38},  {&MyGlobal::bmp_sky, 640, 480},
            {&MyGlobal::bmp_zigzag, 14, 30},        {&MyGlobal::bmp_zigzagBig, 20, 42},
            {&MyGlobal::bmp_zigzagSmall, 10, 22},
        };
        // The member access binds tighter than the pointer-to-member operator, so
        // app->*picture.field means the field of app that the row names.
        for (const SinglePicture& picture : singles) {
            auto* made = new Surface(region(picture.width, picture.height));
            app->gameResourceRoot->add(made);
            app->*picture.field = made;
        }
        // The numbers run frames, width, height: the bmp_egg row, 7, 28, 22, makes seven regions
        // of 28 by 22.
        static const ChainPicture chains[] = {
            {&MyGlobal::bmp_asteroidBig, 16, 60, 60},     {&MyGlobal::asteroidKind1Big, 16, 60, 60},
            {&MyGlobal::bmp_asteroidSmall, 16, 30, 30},   {&MyGlobal::asteroidKind1Small, 16, 30, 30},
            {&MyGlobal::bmp_atom, 8, 30, 30},             {&MyGlobal::bmp_burgerJoint, 2, 638, 238},
            {&MyGlobal::bmp_chicken360, 256, 32, 32},     {&MyGlobal::bmp_chickenBoss, 8, 150, 140},
            {&MyGlobal::bmp_chickenIntro160, 8, 156, 117}, {&MyGlobal::bmp_chickenIntro40, 8, 40, 30},
            {&MyGlobal::bmp_chickenIntro40Left, 8, 40, 30}, {&MyGlobal::bmp_chickenIntro80, 8, 80, 60},
            {&MyGlobal::bmp_chickenLeg, 16, 26, 26},      {&MyGlobal::bmp_chickenSarge, 8, 62, 60},
            {&MyGlobal::bmp_coin, 8, 20, 20},             {&MyGlobal::bmp_crystal, 32, 20, 20},
            {&MyGlobal::bmp_crystalDouble, 32, 24, 24},   {&MyGlobal::copFrames, 2, 36, 45},
            {&MyGlobal::bmp_cutscene_pig, 8, 74, 74},     {&MyGlobal::bmp_cutscene_trafficlight, 3, 44, 110},
            {&MyGlobal::bmp_egg, 7, 28, 22},              {&MyGlobal::bmp_engine, 8, 12, 56},
            {&MyGlobal::bmp_feather, 8, 18, 18},          {&MyGlobal::bmp_fighter360, 32, 54, 54},
            {&MyGlobal::bmp_fighterSideView, 2, 64, 24},  {&MyGlobal::bmp_flyingsaucer, 8, 72, 40},
            {&MyGlobal::bmp_halftone, 16, 32, 32},        {&MyGlobal::bmp_HUD, 6, 250, 44},
            {&MyGlobal::bmp_laser, 3, 7, 256},            {&MyGlobal::bmp_missile, 32, 28, 28},
            {&MyGlobal::bmp_motherEgg, 7, 150, 190},      {&MyGlobal::bmp_planets, 11, 18, 18},
            {&MyGlobal::bmp_shield, 11, 60, 60},          {&MyGlobal::bmp_smoke, 20, 32, 32},
            {&MyGlobal::bmp_smokeBubble, 10, 40, 40},     {&MyGlobal::bmp_sparc, 128, 14, 14},
            {&MyGlobal::bmp_umbrella, 8, 56, 78},         {&MyGlobal::bmp_zigzagPurple, 32, 20, 20},
        };
        for (const ChainPicture& picture : chains) app->*picture.field = chain(app, picture);
        // The loop variables here and in the next two lines are references to the array's
        // pointers, so the assignment lands in the application object; a plain copy would leave
        // the arrays unfilled.
        for (SurfaceChain*& kind : app->bmp_chicken) kind = chain(app, {nullptr, 8, 48, 46});
        for (SurfaceChain*& fighter : app->bmp_fighter) fighter = chain(app, {nullptr, 9, 44, 44});
        for (SurfaceChain*& box : app->bmp_giftbox) box = chain(app, {nullptr, 8, 30, 30});
        // Has to follow the table and all three array loops, since it reads chains from both.
        prepare(app);

        // Made before the loop because each wrapper takes its raw pointer; ownership stays with
        // this object.
        silence = std::make_unique<Sound>(JString("silence"), false, 1);
        for (QroSound* MyGlobal::*field : sounds()) {
            auto* made = new QroSound(silence.get());
            app->gameResourceRoot->add(made);
            app->*field = made;
        }
    }

private:
    // The returned pointer stays valid as more regions are added: growing the vector moves the
    // unique_ptrs, not the quads they point to.
    Skin* region(int width, int height) {
        quads.push_back(std::make_unique<Quad>());
        quads.back()->setSize(float(width), float(height));
        return quads.back().get();
    }
    // Makes and registers the chain but leaves storing it to the caller, which lets table rows and
    // array elements share this code.
    SurfaceChain* chain(MyGlobal* app, const ChainPicture& picture) {
        std::vector<Skin*> frames;
        for (int i = 0; i < picture.frames; ++i) frames.push_back(region(picture.width, picture.height));
        auto* made = new SurfaceChain(frames);
        app->gameResourceRoot->add(made);
        return made;
    }
    // The hot spots, collision scales and frame links the program gives
    // its pictures as it builds the catalogue: the game's lifetimes and
    // contacts depend on them.
    static void prepare(MyGlobal* app) {
        app->bmp_egg96->collisionScale = 0.75;
        app->bmp_ending->setHotspot(0);
        app->bmp_endingEarthPan->setHotspot(3);
        app->bmp_endingOverlay->setHotspot(8);
        app->bmp_logo->setHotspot(0);
        app->bmp_sky->setHotspot(0);
        for (Surface* zigzag : {app->bmp_zigzag, app->bmp_zigzagBig, app->bmp_zigzagSmall}) zigzag->collisionScale = 0.25;
        // These chains loop, unlike the egg and the two smoke chains below, which are linked with
        // LINK_END.
        for (SurfaceChain* looping : {app->bmp_asteroidBig, app->asteroidKind1Big, app->bmp_asteroidSmall,
                                      app->asteroidKind1Small, app->bmp_atom, app->bmp_burgerJoint, app->bmp_coin,
                                      app->bmp_cutscene_pig, app->bmp_flyingsaucer, app->bmp_giftbox[0],
                                      app->bmp_giftbox[1], app->bmp_giftbox[2]}) {
            looping->linkFrames(SurfaceChain::LINK_LOOP, 0, -1);
        }
        for (auto& frame : app->bmp_burgerJoint->frames) frame->duration = 25;
        for (SurfaceChain* scaled : {app->bmp_chicken360, app->bmp_chickenBoss, app->bmp_chickenSarge,
                                     app->bmp_flyingsaucer, app->bmp_motherEgg}) {
            scaled->setCollisionScale(0.75);
        }
        for (SurfaceChain* kind : app->bmp_chicken) kind->setCollisionScale(0.75);
        for (SurfaceChain* fighter : app->bmp_fighter) fighter->setCollisionScale(0.5);
        app->bmp_crystal->setCollisionScale(0.25);
        app->bmp_crystalDouble->setCollisionScale(0.5);
        app->bmp_zigzagPurple->setCollisionScale(0.5);
        app->bmp_egg->linkFrames(SurfaceChain::LINK_END, 1, -1);
        // Frames count from zero, so with the seven frames made above this is frame 6, the last;
        // it alone gets the duration of 50.
        app->bmp_egg->getSurf(app->bmp_egg->frameCount - 1)->duration = 50;
        app->bmp_halftone->setHotspot(0);
        app->bmp_laser->setHotspot(8);
        app->bmp_smoke->linkFrames(SurfaceChain::LINK_END, 0, -1);
        app->bmp_smokeBubble->linkFrames(SurfaceChain::LINK_END, 0, -1);
    }
    // Only the fields listed here are set by fill(); a new sound field of MyGlobal must be added,
    // or it keeps whatever value it had.
    static std::vector<QroSound* MyGlobal::*> sounds() {
        return {&MyGlobal::wav_bonewah,        &MyGlobal::wav_carhorn,       &MyGlobal::wav_chickenDie,
                &MyGlobal::wav_chickenHit,     &MyGlobal::wav_chickenHit16k, &MyGlobal::wav_chickenPluck,
                &MyGlobal::wav_chickenPluck16k, &MyGlobal::wav_chomp,        &MyGlobal::wav_chompBig,
                &MyGlobal::wav_click,          &MyGlobal::wav_coinBounce,    &MyGlobal::wav_crack,
                &MyGlobal::copSound,           &MyGlobal::wav_eggDrop,       &MyGlobal::wav_eggSplat,
                &MyGlobal::wav_engineStart,    &MyGlobal::wav_engineStop,    &MyGlobal::wav_explosion,
                &MyGlobal::wav_explosionMedium, &MyGlobal::wav_extraLife,    &MyGlobal::wav_fanfare,
                &MyGlobal::wav_fanfareBig,     &MyGlobal::wav_gameOver,      &MyGlobal::wav_jetsonsEngine,
                &MyGlobal::wav_laserLow,       &MyGlobal::wav_missile,       &MyGlobal::wav_recordscratch,
                &MyGlobal::wav_shortBleep,     &MyGlobal::wav_skid,          &MyGlobal::wav_smallBoom,
                &MyGlobal::wav_suspense,       &MyGlobal::wav_switchweapon,  &MyGlobal::wav_weaponDefault,
                &MyGlobal::wav_weaponLaser,    &MyGlobal::wav_weaponNeutron};
    }

    // Surfaces and chains hold plain pointers into these quads.
    std::vector<std::unique_ptr<Quad>> quads;
    // One sound behind all the wrappers, so none of them can be told apart by its source.
    std::unique_ptr<Sound> silence;
};

}  // namespace gamebot
