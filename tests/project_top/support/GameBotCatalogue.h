#pragma once
// Every picture of the game's catalogue made of untextured regions with the
// frame counts and cell sizes of the generated data set (contacts come from
// the sizes), and every sound over one silent sound: a whole game runs on
// it without a window. The catalogue's own walk fills the fields and adjusts
// the pictures as start-up does. For the bot's tests and the heavy-wave
// benchmark.
#include <cstring>
#include <memory>
#include <vector>

#include "ErrorManager.h"
#include "GameCatalogue.h"
#include "MyGlobal.h"
#include "QroSound.h"
#include "Quad.h"
#include "Sound.h"
#include "Surface.h"
#include "SurfaceChain.h"

namespace gamebot {

// The regions of one picture of the data set, by its key.
struct PictureSize {
    const char* key;
    int frames;
    int width;
    int height;
};

inline const PictureSize PICTURE_SIZES[] = {
    {"bmp_cutscene_cop", 1, 60, 84},
    {"bmp_cutscene_gaspump", 1, 60, 90},
    {"bmp_cutscene_wrongway", 1, 60, 84},
    {"bmp_cutscene_signattention", 1, 60, 84},
    {"bmp_cutscene_belt", 1, 60, 84},
    {"bmp_cutscene_speedlimit", 1, 60, 84},
    {"bmp_cutscene_accident", 1, 60, 84},
    {"bmp_egg96", 1, 72, 96},
    {"bmp_ending", 1, 640, 480},
    {"bmp_endingEarthPan", 1, 640, 200},
    {"bmp_endingOverlay", 1, 300, 64},
    {"bmp_heart", 1, 11, 10},
    {"bmp_iconbomb", 1, 9, 16},
    {"bmp_logo", 1, 640, 480},
    {"bmp_roastchicken", 1, 46, 38},
    {"bmp_sky", 1, 640, 480},
    {"bmp_zigzag", 1, 14, 30},
    {"bmp_zigzagBig", 1, 20, 42},
    {"bmp_zigzagSmall", 1, 10, 22},
    {"bmp_asteroidBig", 16, 60, 60},
    {"bmp_asteroidBigIce", 16, 60, 60},
    {"bmp_asteroidSmall", 16, 30, 30},
    {"bmp_asteroidSmallIce", 16, 30, 30},
    {"bmp_atom", 8, 30, 30},
    {"bmp_burgerJoint", 2, 638, 238},
    {"bmp_chicken_0", 8, 48, 46},
    {"bmp_chicken_1", 8, 48, 46},
    {"bmp_chicken_2", 8, 48, 46},
    {"bmp_chicken_3", 8, 48, 46},
    {"bmp_chicken_4", 8, 48, 46},
    {"bmp_chicken_5", 8, 48, 46},
    {"bmp_chicken_6", 8, 48, 46},
    {"bmp_chicken_7", 8, 48, 46},
    {"bmp_chicken360", 256, 32, 32},
    {"bmp_chickenBoss", 8, 150, 140},
    {"bmp_chickenIntro160", 8, 156, 117},
    {"bmp_chickenIntro40", 8, 40, 30},
    {"bmp_chickenIntro40Left", 8, 40, 30},
    {"bmp_chickenIntro80", 8, 80, 60},
    {"bmp_chickenLeg", 16, 26, 26},
    {"bmp_chickenSarge", 8, 62, 60},
    {"bmp_coin", 8, 20, 20},
    {"bmp_crystal", 32, 20, 20},
    {"bmp_crystalDouble", 32, 24, 24},
    {"bmp_policeCar", 2, 36, 45},
    {"bmp_cutscene_pig", 8, 74, 74},
    {"bmp_cutscene_trafficlight", 3, 44, 110},
    {"bmp_egg", 7, 28, 22},
    {"bmp_engine", 8, 12, 56},
    {"bmp_feather", 8, 18, 18},
    {"bmp_fighter_0", 9, 44, 44},
    {"bmp_fighter_1", 9, 44, 44},
    {"bmp_fighter360", 32, 54, 54},
    {"bmp_fighterSideView", 2, 64, 24},
    {"bmp_flyingsaucer", 8, 72, 40},
    {"bmp_giftbox_0", 8, 30, 30},
    {"bmp_giftbox_1", 8, 30, 30},
    {"bmp_giftbox_2", 8, 30, 30},
    {"bmp_halftone", 16, 32, 32},
    {"bmp_HUD", 6, 250, 44},
    {"bmp_laser", 3, 7, 256},
    {"bmp_missile", 32, 28, 28},
    {"bmp_motherEgg", 7, 150, 190},
    {"bmp_planets", 11, 18, 18},
    {"bmp_shield", 11, 60, 60},
    {"bmp_smoke", 20, 32, 32},
    {"bmp_smokeBubble", 10, 40, 40},
    {"bmp_sparc", 128, 14, 14},
    {"bmp_umbrella", 8, 56, 78},
    {"bmp_zigzagPurple", 32, 20, 20},
};

// Fills every catalogue field of the application root; the objects belong
// to its resource root, the regions and the silent sound to this object.
class RegionCatalogue : public CatalogueMaker {
public:
    void fill(MyGlobal* app) {
        silence = std::make_unique<Sound>(JString("silence"), false, 1);
        GameCatalogue::build(*app, *this);
    }

    std::unique_ptr<Surface> single(const char* key) override {
        return std::make_unique<Surface>(regions(key).front());
    }
    std::unique_ptr<SurfaceChain> chain(const char* key) override {
        return std::make_unique<SurfaceChain>(regions(key));
    }
    std::unique_ptr<QroSound> sound(const char*) override { return std::make_unique<QroSound>(silence.get()); }

private:
    // A picture the bot has no size for is as fatal as a missing resource.
    std::vector<Skin*> regions(const char* key) {
        for (const PictureSize& picture : PICTURE_SIZES) {
            if (std::strcmp(picture.key, key) != 0) continue;
            std::vector<Skin*> made;
            for (int i = 0; i < picture.frames; ++i) {
                quads.push_back(std::make_unique<Quad>());
                quads.back()->setSize(float(picture.width), float(picture.height));
                made.push_back(quads.back().get());
            }
            return made;
        }
        JOV_FATAL(format("The bot has no size for the picture '%s'.", key));
    }

    std::vector<std::unique_ptr<Quad>> quads;
    std::unique_ptr<Sound> silence;
};

}  // namespace gamebot
