// The catalogue built into the application root from regions of chosen sizes
// in place of the registered images: each field holds what was made for its
// own key, the objects are owned in the order start-up makes them, the
// pictures carry the links, durations, hotspots and collision scales the
// game relies on, and a field left null or an egg too short for its links
// ends the program.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ExpectFatal.h"
#include "FontQuad.h"
#include "GameCatalogue.h"
#include "GameTest.h"
#include "MyGlobal.h"
#include "QroSound.h"
#include "Sound.h"
#include "SpriteFont.h"
#include "Surface.h"
#include "SurfaceChain.h"

namespace {

// Four 40 x 30 frames a picture unless sized otherwise; remembers the key
// each object was made for, and the order of making.
class RegionMaker : public CatalogueMaker {
public:
    // The frame count matters to chains alone; single() uses just the width and height.
    struct Size {
        int frames, width, height;
    };

    std::unique_ptr<Surface> single(const char* key) override {
        const Size size = sizeOf(key);
        return made(key, std::make_unique<Surface>(regions.add(size.width, size.height)));
    }
    std::unique_ptr<SurfaceChain> chain(const char* key) override {
        const Size size = sizeOf(key);
        return made(key, std::make_unique<SurfaceChain>(regions.add(size.frames, size.width, size.height)));
    }
    // Each sound made points at the one silent Sound below, so the maker has to outlive what it
    // made.
    std::unique_ptr<QroSound> sound(const char* key) override {
        return made(key, std::make_unique<QroSound>(&silence));
    }

    // Looked up at the moment an object is made, so an entry has to be set before build() to have
    // an effect.
    std::map<std::string, Size> sizes;
    // Keyed by address, the only thing a catalogue field and the object made for it have in
    // common. Looking up an object the maker never made yields an empty key, which then fails the
    // comparison.
    std::map<const JovBase*, std::string> keyOf;
    std::vector<const JovBase*> order;

private:
    // A key with no entry gets the usual four frames of 40 x 30.
    Size sizeOf(const std::string& key) const {
        const auto found = sizes.find(key);
        return found != sizes.end() ? found->second : Size{4, 40, 30};
    }
    // Notes the raw address, then hands ownership on to the caller. The notes keep nothing alive:
    // they are good for as long as the catalogue holds the object.
    template <class T>
    std::unique_ptr<T> made(const char* key, std::unique_ptr<T> object) {
        keyOf[object.get()] = key;
        order.push_back(object.get());
        return object;
    }

    gametest::Regions regions;
    Sound silence{JString("silence"), false, 1};
};

// "bmp_chicken[3]" is filled from "bmp_chicken_3".
std::string keyOfArrayEntry(const std::string& name) {
    // For "bmp_chicken[3]" the bracket is at 11 and the length is 14, so the index is the 14 - 11
    // - 2 = 1 character from 12 on: "bmp_chicken" + "_" + "3". The name has to end in the closing
    // bracket.
    const size_t open = name.find('[');
    return name.substr(0, open) + "_" + name.substr(open + 1, name.size() - open - 2);
}

// The order of the values is the order of making, as the ownership test compares them by size.
enum Kind { SINGLE, CHAIN, SOUND };
// Whatever is neither a single picture nor a chain counts as a sound, so this is meant for objects
// from the maker, not for the sprite fonts.
Kind kindOf(const JovBase* object) {
    if (dynamic_cast<const Surface*>(object) != nullptr) return SINGLE;
    return dynamic_cast<const SurfaceChain*>(object) != nullptr ? CHAIN : SOUND;
}

class GameCatalogueTest : public TestEngine {
protected:
    // Engine objects: made once the engine is, gone before it, the
    // application root first.
    struct World {
        // The fonts have to be in the root before build(), which makes the sprite fonts from them.
        World() {
            app.fontLarge = &large;
            app.fontMedium = &medium;
            app.fontSmall = &small;
        }
        // Members go in reverse order of declaration: first the root, then the maker with the
        // regions and the silence its objects use, then the fonts. Moving app up would leave it
        // with pointers to things already gone.
        FontQuad large, medium, small;
        RegionMaker maker;
        MyGlobal app;
    };

