// The start-up in one process over the generated archive: the loader's steps
// in multi-language mode one frame each, the bar, the fonts, the screens
// the second half pushes, and the game's catalogue complete.
#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <set>

#include "ContextAutoConfigure.h"
#include "ContextLanguageSelect.h"
#include "ContextLogo.h"
#include "ContextManager.h"
#include "ContextOrvLogo.h"
#include "EventManager.h"
#include "FileManager.h"
#include "FontQuad.h"
#include "GameCatalogue.h"
#include "GraphicsEngine.h"
#include "InputSource.h"
#include "JovInput.h"
#include "Language.h"
#include "Loader.h"
#include "MyContextMain.h"
#include "MyGlobal.h"
#include "Percentage.h"
#include "ResourceManager.h"
#include "Skin.h"
#include "Sound.h"
#include "Surface.h"
#include "SurfaceChain.h"
#include "Texture.h"
#include "TimeKeeper.h"

// Builds by hand the engine objects that the loader works with, then leaves each test to start the
// loader through root. The objects hang on the shared jov() and pGlobal pointers, so TearDown has
// to take them down in order and clear the pointers behind it.
class Startup : public GraphicsEngine {
protected:
    void SetUp() override {
        GraphicsEngine::SetUp();
        // The program's own files: the archive in the working folder.
        jov()->fileManager->bUseWad = true;
        ASSERT_EQ(symlink(JOV_DATA_DIR "/Dodazed.dat", "Dodazed.dat"), 0);
        // Set before JovInput is constructed below, so the setting is in place from the start.
        jov()->config->setBool("JovInput", "bTrackJoystick", false);
        jov()->resourceManager = new ResourceManager();
        jov()->eventManager = new EventManager();
        jov()->timeKeeper = new TimeKeeper();
        jov()->language = new Language();
        jov()->input = new JovInput();
        // The source keeps working on the device it is given here, so jov()->input has to exist
        // first and must not be replaced while the source is installed.
        inputSource = std::make_unique<DeviceInputSource<JovInput>>(*jov()->input);
        InputSource::install(inputSource.get());
        jov()->bMultilanguage = true;
        // The loader's own music start is left out: this engine has no sound device.
        root = new MyGlobal();
        pGlobal = root;
    }
    void TearDown() override {
        // The root goes first, while the managers created before it still exist.
        delete root;
        pGlobal = nullptr;
        // Uninstalled before the input device is deleted, so that no installed source is left
        // pointing at a dead device. The source object itself lives on until the fixture is
        // destroyed.
        InputSource::install(nullptr);
        delete jov()->input;
        delete jov()->language;
        delete jov()->timeKeeper;
        delete jov()->eventManager;
        delete jov()->resourceManager;
        // Cleared before the base class tears down, so that it finds null and not pointers to
        // deleted objects.
        jov()->input = nullptr;
        jov()->language = nullptr;
        jov()->timeKeeper = nullptr;
        jov()->eventManager = nullptr;
        jov()->resourceManager = nullptr;
        GraphicsEngine::TearDown();
    }
    // The cast is unchecked: the caller must name the type that the resource under this key really
    // has.
    template <class T>
    T* find(const char* key) {
        return static_cast<T*>(jov()->resourceManager->find(key, true));
    }

    MyGlobal* root = nullptr;
    std::unique_ptr<InputSource> inputSource;
};

