// Skinned items under both themes, drawn in a window: each style's picture
// and look, the frame sizes and borders the styles give, the hover fade, the
// focused and disabled looks.
#include "GUIitem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Camera.h"
#include "EventManager.h"
#include "GUIthemeMinimal.h"
#include "GUIthemeStandard.h"
#include "ShellEngine.h"
#include "StretchSkin.h"

namespace {

// The index into this table ties three things together: the name a picture is registered under,
// the colour lookColour gives it, and the look column of the style test below. A name moved or
// inserted shifts the others' colours and breaks the fixed indices, such as 7 for the button.
const char* const LOOK_NAMES[] = {
    "gui-invisible",          "gui-standard-generic",      "gui-standard-thickframe",
    "gui-standard-thinframe", "gui-standard-groove",       "gui-standard-panel-bevelinner",
    "gui-standard-editbox",   "gui-standard-button",       "gui-standard-button-nogroove",
    "gui-standard-tab",       "gui-standard-tab-selected", "gui-minimal-generic",
};
// Kept by hand equal to the number of names. There is little room to grow: red is 10 + 20 * k,
// which is 230 for k = 11 and 250 for k = 12, but 270 for k = 13 would spill into green.
constexpr int LOOKS = 12;

// The colour (0xBBGGRR as the window reads it back) of region r of look k:
// red tells the picture, green the region.
std::uint32_t lookColour(int k, int region) {
    // Look 7, region 1 gives red 150 (0x96), green 140 (0x8C) and blue 0x30, so 0x308C96. Blue is
    // never zero, so no look can be mistaken for the black background.
    return std::uint32_t(10 + 20 * k) | std::uint32_t(40 + 100 * region) << 8 | 0x300000u;
}

}  // namespace

// Gives the standard and minimal themes pictures whose pixels tell which look and region was
// drawn. A test builds an item, passes it to draw() and then checks a pixel or counts matching
// ones through the middle of the window.
class ThemedItems : public ShellEngine {
protected:
    // The tests compare colours for equality, so neighbouring regions must not be blended where a
    // picture is stretched.
    void configure() override { jov()->config->setBool("JovGraphics", "bBilinearFilter", false); }

    void SetUp() override {
        ShellEngine::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so without this
        // check the pictures would be made on a broken window.
        if (HasFatalFailure()) return;
        // Each look: three solid 16 x 16 regions side by side.
        for (int k = 0; k < LOOKS; ++k) {
            const std::string file = std::string(LOOK_NAMES[k]) + ".tga";
            // The regions cover 48 of the 64 columns. The rest repeat region 2, so x / 16 never
            // yields a fourth colour.
            writeTGA(file, 64, 16, [k](int x, int) { return 0xFF000000u | lookColour(k, x < 48 ? x / 16 : 2); });
            writeRegions(file, {{0, 0, 16, 16}, {16, 0, 16, 16}, {32, 0, 16, 16}});
            Loader::registerImage(LOOK_NAMES[k], new Texture(JString(file), 0));
        }
        camera = std::make_unique<Camera>();
        // From here one unit in the plane z = 0 covers one window pixel, which is why the tests
        // can compare item sizes directly with pixel counts.
        camera->position = V3(0, 0, -320);
        camera->target = V3(0, 0, 0);
        camera->tick(0.0, 0.0);
        standard = std::make_unique<GUIthemeStandard>();
        minimal = std::make_unique<GUIthemeMinimal>();
    }
    void TearDown() override {
        // The camera goes while the engine still stands. The themes are plain members and last
        // until the fixture itself is destroyed.
        camera.reset();
        ShellEngine::TearDown();
    }

    // The item alone on a black frame; its pixels (0xBBGGRR), top row first
    // through pixelAt.
    std::vector<std::uint32_t> draw(GUIitem& item) {
        // Clearing first keeps the pixels of an earlier draw out of the counts, as several tests
        // draw more than once.
        graphics()->clear(JColor(0, 0, 0, 255));
        camera->render();
        item.render();
        return readBack();
    }
    // The extent of the colour along the middle row, in window columns.
    int rowRun(const std::vector<std::uint32_t>& shot, std::uint32_t colour) const {
        // Matching pixels are counted wherever they lie, so a gap shows as a lower count and not
        // as a shorter run.
        int n = 0;
        for (int x = 0; x < 640; ++x) n += pixelAt(shot, x, 240) == colour ? 1 : 0;
        return n;
    }
    // The same count down window column 320, the horizontal middle.
    int columnRun(const std::vector<std::uint32_t>& shot, std::uint32_t colour) const {
        int n = 0;
        for (int y = 0; y < 480; ++y) n += pixelAt(shot, 320, y) == colour ? 1 : 0;
        return n;
    }

    std::unique_ptr<Camera> camera;
    std::unique_ptr<GUIthemeStandard> standard;
    std::unique_ptr<GUIthemeMinimal> minimal;
};

