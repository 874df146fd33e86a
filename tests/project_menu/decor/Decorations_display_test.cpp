// The screen decorations: the fader's rate and cover, the pointer's press
// frames, the progress bar's fill, and the starfield's fixed tile grid.
#include <gtest/gtest.h>

#include "Context.h"
#include "MousePointer.h"
#include "Percentage.h"
#include "Quad.h"
#include "RadialFader.h"
#include "ShellEngine.h"
#include "Skin.h"
#include "Starfield.h"

namespace {
// Ticks and draws the fader, the pointer, the progress bar and the star backdrop one at a time on
// a screen cleared to white, so that black or coloured pixels must come from the decoration. State
// is checked on the object after tick or setValue, and the picture through draw, which renders the
// screen and reads it back. Pixels count from the upper left of a 640 by 480 view, while positions
// have their origin in the middle with y upwards.
constexpr uint32_t WHITE = 0xFFFFFF;
constexpr uint32_t BLACK = 0x000000;
// The tile picture's colour as pixelAt reads it back.
constexpr uint32_t STARS = 0x2040C0;
}  // namespace

class Decorations : public ShellEngine {
protected:
    void SetUp() override {
        ShellEngine::SetUp();
        screen = new Context();
        screen->clearColor = JColor(255, 255, 255, 255);
    }
    void TearDown() override {
        delete screen;
        ShellEngine::TearDown();
    }
    std::vector<uint32_t> draw() {
        screen->renderContext();
        return readBack();
    }

    Context* screen = nullptr;
};

TEST_F(Decorations, TheFaderMovesTowardItsTargetAtHalfALevelASecond) {
    RadialFader fader;
    EXPECT_EQ(fader.level, 0.0f);
    fader.level = 1.0f;
    fader.tick(0.0, 1.0);
    EXPECT_FLOAT_EQ(fader.level, 0.5f);
    // From 0.5 a step of 1.5 s would cover 0.75 and pass 0, so the level stops there. Later 0.2 s
    // moves it by 0.1, and 10 s would pass 0.3 but stop on it.
    fader.tick(0.0, 1.5);
    EXPECT_EQ(fader.level, 0.0f) << "stops at the target";
    fader.target = 0.3f;
    fader.tick(0.0, 0.2);
    EXPECT_FLOAT_EQ(fader.level, 0.1f);
    fader.tick(0.0, 10.0);
    EXPECT_FLOAT_EQ(fader.level, 0.3f);
}

TEST_F(Decorations, TheFaderCoversTheWholeViewAtFullLevelAndDrawsNothingAtRest) {
    RadialFader* fader = new RadialFader();
    screen->addTail(fader);
    std::vector<uint32_t> pixels = draw();
    EXPECT_EQ(pixelAt(pixels, 320, 240), WHITE) << "level 0 draws nothing";

    fader->level = 1.0f;
    pixels = draw();
    for (auto [x, y] : {std::pair{0, 0}, {639, 0}, {320, 240}, {0, 479}, {639, 479}}) {
        EXPECT_EQ(pixelAt(pixels, x, y), BLACK) << x << "," << y;
    }

    // Half way the cover has slid toward the lower right: the upper left is clear.
    fader->level = 0.5f;
    pixels = draw();
    EXPECT_EQ(pixelAt(pixels, 5, 5), WHITE);
    EXPECT_EQ(pixelAt(pixels, 635, 475), BLACK);
}

TEST_F(Decorations, ThePointerFollowsTheMouseAndPlaysItsPressFrames) {
    MousePointer* pointer = new MousePointer();
    screen->addTail(pointer);
    const std::vector<Skin*>& frames = pointer->pImage->skins;
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_EQ(pointer->pSkin, frames[0]);

    jov()->currentContext = screen;
    screen->mouseWorld = V3(12.0f, -34.0f, 5.0f);
    jov()->input->mouseButtons[0] = 1;
    // The press level rises by 8 a second, so 1/16 s gives 0.5 and another 1/16 s gives 1.
    // Multiplied by 3 and truncated it picks the frame: 1.5 gives 1, and 3 gives 3.
    pointer->tick(0.0, 0.0625);
    EXPECT_EQ(pointer->position.x, 12.0f);
    EXPECT_EQ(pointer->position.y, -34.0f);
    EXPECT_EQ(pointer->position.z, 0.0f);
    EXPECT_EQ(pointer->pSkin, frames[1]) << "half pressed: frame trunc(0.5 * 3)";
    pointer->tick(0.0, 0.0625);
    EXPECT_EQ(pointer->pSkin, frames[3]) << "fully pressed after 1/8 s";
    pointer->tick(0.0, 1.0);
    EXPECT_EQ(pointer->pressLevel, 1.0f);

    // Both changes come before the next tick, so the pointer passes from one button to the other
    // without a released moment.
    jov()->input->mouseButtons[0] = 0;
    jov()->input->mouseButtons[1] = 1;
    pointer->tick(0.0, 0.125);
    EXPECT_EQ(pointer->pSkin, frames[3]) << "the right button holds it too";
    jov()->input->mouseButtons[1] = 0;
    pointer->tick(0.0, 0.125);
    EXPECT_EQ(pointer->pSkin, frames[0]) << "released after 1/8 s";
    // The screen is deleted in TearDown, so the engine must not keep pointing to it.
    jov()->currentContext = nullptr;
}

