// Reading the screen back and writing screenshots.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <memory>

#include "GraphicsEngine.h"
#include "ImageCodec.h"
#include "LineDrawing.h"
#include "MemoryImageFile.h"

using ScreenCapture = GraphicsEngine;

namespace {

const JColor RED(255, 0, 0, 255);

// Decoded as JPEG whatever its path holds (the image class goes by the path).
DecodedImage readJpeg(const std::string& path) {
    const std::string bytes = testsupport::readWholeFile(path);
    DecodedImage image;
    ImageError error;
    EXPECT_TRUE(decodeJPEG(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), false, image, error)) << path;
    return image;
}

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

// The format comes from the file name's own extension: a folder's dots do not
// count, and a name the program cannot write is refused with a log line, never
// through the fatal path (which takes a screenshot itself).
TEST_F(ScreenCapture, OnlyTheNamesJpgExtensionIsWritten) {
    ASSERT_EQ(mkdir("pics.tga", 0755), 0);
    ASSERT_EQ(mkdir("pics.jpg", 0755), 0);
    graphics()->saveScreenshot(JString("pics.tga/shot.jpg"));
    EXPECT_EQ(readJpeg("pics.tga/shot.jpg").width, 640);

    for (const char* name : {"SHOT.JPG", "shot.png", "shot.tga", "shot.bmp", "shot.jpg.tga", "pics.jpg/shot"}) {
        graphics()->saveScreenshot(JString(name));
        EXPECT_FALSE(testsupport::fileExists(name)) << name;
        EXPECT_NE(logText().find(std::string("saveScreenshot(): Cannot write '") + name +
                                 "': screenshots are written as .jpg only.\n"),
                  std::string::npos)
            << name;
    }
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
    // runs know for its crash files. Its path holds ".tga", and the crash
    // screenshot is a JPEG all the same.
    const std::string appData = std::string(std::getenv("JOV_TEST_ROOT")) + "/pics.tga";
    mkdir(appData.c_str(), 0755);
    EXPECT_EXIT(
        {
            setenv("U3_APP_DATA_PATH", appData.c_str(), 1);
            ErrorManager::error("%s", "boom");
        },
        testing::ExitedWithCode(255), "");
    const std::string path = appData + "/2.80/crash." + GAME_NAME + ".jpg";
    ASSERT_TRUE(testsupport::fileExists(path));
    const DecodedImage crash = readJpeg(path);
    EXPECT_EQ(crash.width, 640);
    EXPECT_NEAR(int((crash.pixels[100] >> 16) & 0xFF), 255, 8);
}
