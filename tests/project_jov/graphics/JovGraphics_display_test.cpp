// The graphics device in a real window: its configuration keys, the resting
// render state, the view mapping, clearing, and new video settings.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include "GraphicsEngine.h"
#include "LineDrawing.h"
#include "Matrix.h"

namespace {

const char* const SECTION = "JovGraphics";

}  // namespace

using GraphicsDevice = GraphicsEngine;

TEST_F(GraphicsDevice, FreshConfigurationGetsEveryKeyAndAWindow) {
    MemoryIniFile* config = jov()->config;
    const char* keys[] = {"fovWidth",
                          "fovHeight",
                          "screenWidth",
                          "screenHeight",
                          "bFullScreen",
                          "bBilinearFilter",
                          "bUseReferenceDevice",
                          "bUseHardwareTL",
                          "bUseVSync",
                          "bEnableFontCache",
                          "bBrokenAlphaOp",
                          "bTFACTORSupport",
                          "bSimulate256x256TextureHW"};
    // The test body writes no key itself, so each one must have been stored while the engine
    // started.
    for (const char* key : keys) EXPECT_TRUE(config->hasKey(SECTION, key)) << key;
    // Switches are stored as the words Yes and No and sizes as numbers, hence the two ways of
    // reading.
    EXPECT_EQ(config->getString(SECTION, "bUseHardwareTL"), "Yes");
    EXPECT_EQ(config->getString(SECTION, "bUseVSync"), "No");
    EXPECT_EQ(config->getInt(SECTION, "fovWidth"), 640);

    EXPECT_EQ(graphics()->screenWidth, 640);
    EXPECT_EQ(graphics()->screenHeight, 480);
    EXPECT_FALSE(graphics()->bFullScreen);
    EXPECT_NE(graphics()->surfaceHandle, nullptr);
    // This needs a display 1280 pixels wide. The field, like the current_w line in the log, must
    // describe the desktop and not the 640 pixel window.
    EXPECT_EQ(graphics()->desktopWidth, 1280);
    EXPECT_EQ(graphics()->bitsPerPixel, SDL_GetVideoInfo()->vfmt->BitsPerPixel);
    // The ratio is height over width, 480 / 640, not the more common width over height.
    EXPECT_FLOAT_EQ(graphics()->aspect, 0.75f);
    EXPECT_TRUE(graphics()->bEnableFontCache);
    EXPECT_TRUE(graphics()->bSimulate256x256TextureHW);

    // Each message is searched for separately, so the wording is fixed but the order is not. The
    // version line is matched only up to the text that depends on the driver.
    const std::string log = logText();
    EXPECT_NE(log.find("JovGraphics(): Starting..."), std::string::npos);
    EXPECT_NE(log.find("calcClosestMatchParameters(): Requested mode 640x480, windowed."), std::string::npos);
    EXPECT_NE(log.find("calcClosestMatchParameters(): Best mode found 640x480, windowed."), std::string::npos);
    EXPECT_NE(log.find("\tinfo->current_w: 1280"), std::string::npos);
    EXPECT_NE(log.find("JovGraphics(): OpenGL GL_VERSION: "), std::string::npos);
    EXPECT_NE(log.find("JovGraphics(): Started."), std::string::npos);
}

