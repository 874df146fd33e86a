// The maker's logo screen and the auto-configure screen, and the menus'
// background layer that drifts toward the pointer.
#include <gtest/gtest.h>

#include "CameraBlender.h"
#include "ContextAutoConfigure.h"
#include "ContextOrvLogo.h"
#include "ContextPre.h"
#include "MemoryIniFile.h"
#include "RenderableTimed.h"
#include "ShellEngine.h"
#include "Skin.h"

// Drives the logo screen, the auto-configure screen and the drifting background directly, without
// a screen stack. The fixture registers the pictures before a test builds its screen, and tickFor
// advances the engine's timer by hand, so durations and movement can be checked to the frame.
class StartupScreens : public ShellEngine {
protected:
    void SetUp() override {
        ShellEngine::SetUp();
        writeTGA("logo.tga", 32, 32, [](int, int) { return 0xFFFFFFFFu; });
        Loader::registerImage("vezazodide", new Texture(JString("logo.tga"), 0));
        writeTGA("stars.tga", 64, 64, [](int, int) { return 0xFF000000u; });
        Loader::registerImage("starfield", new Texture(JString("stars.tga"), 0));
    }
    // One frame of the given length on the engine's clock, then the screen's tick.
    void tickFor(Context& screen, double seconds) {
        // The difference between the two frame starts is the frame's length. The tick itself gets
        // zeros, so what the tests see move or expire is driven by the timer.
        jov()->timer.previousFrameStart = jov()->timer.frameStart;
        jov()->timer.frameStart += seconds;
        screen.tickContext(0.0, 0.0);
    }
};

TEST_F(StartupScreens, TheLogoFadesAndTheScreenEndsAfterThreeAndAHalfSeconds) {
    // A local object is fine despite bDeleteWhenFinished, because the screen is never pushed on a
    // stack that would delete it.
    ContextOrvLogo logo;
    EXPECT_TRUE(logo.bDeleteWhenFinished);
    EXPECT_TRUE(logo.bCloseOnKey);
    EXPECT_FALSE(logo.bShowPointer);
    EXPECT_EQ(logo.clearColor.getWord(), JColor(0, 0, 0, 255).getWord());
    ASSERT_EQ(logo.getCount(), 1);
    const RenderableTimed* picture = static_cast<RenderableTimed*>(logo.head);
    EXPECT_EQ(picture->pSkin, jov()->resourceManager->find("vezazodide:0", true));
    EXPECT_EQ(picture->fadeIn, 0.25);
    EXPECT_EQ(picture->fadeOut, 0.5);
    EXPECT_EQ(picture->duration, 2.5);

    int frames = 0;
    // The limit of 200 frames ends the loop even if the screen never finishes.
    while (!logo.bFinished && frames < 200) {
        tickFor(logo, 0.04);
        ++frames;
        // 64 frames are 2.56 s, just past the picture's 2.5 s; the screen itself runs on for about
        // another second.
        if (frames == 64) {
            EXPECT_EQ(logo.getCount(), 0) << "the picture is gone after 2.5 s";
        }
    }
    // 87 frames make 3.48 s, still too short, and 88 make 3.52 s.
    EXPECT_EQ(frames, 88) << "finished at the first tick past 3.5 s";
}

TEST_F(StartupScreens, AutoConfigureWritesItsKeysAndFinishesWhenFirstDrawn) {
    ContextAutoConfigure screen;
    MemoryIniFile* config = jov()->config;
    // Constructing the screen is enough to put the key into the settings; nothing has been ticked
    // or drawn yet.
    EXPECT_TRUE(config->hasKey("ContextAutoConfigure", "bAutoConfigure"));
    EXPECT_TRUE(config->getBool("ContextAutoConfigure", "bAutoConfigure"));
    EXPECT_FALSE(config->getBool("ContextAutoConfigure", "bPauseAutoConfigure"));
    EXPECT_TRUE(screen.bAutoConfigure);
    EXPECT_FALSE(screen.bShowPointer);
    EXPECT_FALSE(screen.bCloseOnEscape);
    EXPECT_TRUE(screen.bDeleteWhenFinished);
    EXPECT_STREQ(screen.getRuntimeClass()->name.c_str(), "ContextAutoConfigure");

    EXPECT_FALSE(screen.bFinished);
    screen.renderContext();
    EXPECT_TRUE(screen.bFinished);
}

TEST_F(StartupScreens, PausedAutoConfigureKeepsThePointerAndEscape) {
    // Both values must be set before the screen is built, since its flags are checked straight
    // after construction.
    jov()->config->setBool("ContextAutoConfigure", "bPauseAutoConfigure", true);
    jov()->config->setBool("ContextAutoConfigure", "bAutoConfigure", false);
    ContextAutoConfigure screen;
    EXPECT_FALSE(screen.bAutoConfigure);
    EXPECT_TRUE(screen.bShowPointer);
    EXPECT_TRUE(screen.bCloseOnEscape);
    screen.renderContext();
    EXPECT_TRUE(screen.bFinished);
}

TEST_F(StartupScreens, TheBackgroundDriftsTowardThePointerAtFiftyUnitsASecondAtTheEdge) {
    ContextPre layer;
    ASSERT_EQ(layer.getCount(), 1) << "its starfield";
    // At the right edge the pointer is 320 units from the middle, the full 50 units a second, so
    // 0.04 s moves the camera 2 units. At the middle, or with a frame of no length, it stays put.
    struct Case {
        float mouseX;
        double dt;
        float moved;
    };
    // The pointer in field-of-view units, origin at the lower left.
    for (const Case& c :
         {Case{320.0f, 0.04, 0.0f}, Case{640.0f, 0.04, 2.0f}, Case{640.0f, 0.0, 0.0f}, Case{0.0f, 0.04, -2.0f}}) {
        // The layer is shared by the cases and its camera keeps its place, so each case measures
        // from where the last one ended.
        const float before = layer.pCamera->position.x;
        // A height of 240 is the vertical middle, which is why y must stay at 0.
        jov()->input->mousePosition = V3(c.mouseX, 240.0f, 0.0f);
        tickFor(layer, c.dt);
        EXPECT_NEAR(layer.pCamera->position.x - before, c.moved, 1e-4) << c.mouseX << " after " << c.dt;
        EXPECT_NEAR(layer.pCamera->position.y, 0.0f, 1e-4);
    }
}
