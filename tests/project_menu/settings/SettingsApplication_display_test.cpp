// The settings reaching the graphics device: the video mode with its filter
// and vertical sync, and the text shadows.
#include <gtest/gtest.h>

#include <string>

#include "Config.h"
#include "GraphicsEngine.h"
#include "SettingsApplication.h"
#include "VirtualClock.h"

namespace {

// Applies a Config to a real graphics device and checks the mode, filter, vertical sync and text
// shadows it ends up with. A change of mode is seen in two places, the engine's pending-restart
// flag and the restart lines in the log. Each test starts from a fresh device, so the line count
// begins at 0.
class SettingsOnGraphics : public GraphicsEngine {
protected:
    int restartLines() const {
        const std::string log = logText();
        const std::string line = "changePresentationParameters(): Restarting to apply configuration.";
        int count = 0;
        for (std::size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) ++count;
        return count;
    }

    testsupport::ScopedVirtualTime time{0};
};

TEST_F(SettingsOnGraphics, TheDefaultRecordAsksForFullScreen640x480WithFilterAndShadows) {
    // The device adapts a request to the closest mode the display has.
    bool fullScreen = true;
    int width = 640, height = 480;
    // The call overwrites its arguments with the mode the display can give, so the expected values
    // hold on any display.
    graphics()->calcClosestMatchParameters(fullScreen, width, height);
    Config config;
    applySettings(config);
    EXPECT_EQ(graphics()->bFullScreen, fullScreen);
    EXPECT_EQ(graphics()->screenWidth, width);
    EXPECT_EQ(graphics()->screenHeight, height);
    EXPECT_TRUE(graphics()->bBilinearFilter);
    EXPECT_FALSE(graphics()->bUseVSync);
    EXPECT_TRUE(graphics()->bTextShadows);
    // The window was not full screen: the change waits for the end of the frame.
    EXPECT_TRUE(jov()->bRestartPending);
    EXPECT_EQ(restartLines(), 1);
}

TEST_F(SettingsOnGraphics, FilterAndVSyncAloneNeedNoRestartButANewSizeDoes) {
    Config config;
    // The default record asks for full screen, which would itself cause a restart and hide what
    // the filter and vertical sync do.
    config.bFullScreen = false;
    config.bBilinearFilter = false;
    config.bUseVSync = true;
    applySettings(config);
    EXPECT_FALSE(graphics()->bBilinearFilter);
    EXPECT_TRUE(graphics()->bUseVSync);
    EXPECT_FALSE(jov()->bRestartPending);
    EXPECT_EQ(restartLines(), 0);

    // Entry 2 stands for 800x600. Nothing else in the record changes, so the restart comes from
    // the size alone.
    config.resolution = 2;
    applySettings(config);
    EXPECT_TRUE(jov()->bRestartPending);
    EXPECT_EQ(graphics()->screenWidth, 800);
    EXPECT_EQ(graphics()->screenHeight, 600);
    EXPECT_EQ(restartLines(), 1);
}

TEST_F(SettingsOnGraphics, TextShadowsNeedTheHighDetailAndAWorkingAlphaOperation) {
    struct Case {
        int detailLevel;
        bool brokenAlphaOp;
        bool shadows;
    };
    Config config;
    config.bFullScreen = false;
    // The full truth table: only detail 1 with a working alpha operation gives shadows.
    for (const Case c : {Case{1, false, true}, Case{1, true, false}, Case{0, false, false}, Case{0, true, false}}) {
        SCOPED_TRACE(testing::Message() << "detail " << c.detailLevel << ", broken alpha " << c.brokenAlphaOp);
        config.detailLevel = c.detailLevel;
        graphics()->bBrokenAlphaOp = c.brokenAlphaOp;
        // Starts from the opposite of the expected value, so a call that left the flag untouched
        // would fail.
        graphics()->bTextShadows = !c.shadows;
        applySettings(config);
        EXPECT_EQ(graphics()->bTextShadows, c.shadows);
    }
}

}  // namespace
