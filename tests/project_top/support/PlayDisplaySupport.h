/*
 * Turns plain colours into pictures the engine can load: each is written to disk as a TGA with an
 * .ini of its regions, loaded as a Texture, wrapped in a Surface or SurfaceChain and stored in a
 * field of the application root. The wrappers join gameResourceRoot, while the textures and the
 * silent sound stay with the Pictures object. The fixtures therefore set the root's fonts first,
 * call fill() once, and at the end delete the root before they let the Pictures go.
 */
#pragma once
// Window tests of a game in progress: the application root of the game with
// every picture a game draws made as a small loose picture of one colour
// per frame, sounds over a silent sound and the shell's fonts (or none).
//
// Header only, like GraphicsEngine.h.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GraphicsEngine.h"
#include "MyGlobal.h"
#include "PlaySounds.h"
#include "QroSound.h"
#include "Sound.h"
#include "SpriteFont.h"
#include "Surface.h"
#include "SurfaceChain.h"
#include "TestSupport.h"
#include "Texture.h"

namespace playdisplay {

// Red sits in the lowest byte: rgba(255, 128, 0) gives 0xFF0080FF. Components are not masked, so a
// value above 255 would spill into the next channel.
constexpr uint32_t rgba(uint32_t r, uint32_t g, uint32_t b, uint32_t a = 255) { return r | g << 8 | b << 16 | a << 24; }
// As read back with the alpha dropped: 0x00BBGGRR.
constexpr uint32_t seen(uint32_t r, uint32_t g, uint32_t b) { return r | g << 8 | b << 16; }

// The named colours differ from one another, so a pixel read back tells which picture was drawn
// there.
constexpr uint32_t FIGHTER_1 = rgba(255, 0, 0);
constexpr uint32_t FIGHTER_2 = rgba(0, 0, 255);
constexpr uint32_t HEART = rgba(0, 255, 0);
constexpr uint32_t BOMB = rgba(255, 255, 0);
constexpr uint32_t PANEL = rgba(128, 128, 128);

// The catalogue's pictures, owned for as long as the test needs them.
class Pictures {
public:
    explicit Pictures(MyGlobal* app) : app(app) {}

    // Fills every catalogue field a game draws or plays.
    void fill() {
        // Must come first, because chain() and single() add what they make to this root.
        app->gameResourceRoot = new JovBase();
        // All three sizes are built over fontMedium, which has to be set before fill() runs.
        for (SpriteFont** font : {&app->spriteFontSmall, &app->spriteFontMedium, &app->spriteFontLarge}) {
            *font = new SpriteFont(app->fontMedium);
            app->gameResourceRoot->add(*font);
        }
        const uint32_t clear = rgba(0, 0, 0, 0);
        app->bmp_sky = single("sky", 16, 16, rgba(0, 0, 0));
        app->bmp_sky->setHotspot(0);
        // Only frame 0 is the panel grey; the other five are magenta, so a wrongly chosen frame
        // shows up.
        app->bmp_HUD = chain("hud", 6, 16, [](int i) { return i == 0 ? PANEL : rgba(200, 0, 200); });
        app->bmp_heart = single("heart", 10, 10, HEART);
        app->bmp_iconbomb = single("bomb", 10, 10, BOMB);
        app->bmp_engine = chain("engine", 8, 8, [](int) { return rgba(255, 128, 0); });
        app->bmp_fighter[0] = chain("fighter0", 9, 32, [](int) { return FIGHTER_1; });
        app->bmp_fighter[1] = chain("fighter1", 9, 32, [](int) { return FIGHTER_2; });
        for (SurfaceChain* fighter : app->bmp_fighter) fighter->setCollisionScale(0.5);
        // Fully transparent: the 48-pixel shield is larger than the 32-pixel fighter and could
        // otherwise hide its colour.
        app->bmp_shield = chain("shield", 11, 48, [&](int) { return clear; });
        app->bmp_smoke = chain("smoke", 20, 8, [](int) { return rgba(60, 60, 60); });
        app->bmp_sparc = chain("sparc", 128, 4, [](int) { return rgba(255, 255, 255); });
        app->bmp_crystal = chain("crystal", 32, 8, [](int) { return rgba(0, 255, 255); });
        app->bmp_crystalDouble = chain("crystalDouble", 32, 8, [](int) { return rgba(0, 255, 255); });
        app->bmp_zigzagSmall = single("zigzagSmall", 8, 8, rgba(0, 255, 255));
        app->bmp_zigzag = single("zigzag", 8, 8, rgba(0, 255, 255));
        app->bmp_zigzagBig = single("zigzagBig", 8, 8, rgba(0, 255, 255));
        app->bmp_missile = chain("missile", 32, 8, [](int) { return rgba(255, 255, 255); });
        app->bmp_laser = chain("laser", 3, 8, [](int) { return rgba(0, 255, 255); });
        app->bmp_laser->setHotspot(8);
        silence = std::make_unique<Sound>(JString("silence.ogg"), false, 1);
        // gameSounds() gives the addresses of the root's fields, so the assignment fills the root
        // itself; every entry shares the one silent Sound.
        for (QroSound** sound : playtest::gameSounds(app)) {
            *sound = new QroSound(silence.get());
            app->gameResourceRoot->add(*sound);
        }
    }

    // count square frames of `size` side by side, frame i in colour(i).
    SurfaceChain* chain(const std::string& name, int count, int size, const std::function<uint32_t(int)>& colour) {
        const std::string file = name + ".tga";
        // Integer division picks the frame: with size 16, column 35 falls in frame 2, whose region
        // below starts at left=32.
        writeTGA(file, count * size, size, [&](int x, int) { return colour(x / size); });
        std::string regions;
        for (int i = 0; i < count; ++i) {
            regions += "[Skin " + std::to_string(i) + "]\nleft=" + std::to_string(i * size) +
                       "\ntop=0\nwidth=" + std::to_string(size) + "\nheight=" + std::to_string(size) + "\n";
        }
        testsupport::writeWholeFile(file + ".ini", regions);
        // The name is also the file name, so each picture needs its own; a repeated one would
        // overwrite the earlier files.
        textures.push_back(std::make_unique<Texture>(JString(file.c_str()), 0));
        auto* made = new SurfaceChain(textures.back().get());
        app->gameResourceRoot->add(made);
        return made;
    }
private:
    Surface* single(const std::string& name, int width, int height, uint32_t colour) {
        const std::string file = name + ".tga";
        writeTGA(file, width, height, [&](int, int) { return colour; });
        testsupport::writeWholeFile(file + ".ini", "[Skin 0]\nleft=0\ntop=0\nwidth=" + std::to_string(width) +
                                                       "\nheight=" + std::to_string(height) + "\n");
        textures.push_back(std::make_unique<Texture>(JString(file.c_str()), 0));
        auto* made = new Surface(textures.back().get(), 0);
        app->gameResourceRoot->add(made);
        return made;
    }

    MyGlobal* app;
    // Held by pointer, so the raw addresses given to surfaces and chains stay valid when the
    // vector grows.
    std::vector<std::unique_ptr<Texture>> textures;
    std::unique_ptr<Sound> silence;
};

}  // namespace playdisplay