TEST_F(GraphicsDevice, RestingRenderStateIsEstablished) {
    // The values are asked of OpenGL itself, so a state that the engine recorded but did not set
    // would fail here.
    GLint value = 0;
    glGetIntegerv(GL_MATRIX_MODE, &value);
    EXPECT_EQ(value, GL_MODELVIEW);
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    glGetIntegerv(GL_BLEND_SRC, &value);
    EXPECT_EQ(value, GL_SRC_ALPHA);
    glGetIntegerv(GL_BLEND_DST, &value);
    EXPECT_EQ(value, GL_ONE_MINUS_SRC_ALPHA);
    EXPECT_TRUE(glIsEnabled(GL_ALPHA_TEST));
    glGetIntegerv(GL_ALPHA_TEST_FUNC, &value);
    EXPECT_EQ(value, GL_NOTEQUAL);
    // Starting at -1 keeps a query that writes nothing from passing as the expected 0. Together
    // with GL_NOTEQUAL, a reference of 0 discards fully transparent pixels and lets every other
    // alpha through.
    GLfloat ref = -1;
    glGetFloatv(GL_ALPHA_TEST_REF, &ref);
    EXPECT_EQ(ref, 0.0f);
    glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &value);
    EXPECT_EQ(value, GL_MODULATE);
    // Rows of texture data are read without padding; with OpenGL's default of 4, rows whose byte
    // length is not a multiple of four would be read askew.
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &value);
    EXPECT_EQ(value, 1);
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], 640);
    EXPECT_EQ(viewport[3], 480);
    EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(GraphicsDevice, ViewUnitsArePixelsCentredWithYUp) {
    graphics()->clear(JColor(0, 0, 0, 255));
    // View x 100..140 and y 50..90: window columns 420..460, rows 150..190
    // from the top.
    const float rect[4] = {100, 50, 140, 90};
    // Column is 320 + x and row is 240 - y, so the corner at x 100, y 90 lands on column 420, row
    // 150. The samples below keep a pixel or two away from the edges, where rounding could decide.
    drawFilledRect(rect, JColor(255, 0, 0, 255));
    const std::vector<uint32_t> px = readBack();
    EXPECT_EQ(pixelAt(px, 440, 170), 0x0000FFu);
    EXPECT_EQ(pixelAt(px, 421, 151), 0x0000FFu);
    EXPECT_EQ(pixelAt(px, 458, 188), 0x0000FFu);
    EXPECT_EQ(pixelAt(px, 200, 170), 0u);  // the mirror image in x stays empty
    EXPECT_EQ(pixelAt(px, 440, 310), 0u);  // and so does the mirror image in y
    EXPECT_EQ(pixelAt(px, 418, 170), 0u);
    EXPECT_EQ(pixelAt(px, 440, 192), 0u);
}

TEST_F(GraphicsDevice, ClearUsesTheColourAndIgnoresItsAlpha) {
    graphics()->clear(JColor(10, 200, 30, 255));
    GLfloat clearColour[4] = {};
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColour);
    // The colour went in with alpha 255, so the 0 shows that the given alpha was replaced.
    EXPECT_EQ(clearColour[3], 0.0f);
    const std::vector<uint32_t> px = readBack();
    // Red is the lowest byte: 0x1E is blue 30, 0xC8 green 200 and 0x0A red 10. Two opposite
    // corners are sampled to show that the whole window was cleared.
    EXPECT_EQ(pixelAt(px, 0, 0), 0x1EC80Au);
    EXPECT_EQ(pixelAt(px, 639, 479), 0x1EC80Au);
    graphics()->present();
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(GraphicsDevice, ProjectionSavesAndRestoresByValue) {
    Matrix saved;
    graphics()->getProjectionMatrix(saved);
    Matrix other;
    // Sixteen different values reveal a transposed or shifted copy. Whole numbers this small are
    // exact in a float, so plain equality is enough below.
    for (int i = 0; i < 16; ++i) other.m[i] = float(i + 1);
    graphics()->setProjectionMatrix(other);
    GLint mode = 0;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    // Setting the projection must leave the model view matrix selected, or later transforms would
    // be multiplied into the projection.
    EXPECT_EQ(mode, GL_MODELVIEW);
    Matrix read;
    graphics()->getProjectionMatrix(read);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(read.m[i], other.m[i]);
    graphics()->setProjectionMatrix(saved);
    graphics()->getProjectionMatrix(read);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(read.m[i], saved.m[i]);
    // The eye sits fovWidth / 2 in front of the plane z = 0: w of the origin.
    EXPECT_FLOAT_EQ(saved.m[15], 320.0f);
}