// Runs the whole load in one go, because the later checks read what the earlier steps left behind:
// first the step count and the bar, then the stack of screens, the fonts, the catalogue and a few
// single resources.
TEST_F(Startup, TheLoaderRunsItsStepsAndHandsOverToACompleteCatalogue) {
    root->initPreLoader();
    ContextManager* stack = root->contextManager;
    ASSERT_NE(stack, nullptr);
    // initPreLoader leaves the loader on top of the stack. It has to be fetched now, since the
    // steps push other screens over it.
    Loader* loader = dynamic_cast<Loader*>(stack->getTop());
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(loader->totalSteps, 144);

    int frames = 0;
    // The limit turns a loader that never finishes into a failed frame count instead of a hang.
    while (!loader->bFinished && frames < 1000) {
        // Ticked directly and not through the stack, so loading goes on even when another screen
        // lies on top. In the running program the language question would hold it up.
        loader->tickContents(0.0, 0.04);
        ++frames;
        if (frames == 1) {
            EXPECT_FLOAT_EQ(loader->percentage->value, 1.0f / 144.0f) << "the first frame only shows the bar";
        }
    }
    EXPECT_EQ(frames, 144) << "one step a frame";
    EXPECT_FLOAT_EQ(loader->percentage->value, 1.0f);
    // A further call returns the total again, so calling it once too often does not start the load
    // over.
    EXPECT_EQ(loader->loadStuff(false), 144) << "after the last step nothing more is done";
    EXPECT_EQ(jov()->language->currentLanguage, 0) << "a first start runs in the first language";
    EXPECT_EQ(jov()->defaultLanguage, -1) << "and leaves the choice open";

    // Without a saved language the question went over the loader (driven
    // here by hand, so it went on); the second half pushed the main menu,
    // the intro story, the logo, then the auto-configure screen.
    ASSERT_EQ(stack->getCount(), 6);
    // The list runs from the bottom of the stack to the top, so each next is the screen lying
    // directly over the one before. The six are the loader, four reached through next, and the top
    // one from getTop().
    EXPECT_EQ(stack->head, loader);
    EXPECT_NE(dynamic_cast<ContextLanguageSelect*>(static_cast<BasicLink*>(loader->next)), nullptr);
    EXPECT_NE(dynamic_cast<MyContextMain*>(static_cast<BasicLink*>(loader->next->next)), nullptr);
    EXPECT_NE(dynamic_cast<ContextLogo*>(static_cast<BasicLink*>(loader->next->next->next)), nullptr);
    EXPECT_NE(dynamic_cast<ContextOrvLogo*>(static_cast<BasicLink*>(loader->next->next->next->next)), nullptr);
    EXPECT_NE(dynamic_cast<ContextAutoConfigure*>(stack->getTop()), nullptr);
    EXPECT_NE(root->contextPre, nullptr);
    EXPECT_NE(root->contextPost, nullptr);
    struct FontCase {
        FontQuad* font;
        const char* name;
        int advance, spacing, accentUpper, accentLower;
        bool cache, clearWhite;
    };
    // One row per font, in the order of the fields of FontCase. The large font is the one with
    // both cache flags off.
    for (const FontCase& c : {FontCase{root->fontTiny, "fontTiny", 3, 1, 0, 0, true, true},
                              FontCase{root->fontSmall, "fontSmall", 2, 1, 0, 3, true, true},
                              FontCase{root->fontMedium, "fontMedium", 5, 0, 4, 4, true, true},
                              FontCase{root->fontLarge, "fontLarge", 8, 1, 8, 8, false, false}}) {
        ASSERT_NE(c.font, nullptr) << c.name;
        // The same object must be reachable by name and by field, so a second copy under the name
        // would fail here.
        EXPECT_EQ(jov()->resourceManager->find(c.name, true), c.font);
        EXPECT_EQ(c.font->defaultAdvance, c.advance) << c.name;
        EXPECT_EQ(c.font->defaultSpacing, c.spacing) << c.name;
        EXPECT_EQ(c.font->accentOffsetUpper, c.accentUpper) << c.name;
        EXPECT_EQ(c.font->accentOffsetLower, c.accentLower) << c.name;
        EXPECT_EQ(c.font->bCacheEnabled, c.cache) << c.name;
        EXPECT_EQ(c.font->bCacheClearWhite, c.clearWhite) << c.name;
    }
    // 0xE9 is the e with an acute accent in Latin-1, drawn as a base letter plus an accent quad.
    EXPECT_NE(root->fontSmall->symbolData[0xE9].pAccentQuad, nullptr) << "composite letters are defined";

    // Every catalogue field filled, each object a child of the game's root.
    const std::vector<GameCatalogue::Field> fields = GameCatalogue::fields(*root);
    // The kinds add up as 3 + 19 + 51 + 35 = 108, and the child count below must match. A new
    // catalogue field changes both numbers.
    EXPECT_EQ(fields.size(), 108u) << "3 sprite fonts, 19 single pictures, 51 frame sets, 35 sounds";
    std::set<const JovBase*> children;
    for (BasicLink* node = root->gameResourceRoot->head; node != nullptr; node = node->next) {
        // Stored as JovBase pointers, the type the set is searched with below, so that both sides
        // compare the same base address.
        children.insert(static_cast<JovBase*>(node));
    }
    EXPECT_EQ(root->gameResourceRoot->getCount(), 108);
    for (const GameCatalogue::Field& field : fields) {
        EXPECT_NE(field.value, nullptr) << field.name;
        // A set holds a pointer once at most, so 1 means that the object is among the root's
        // children.
        EXPECT_EQ(children.count(field.value), 1u) << field.name;
    }

    // A few adjustments that the game's look relies on.
    EXPECT_EQ(root->bmp_egg->getSurf(root->bmp_egg->frameCount - 1)->pNextFrame, nullptr);
    EXPECT_EQ(root->bmp_egg->getSurf(root->bmp_egg->frameCount - 1)->duration, 50);
    EXPECT_EQ(root->bmp_egg->getSurf(0)->pNextFrame, root->bmp_egg->getSurf(0));
    EXPECT_EQ(root->bmp_burgerJoint->getSurf(root->bmp_burgerJoint->frameCount - 1)->pNextFrame,
              root->bmp_burgerJoint->getSurf(0));
    for (SurfaceChain* kind : root->bmp_chicken) EXPECT_EQ(kind->getSurf(0)->collisionScale, 0.75);
    EXPECT_EQ(root->bmp_laser->getSurf(0)->hotspotY, 0);
    EXPECT_EQ(root->bmp_sky->hotspotX, 0);
    // Angle 0 lies a quarter of the way into the turn of frames: with 32 frames it would be frame
    // 8. The division drops any remainder.
    EXPECT_EQ(root->surfaceForAngle(0.0, root->bmp_fighter360),
              root->bmp_fighter360->getSurf(root->bmp_fighter360->frameCount / 4));

    // The resource list's own settings.
    EXPECT_NE(find<Texture>("starfield"), find<Texture>("bmp_sky"));
    EXPECT_NE(find<Skin>("starfield:0")->origin.y, find<Skin>("bmp_sky:0")->origin.y)
        << "only the starfield is anchored";
    EXPECT_EQ(find<Sound>("pop")->minRepeatInterval, 0.025);
}