TEST_F(Decorations, TheBarShowsTheLeftShareOfItsFill) {
    Texture* image = static_cast<Texture*>(jov()->resourceManager->find("gui-game-progressBar", true));
    Percentage* bar = new Percentage(image, 0, 1);
    screen->addTail(bar);
    const Quad* fill = static_cast<const Quad*>(bar->fill.pSkin);
    EXPECT_EQ(bar->pSkin, image->skins[0]);
    EXPECT_EQ(bar->fill.position.x, -50.0f) << "the fill region, 100 wide, starts at its left end";
    struct Case {
        float value;
        float width;
    };
    for (const Case& c :
         {Case{0.0f, 0.0f}, Case{0.5f, 50.0f}, Case{1.0f, 100.0f}, Case{1.5f, 100.0f}, Case{-2.0f, 0.0f}}) {
        bar->setValue(c.value);
        EXPECT_EQ(bar->value, c.value) << "stored as given";
        EXPECT_FLOAT_EQ(fill->width, c.width) << c.value;
        // The texture share shrinks with the quad, so the fill is cut off and not squeezed: 50
        // units wide shows 50 texels.
        EXPECT_FLOAT_EQ(fill->texRight - fill->texLeft, c.width / float(image->width)) << c.value;
    }

    // Drawn: green fill up to the share, grey frame beyond it.
    bar->setValue(0.5f);
    const std::vector<uint32_t> pixels = draw();
    // The full fill runs from pixel 270 to 370 and at one half ends at 320, so 280 is inside it
    // and 330 beyond.
    EXPECT_EQ(pixelAt(pixels, 320 - 40, 240), 0x00FF00u);
    EXPECT_EQ(pixelAt(pixels, 320 + 10, 240), 0x808080u);
}

class StarfieldTiles : public Decorations {
protected:
    void SetUp() override {
        Decorations::SetUp();
        writeTGA("stars.tga", 64, 64, [](int, int) { return 0xFF2040C0u; });
        Texture* stars = new Texture(JString("stars.tga"), 0);
        // The name is registered before the field is made, so the field can find this picture
        // under it.
        Loader::registerImage("starfield", stars);
        stars->skins[0]->setOrigin(1);
        field = new Starfield();
        screen->addTail(field);
    }
    Starfield* field = nullptr;
};

TEST_F(StarfieldTiles, TilesCoverTheViewFromOneCellBeyondTheLowerLeftEdge) {
    const int before = jov()->statRenderables;
    const std::vector<uint32_t> pixels = draw();
    // Columns from -384 (left edge -320 is negative: one cell further) to 256,
    // rows from -256 to 192: 11 x 8 tiles, the last one drawn at (256, 192).
    EXPECT_EQ(jov()->statRenderables - before, 88);
    // One object draws the grid by moving from cell to cell, so it is left at the last tile, whose
    // 64 pixels reach 320, the right edge.
    EXPECT_EQ(field->position.x, 256.0f);
    EXPECT_EQ(field->position.y, 192.0f);
    for (auto [x, y] : {std::pair{0, 0}, {639, 0}, {320, 240}, {0, 479}, {639, 479}}) {
        EXPECT_EQ(pixelAt(pixels, x, y), STARS) << x << "," << y;
    }
}

TEST_F(StarfieldTiles, RightShiftAndF9GiveAPlainBlackBackdropForTheScreenshotFrameOnly) {
    constexpr int F9 = 67, RSHIFT = 54, LSHIFT = 42;
    setKey(RSHIFT, true);
    setKey(F9, true);
    EXPECT_EQ(pixelAt(draw(), 320, 240), BLACK);
    // F9 is still down after this, but no longer newly pressed.
    nextFrame();
    EXPECT_EQ(pixelAt(draw(), 320, 240), STARS) << "only in the frame F9 went down";
    setKey(F9, false);
    setKey(RSHIFT, false);
    // A frame with both keys up makes the next F9 a new press. Without it the stars would show
    // because F9 was merely held, whichever Shift was down.
    nextFrame();
    setKey(LSHIFT, true);
    setKey(F9, true);
    EXPECT_EQ(pixelAt(draw(), 320, 240), STARS) << "left Shift leaves the stars";
}
