// Reading the screen back and writing screenshots.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <memory>

#include "GraphicsTestEngine.h"
#include "LineDrawing.h"
#include "MemoryImageFile.h"

using ScreenCapture = GraphicsEngine;

namespace {

const JColor RED(255, 0, 0, 255);

}  // namespace

TEST_F(ScreenCapture, CaptureIsTheScreenTopRowFirst) {
    graphics()->clear(JColor(0, 0, 0, 255));
    const float topLeft[4] = {-320, 240, -310, 230};  // window columns 0..9, rows 0..9
    drawFilledRect(topLeft, RED);
    bool ok = false;
    std::unique_ptr<MemoryImageFile> image = graphics()->captureScreen(&ok);
    EXPECT_TRUE(ok);
    ASSERT_EQ(image->width, 640);
    ASSERT_EQ(image->height, 480);
    EXPECT_EQ(image->pImageData[0] & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(image->pImageData[9 * 640 + 9] & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(image->pImageData[size_t(479) * 640] & 0xFFFFFF, 0u);
    EXPECT_EQ(image->pImageData[10 * 640 + 10] & 0xFFFFFF, 0u);
}

TEST_F(ScreenCapture, JpegScreenshotIsWrittenAndReadsBack) {
    graphics()->clear(JColor(0, 0, 0, 255));
    const float left[4] = {-320, 240, 0, -240};
    drawFilledRect(left, RED);
    graphics()->saveScreenshot(JString("shot.jpg"));
    MemoryImageFile shot{JString("shot.jpg"), false};
    ASSERT_EQ(shot.width, 640);
    ASSERT_EQ(shot.height, 480);
    EXPECT_NEAR(int(shot.pImageData[240 * 640 + 100] & 0xFF), 255, 8);
    EXPECT_NEAR(int(shot.pImageData[240 * 640 + 540] & 0xFF), 0, 8);
}

TEST_F(ScreenCapture, OnlyTheLowerCaseExtensionChoosesTheWriter) {
    graphics()->saveScreenshot(JString("SHOT.JPG"));
    graphics()->saveScreenshot(JString("shot.png"));
    EXPECT_FALSE(testsupport::fileExists("SHOT.JPG"));
    EXPECT_FALSE(testsupport::fileExists("shot.png"));
}

TEST_F(ScreenCapture, WideScreenCaptureStaysInsideItsRows) {
    // Wider than the 4096-pixel scratch row of the flip.
    graphics()->screenWidth = 4100;
    graphics()->screenHeight = 2;
    bool ok = true;
    std::unique_ptr<MemoryImageFile> image = graphics()->captureScreen(&ok);
    EXPECT_EQ(image->width, 4100);
    // Reading past the window is no OpenGL error; what matters is that
    // nothing overran (the sanitizer watches).
    EXPECT_TRUE(ok);
}

TEST_F(ScreenCapture, FatalErrorLeavesACrashScreenshot) {
    graphics()->clear(JColor(0, 0, 255, 255));
    // The dying run is a fresh start of this test: it gets a folder both
    // runs know for its crash files.
    const std::string appData = std::string(std::getenv("JOV_TEST_ROOT")) + "/crash-appdata";
    mkdir(appData.c_str(), 0755);
    EXPECT_EXIT(
        {
            setenv("U3_APP_DATA_PATH", appData.c_str(), 1);
            ErrorManager::error("%s", "boom");
        },
        testing::ExitedWithCode(255), "");
    const std::string path = appData + "/2.80/crash." + GAME_NAME + ".jpg";
    ASSERT_TRUE(testsupport::fileExists(path));
    MemoryImageFile crash{JString(path), false};
    EXPECT_EQ(crash.width, 640);
    EXPECT_NEAR(int((crash.pImageData[100] >> 16) & 0xFF), 255, 8);
}