TEST_F(ThemedItems, EachStyleDrawsItsPictureAtTheFrameSize) {
    struct Case {
        const char* theme;
        int style;
        int look;   // index into LOOK_NAMES
        int frame;  // frame size minus content size
    };
    // The last number is twice the border the style adds on each side. Standard style 3 adds 2, so
    // content of 100 by 40 is drawn 104 by 44; the other standard styles add 1, and the minimal
    // theme adds none.
    const Case cases[] = {
        {"standard", 1, 0, 2}, {"standard", 2, 1, 2},  {"standard", 3, 2, 4},   {"standard", 4, 3, 2},
        {"standard", 5, 4, 2}, {"standard", 6, 5, 2},  {"standard", 7, 6, 2},   {"standard", 8, 7, 2},
        {"standard", 9, 8, 2}, {"standard", 10, 9, 2}, {"standard", 11, 10, 2}, {"minimal", 1, 0, 0},
        {"minimal", 2, 11, 0}, {"minimal", 7, 11, 0},  {"minimal", 11, 11, 0},
    };
    for (const Case& c : cases) {
        // The cast gives both branches of the conditional a common type; pointers to the two theme
        // classes would not convert to each other.
        GUItheme* theme = std::string(c.theme) == "standard" ? static_cast<GUItheme*>(standard.get()) : minimal.get();
        GUIitem item(theme, c.style);
        item.setSize(100, 40);
        const auto shot = draw(item);
        // Region 1 is the normal look. The focus test below shows region 2 as the focused look and
        // region 0 as the disabled one.
        const std::uint32_t normal = lookColour(c.look, 1);
        EXPECT_EQ(pixelAt(shot, 320, 240), normal) << c.theme << " style " << c.style;
        EXPECT_EQ(rowRun(shot, normal), 100 + c.frame) << c.theme << " style " << c.style;
        EXPECT_EQ(columnRun(shot, normal), 40 + c.frame) << c.theme << " style " << c.style;
        EXPECT_EQ(item.normalLook()->width, float(100 + c.frame));
    }
}

TEST_F(ThemedItems, StyleZeroKeepsTheLooksAndANewItemHasNone) {
    GUIitem bare(standard.get(), 0);
    bare.setSize(100, 40);
    EXPECT_EQ(bare.normalLook(), nullptr);
    // Zero is the cleared background, so 640 matches mean that the whole middle row stayed black.
    EXPECT_EQ(rowRun(draw(bare), 0), 640) << "nothing drawn";

    GUIitem item(standard.get(), 8);
    item.setSize(100, 40);
    item.setStyle(0);
    EXPECT_EQ(pixelAt(draw(item), 320, 240), lookColour(7, 1)) << "still the button";
}

TEST_F(ThemedItems, TabsAreCutWithTheirOwnBordersWhateverTheThemesMargins) {
    // Seven differs from the tabs' own 10 and 5, so a border taken from the wrong source shows up.
    standard->marginLeft = standard->marginTop = standard->marginBottom = standard->marginRight = 7;
    for (int style : {10, 11}) {
        GUIitem tab(standard.get(), style);
        for (StretchSkin* look : {tab.normalLook(), tab.focusedLook(), tab.disabledLook()}) {
            EXPECT_EQ(look->borderLeft, 10);
            EXPECT_EQ(look->borderTop, 5);
            EXPECT_EQ(look->borderBottom, 5);
            EXPECT_EQ(look->borderRight, 10);
        }
        tab.setStyle(2);
        EXPECT_EQ(tab.normalLook()->borderLeft, 7) << "a new style takes the theme's margins again";
    }
    GUIitem frame(standard.get(), 3);
    frame.setSize(100, 20);
    EXPECT_EQ(frame.inset, 2);
    // The new style refits the looks without another setSize: the width falls from 104 to 100 + 2
    // * 1 = 102, and the height becomes 20 + 2 * 1 = 22. The margins of 7 play no part in this.
    frame.setStyle(2);
    EXPECT_EQ(frame.inset, 1);
    EXPECT_EQ(frame.normalLook()->width, 102.0f);
    EXPECT_EQ(frame.disabledLook()->height, 22.0f);
}

TEST_F(ThemedItems, DisabledAndFocusedLooksWinOverNormalAndHover) {
    GUIitem item(standard.get(), 2);
    GUIitem other(standard.get(), 2);
    item.setSize(100, 40);
    other.setSize(10, 10);
    EXPECT_EQ(pixelAt(draw(item), 320, 240), lookColour(1, 1));
    jov()->eventManager->setFocus(&item);
    jov()->eventManager->hover.set(&other);
    EXPECT_EQ(pixelAt(draw(item), 320, 240), lookColour(1, 2)) << "focused while another is hovered";
    item.bDisabled = 1;
    EXPECT_EQ(pixelAt(draw(item), 320, 240), lookColour(1, 0)) << "disabled wins over focus";
    jov()->eventManager->setFocus(nullptr);
}

TEST_F(ThemedItems, HoverFadesTheCaptionInAQuarterSecondAndDisabledIgnoresIt) {
    GUIitem item(minimal.get(), 2);
    jov()->eventManager->hover.set(&item);
    // Four ticks of 0.05 make 0.2 seconds. The fade runs from 0 to 1 in 0.25 seconds, so it stands
    // at 0.2 / 0.25 = 0.8; the fifth tick completes it and the colour must match exactly.
    for (int i = 0; i < 4; ++i) item.tick(0.0, 0.05);
    EXPECT_TRUE(item.bHover);
    EXPECT_NEAR(item.hoverFade, 0.8, 1e-9);
    item.tick(0.0, 0.05);
    EXPECT_EQ(item.textColor.getWord(), item.colorHover.getWord());
    jov()->eventManager->hover.set(nullptr);
    for (int i = 0; i < 5; ++i) item.tick(0.0, 0.05);
    EXPECT_FALSE(item.bHover);
    EXPECT_EQ(item.textColor.getWord(), item.colorNormal.getWord());

    JovBase panel;
    panel.bDisabled = 1;
    panel.addTail(&item);
    jov()->eventManager->hover.set(&item);
    // A full quarter second under the pointer would complete the fade on an enabled item, so the
    // disabled colour here cannot be a fade that has not started yet.
    item.tick(0.0, 0.25);
    EXPECT_EQ(item.textColor.getWord(), item.colorDisabled.getWord()) << "disabled through its owner";
    // Both are locals and the panel is destroyed first, so the item is taken out while both still
    // exist.
    panel.remove(&item);
}