TEST_F(GraphicsDevice, NewFilterAloneNeedsNoRestart) {
    // The size stays the same while vertical sync goes from No to Yes, so this also shows that a
    // change of bUseVSync asks for no restart.
    graphics()->changePresentationParameters(640, 480, false, false, true);
    EXPECT_FALSE(jov()->bRestartPending);
    EXPECT_FALSE(graphics()->bBilinearFilter);
    EXPECT_TRUE(graphics()->bUseVSync);
    EXPECT_EQ(logText().find("Restarting to apply configuration."), std::string::npos);
    GLint filter = 0;
    // This reads the texture bound at the moment: the setting must have reached OpenGL and not
    // just the field.
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &filter);
    EXPECT_EQ(filter, GL_NEAREST);
}

TEST_F(GraphicsDevice, NewSizeAsksTheEngineForARestart) {
    graphics()->changePresentationParameters(800, 600, false, true, false);
    // The call stores the new size and raises the flag; the viewport is checked only after
    // restorePresentation() below.
    EXPECT_TRUE(jov()->bRestartPending);
    EXPECT_EQ(graphics()->screenWidth, 800);
    EXPECT_EQ(graphics()->screenHeight, 600);
    const std::string log = logText();
    const std::string line = "changePresentationParameters(): Restarting to apply configuration.";
    const size_t first = log.find(line);
    EXPECT_NE(first, std::string::npos);
    // The search resumes behind the first match, so a restart announced twice for one change would
    // be found.
    EXPECT_EQ(log.find("Restarting", first + line.size()), std::string::npos);

    // The restart itself: the next presentation has the new size.
    ASSERT_TRUE(graphics()->restorePresentation());
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], 800);
    EXPECT_EQ(viewport[3], 600);
}

TEST_F(GraphicsDevice, ShutdownWritesTheFiveKeysBack) {
    graphics()->screenWidth = 800;
    graphics()->bBilinearFilter = false;
    graphics()->fovWidth = 1;  // not one of the five
    // Deleting the device is what writes the settings back. The pointer is cleared next so that
    // nothing reaches the deleted object through it, while the configuration remains readable.
    delete jov()->graphics;
    jov()->graphics = nullptr;
    MemoryIniFile* config = jov()->config;
    EXPECT_EQ(config->getInt(SECTION, "screenWidth"), 800);
    EXPECT_EQ(config->getString(SECTION, "bBilinearFilter"), "No");
    EXPECT_EQ(config->getString(SECTION, "bFullScreen"), "No");
    // The field was set to 1, but the configuration must keep the 640 stored at the start.
    EXPECT_EQ(config->getInt(SECTION, "fovWidth"), 640);
}

class OddFieldOfView : public GraphicsEngine {
protected:
    // The odd width goes in through the fixture's hook, because the test body finds the device
    // already running.
    void configure() override { jov()->config->setInt("JovGraphics", "fovWidth", 641); }
};

TEST_F(OddFieldOfView, EyeDistanceIsTruncatedToWholeUnits) {
    Matrix projection;
    graphics()->getProjectionMatrix(projection);
    // A floating-point division would give 320.5 and fail here.
    EXPECT_FLOAT_EQ(projection.m[15], 320.0f);  // 641 / 2 in integers
}

TEST_F(GraphicsDevice, PendingOpenGLErrorIsCaughtByTheRenderStateCheck) {
    // An unknown value makes glEnable record an error and change nothing else. OpenGL keeps the
    // error until it is fetched, so the next check reports it under setGlobalRenderState(),
    // although an earlier call caused it.
    EXPECT_JOV_FATAL_TEXT(
        {
            glEnable(0x1234);  // GL_INVALID_ENUM, left pending
            graphics()->setGlobalRenderState();
        },
        "Error: GL_INVALID_ENUM\n Statement: 0\n Function: setGlobalRenderState()");
}