    void SetUp() override {
        TestEngine::SetUp();
        world = std::make_unique<World>();
    }
    void TearDown() override {
        world.reset();
        TestEngine::TearDown();
    }

    // Held by pointer so that TearDown() can end it before the engine; a plain member would last
    // until after TearDown().
    std::unique_ptr<World> world;
};

TEST_F(GameCatalogueTest, EachFieldHoldsWhatWasMadeForItsKeyOwnedInTheOrderOfMaking) {
    MyGlobal& app = world->app;
    RegionMaker& maker = world->maker;
    GameCatalogue::build(app, maker);

    // The others, array entries as "_i" for "[i]", are named as their key.
    const std::map<std::string, std::string> namedByUse = {
        {"copImage", "bmp_cutscene_cop"},
        {"wrongWayImage", "bmp_cutscene_wrongway"},
        {"beltImage", "bmp_cutscene_belt"},
        {"speedLimitImage", "bmp_cutscene_speedlimit"},
        {"accidentImage", "bmp_cutscene_accident"},
        {"asteroidKind1Big", "bmp_asteroidBigIce"},
        {"asteroidKind1Small", "bmp_asteroidSmallIce"},
        {"copFrames", "bmp_policeCar"},
        {"copSound", "wav_copWhistle"},
    };
    const std::map<std::string, const FontQuad*> fontOf = {
        {"spriteFontLarge", &world->large}, {"spriteFontMedium", &world->medium}, {"spriteFontSmall", &world->small}};
    const std::vector<GameCatalogue::Field> fields = GameCatalogue::fields(app);
    for (const GameCatalogue::Field& field : fields) {
        ASSERT_NE(field.value, nullptr) << field.name;
        // Sprite fonts come first because they don't pass through the maker and have no key; they
        // are known by the font they draw from instead.
        if (fontOf.count(field.name) != 0) {
            const auto* font = dynamic_cast<const SpriteFont*>(field.value);
            ASSERT_NE(font, nullptr) << field.name;
            EXPECT_EQ(font->pFont, fontOf.at(field.name)) << field.name;
        } else if (namedByUse.count(field.name) != 0) {
            EXPECT_EQ(maker.keyOf[field.value], namedByUse.at(field.name));
        } else if (field.name.back() == ']') {
            // Comes after the table, so an array entry listed there by name would be compared with
            // its listed key.
            EXPECT_EQ(maker.keyOf[field.value], keyOfArrayEntry(field.name));
        } else {
            EXPECT_EQ(maker.keyOf[field.value], field.name);
        }
    }

    // Owned by the root and nothing else there: the fonts, then each object
    // as it was made, the single pictures before the frame sets, the sounds last.
    std::vector<const JovBase*> children;
    for (BasicLink* node = app.gameResourceRoot->head; node != nullptr; node = node->next) {
        children.push_back(static_cast<JovBase*>(node));
    }
    ASSERT_EQ(children.size(), fields.size());
    // With the count above, this rules out an object made but held by no field, and one made but
    // not handed to the root. The 3 are the sprite fonts.
    ASSERT_EQ(children.size(), 3 + maker.order.size());
    EXPECT_EQ(children[0], app.spriteFontLarge);
    EXPECT_EQ(children[1], app.spriteFontMedium);
    EXPECT_EQ(children[2], app.spriteFontSmall);
    Kind previous = SINGLE;
    // Child 3 is the first object made, order[0]. The kind may stay or rise from one child to the
    // next but never fall, so a single picture after a chain fails.
    for (size_t i = 3; i < children.size(); ++i) {
        EXPECT_EQ(children[i], maker.order[i - 3]);
        EXPECT_GE(kindOf(children[i]), previous) << maker.keyOf[children[i]];
        previous = kindOf(children[i]);
    }
    // The loop alone would also pass if no sounds had been made.
    EXPECT_EQ(kindOf(children.back()), SOUND);
}

TEST_F(GameCatalogueTest, PicturesCarryTheAnimationsHotspotsAndContactsTheGameUses) {
    MyGlobal& app = world->app;
    // Sizes picked for the checks below: 32 crystal frames so that index 31 exists, and odd widths
    // to show the centre rounded down.
    world->maker.sizes = {
        {"bmp_crystal", {32, 16, 16}}, {"bmp_laser", {3, 7, 256}}, {"bmp_endingOverlay", {1, 301, 64}}};
    GameCatalogue::build(app, world->maker);

    // What follows each frame (-1: nothing, the sprite is deleted) and how
    // many game frames each stays.
    struct Animation {
        const char* name;
        SurfaceChain* frames;
        std::vector<int> next;
        std::vector<int> durations;
    };
    // The egg's frame 0 follows itself, so it stays whole until something moves it on to frame 1;
    // from there 1, 2, 3 run once and the last stays for 50 frames.
    for (const Animation& a : {
             Animation{"egg: still, then breaks once", app.bmp_egg, {0, 2, 3, -1}, {1, 1, 1, 50}},
             Animation{"burger joint: slow loop", app.bmp_burgerJoint, {1, 2, 3, 0}, {25, 25, 25, 25}},
             Animation{"smoke: once", app.bmp_smoke, {1, 2, 3, -1}, {1, 1, 1, 1}},
             Animation{"smoke bubble: once", app.bmp_smokeBubble, {1, 2, 3, -1}, {1, 1, 1, 1}},
             Animation{"flying saucer: loop", app.bmp_flyingsaucer, {1, 2, 3, 0}, {1, 1, 1, 1}},
             Animation{"gift box: loop", app.bmp_giftbox[2], {1, 2, 3, 0}, {1, 1, 1, 1}},
             Animation{"ice asteroid: loop", app.asteroidKind1Small, {1, 2, 3, 0}, {1, 1, 1, 1}},
             Animation{"engine: chosen by index", app.bmp_engine, {0, 1, 2, 3}, {1, 1, 1, 1}},
         }) {
        // Stops here on another count, since the loop below indexes both lists and the frames up
        // to 3.
        ASSERT_EQ(a.frames->frameCount, 4) << a.name;
        for (int i = 0; i < 4; ++i) {
            Surface* expected = a.next[i] < 0 ? nullptr : a.frames->getSurf(a.next[i]);
            EXPECT_EQ(a.frames->getSurf(i)->pNextFrame, expected) << a.name << ", frame " << i;
            EXPECT_EQ(a.frames->getSurf(i)->duration, a.durations[i]) << a.name << ", frame " << i;
        }
    }

    // The point of the frame placed at the sprite's position.
    struct Hotspot {
        const char* name;
        Surface* frame;
        int x, y;
    };
    // Centres are whole-number halves: 7 / 2 = 3 for the laser, 301 / 2 = 150 for the overlay.
    // Bottom right is the full size, 40 and 30, one past the last pixel.
    for (const Hotspot& h : {
             Hotspot{"laser: top centre", app.bmp_laser->getSurf(2), 3, 0},
             Hotspot{"ending overlay: top centre", app.bmp_endingOverlay, 150, 0},
             Hotspot{"sky: top left", app.bmp_sky, 0, 0},
             Hotspot{"logo: top left", app.bmp_logo, 0, 0},
             Hotspot{"ending: top left", app.bmp_ending, 0, 0},
             Hotspot{"halftone: top left", app.bmp_halftone->getSurf(3), 0, 0},
             Hotspot{"earth pan: bottom right", app.bmp_endingEarthPan, 40, 30},
             Hotspot{"heart: centre", app.bmp_heart, 20, 15},
         }) {
        EXPECT_EQ(h.frame->hotspotX, h.x) << h.name;
        EXPECT_EQ(h.frame->hotspotY, h.y) << h.name;
    }

    // The collision circle: half the larger side, scaled.
    struct Contact {
        const char* name;
        Surface* frame;
        double radius;
    };
    // A 40 x 30 picture starts from 40 / 2 = 20, so 15 means a scale of 0.75, 10 a half and 5 a
    // quarter. The crystal starts from 16 / 2 = 8 and a quarter leaves 2.
    for (const Contact& c : {
             Contact{"chicken kind 0, 40 x 30", app.bmp_chicken[0]->getSurf(0), 15.0},
             Contact{"chicken kind 7", app.bmp_chicken[7]->getSurf(3), 15.0},
             Contact{"crystal, 16 x 16", app.bmp_crystal->getSurf(31), 2.0},
             Contact{"fighter of the second player", app.bmp_fighter[1]->getSurf(0), 10.0},
             Contact{"boss", app.bmp_chickenBoss->getSurf(0), 15.0},
             Contact{"big egg", app.bmp_egg96, 15.0},
             Contact{"small zigzag", app.bmp_zigzagSmall, 5.0},
             Contact{"feather: unscaled", app.bmp_feather->getSurf(0), 20.0},
         }) {
        double cx = 0, cy = 0, r = 0;
        c.frame->getBoundingCircle(0, 0, cx, cy, r);
        EXPECT_DOUBLE_EQ(r, c.radius) << c.name;
    }
}

TEST_F(GameCatalogueTest, AnEggOfOneFrameIsFatalAndOfTwoBreaksInOneFrameOfFifty) {
    MyGlobal& app = world->app;
    world->maker.sizes["bmp_egg"] = {1, 28, 22};
    // Linking the egg needs its second frame, index 1, while a chain of one has index 0 alone.
    EXPECT_JOV_FATAL(GameCatalogue::build(app, world->maker), "Requested surface at index 1, only 0-0 present");

    world->maker.sizes["bmp_egg"] = {2, 28, 22};
    GameCatalogue::build(app, world->maker);
    // With two frames, frame 1 is both the first and the last of the breaking: it has no successor
    // and takes the long duration, while frame 0 still repeats itself.
    EXPECT_EQ(app.bmp_egg->getSurf(0)->pNextFrame, app.bmp_egg->getSurf(0));
    EXPECT_EQ(app.bmp_egg->getSurf(1)->pNextFrame, nullptr);
    EXPECT_EQ(app.bmp_egg->getSurf(1)->duration, 50);
}

TEST_F(GameCatalogueTest, AFieldLeftNullEndsTheProgramNamingIt) {
    MyGlobal& app = world->app;
    GameCatalogue::build(app, world->maker);
    // A full catalogue has to pass, so that the failures below can be put down to the cleared
    // field.
    GameCatalogue::requireFilled(app);

    struct Case {
        const char* name;
        std::function<void(MyGlobal&)> clear;
    };
    // One case each for a font, a picture, an array entry and a sound; the array entry is reported
    // with its index in brackets.
    for (const Case& c : {
             Case{"spriteFontSmall", [](MyGlobal& a) { a.spriteFontSmall = nullptr; }},
             Case{"bmp_zigzag", [](MyGlobal& a) { a.bmp_zigzag = nullptr; }},
             Case{"bmp_chicken[7]", [](MyGlobal& a) { a.bmp_chicken[7] = nullptr; }},
             Case{"copSound", [](MyGlobal& a) { a.copSound = nullptr; }},
         }) {
        EXPECT_JOV_FATAL_TEXT(
            {
                c.clear(app);
                GameCatalogue::requireFilled(app);
            },
            "Catalogue field '" + std::string(c.name) + "' was not filled.");
    }
}

}  // namespace
