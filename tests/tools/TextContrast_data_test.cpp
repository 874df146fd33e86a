// The fixed text colours of the screens against the generated pictures they
// are drawn on: every pixel under a text must leave it a contrast ratio of
// 4.5:1 or more (relative luminance, as accessibility guidelines measure it),
// whatever lies behind the picture. A disabled widget's dimmed caption is
// left out: the guidelines ask no contrast of inactive controls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "GeneratedFonts.h"
#include "TestEngine.h"

namespace {

using fontdata::Box;

struct Rgb {
    double r, g, b;
};

double channel(double c) {
    c /= 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double luminance(Rgb c) { return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b); }
double contrast(Rgb a, Rgb b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// One frame of a generated picture, in its own pixels, top row first.
struct Frame {
    int width = 0, height = 0;
    std::vector<double> rgba;  // 0..255 per channel
    const double* at(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
};

Frame loadFrame(const std::string& file, int region) {
    const std::string path = std::string(JOV_BINARY_DIR) + "/data-stage/" + file;
    testsupport::TgaPicture picture;
    EXPECT_TRUE(testsupport::parseTga(testsupport::readWholeFile(path), picture)) << path;
    const std::vector<Box> regions = fontdata::readRegions(path + ".ini");
    Frame f;
    if (region >= static_cast<int>(regions.size())) {
        ADD_FAILURE() << path << " has no region " << region;
        return f;
    }
    const Box& b = regions[static_cast<std::size_t>(region)];
    f.width = b.right - b.left;
    f.height = b.bottom - b.top;
    for (int y = b.top; y < b.bottom; ++y)
        for (int x = b.left; x < b.right; ++x)
            for (int c = 0; c < 4; ++c)
                f.rgba.push_back(picture.rgba[(static_cast<std::size_t>(y) * picture.width + x) * 4 + c]);
    return f;
}

// The frame drawn over another (alpha blending), as a widget's highlight is drawn over its bar.
Frame over(const Frame& top, const Frame& under) {
    Frame out = under;
    for (std::size_t i = 0; i < out.rgba.size(); i += 4) {
        const double a = top.rgba[i + 3] / 255.0;
        for (int c = 0; c < 3; ++c) out.rgba[i + c] = top.rgba[i + c] * a + under.rgba[i + c] * (1 - a);
        out.rgba[i + 3] = 255 - (255 - under.rgba[i + 3]) * (1 - a);
    }
    return out;
}

// The pixel as it shows over a backdrop of one grey level.
Rgb shown(const double* p, double backdrop) {
    const double a = p[3] / 255.0;
    return {p[0] * a + backdrop * (1 - a), p[1] * a + backdrop * (1 - a), p[2] * a + backdrop * (1 - a)};
}

// The lowest contrast of the colour against the pixels of the rows and
// columns, over a black and over a white backdrop.
double lowestContrast(const Frame& f, Rgb text, int top, int bottom, int left, int right) {
    double lowest = 1000;
    for (int y = std::max(0, top); y < std::min(f.height, bottom); ++y)
        for (int x = std::max(0, left); x < std::min(f.width, right); ++x)
            for (double backdrop : {0.0, 255.0}) lowest = std::min(lowest, contrast(text, shown(f.at(x, y), backdrop)));
    return lowest;
}

const Rgb kNormal{128, 192, 255};  // a widget's caption and value
const Rgb kWhite{255, 255, 255};   // the same while hovered
const Rgb kPanelTitle{144, 168, 192};  // the group panel's title

class TextContrast : public TestEngine {
protected:
    // Rows a line of a font covers, from the tops of its accents to its
    // descenders, when the line's top is at lineTop.
    static void inkRows(int font, int lineTop, int& top, int& bottom) {
        fontdata::BuiltFont built(fontdata::recipes()[static_cast<std::size_t>(font)]);
        const FontQuad::Symbol& e = built.font.symbolData[0xE9];
        const Box accent = built.accentOf(0xE9)->ink();
        top = lineTop + std::min(built.glyphOf('H')->ink().top, accent.top - e.accentDy);
        bottom = lineTop + built.glyphOf('g')->ink().bottom;
    }
    // The same for a line of the medium font centred on row centre (flags 0x10).
    static void mediumLineRows(int centre, int& top, int& bottom) {
        inkRows(2, centre - fontdata::BuiltFont(fontdata::recipes()[2]).font.lineHeight / 2, top, bottom);
    }
};

TEST_F(TextContrast, WidgetCaptionsReadOnTheirBarsAndOnTheirHighlights) {
    for (const char* file : {"gfx/gui/game/button.tga", "gfx/gui/game/editbox.tga"}) {
        SCOPED_TRACE(file);
        const Frame bar = loadFrame(file, 0);
        const Frame lit = over(loadFrame(file, 1), bar);
        ASSERT_GT(bar.height, 0);
        int top = 0, bottom = 0;
        mediumLineRows(bar.height / 2, top, bottom);
        // The rounded ends are passed over: captions keep to the bar's middle.
        const int end = std::string(file).find("button") != std::string::npos ? bar.height / 2 : 8;
        EXPECT_GE(lowestContrast(bar, kNormal, top, bottom, end, bar.width - end), 4.5)
            << "rows " << top << ".." << bottom;
        EXPECT_GE(lowestContrast(lit, kWhite, top, bottom, end, bar.width - end), 4.5)
            << "rows " << top << ".." << bottom;
    }
}

TEST_F(TextContrast, ThePanelHidesWhatIsUnderIt) {
    // The group panel stretches the button's first frame; its middle stays opaque.
    const Frame bar = loadFrame("gfx/gui/game/button.tga", 0);
    for (int y = 3; y < bar.height - 3; ++y)
        for (int x = bar.height / 2; x < bar.width - bar.height / 2; ++x)
            ASSERT_EQ(bar.at(x, y)[3], 255) << x << "," << y;
}

TEST_F(TextContrast, GroupPanelTitlesReadOnThePanel) {
    // The panel is the button's first frame stretched with 16-pixel borders;
    // its title is centred 30 pixels below the panel's top edge. For each
    // panel height the screens use, the frame rows sampled under the title.
    const Frame bar = loadFrame("gfx/gui/game/button.tga", 0);
    int top = 0, bottom = 0;
    mediumLineRows(30, top, bottom);
    for (int panelHeight : {256, 300, 384}) {
        SCOPED_TRACE(panelHeight);
        const double scale = double(bar.height - 32) / double(panelHeight - 32);
        const auto frameRow = [&](int panelRow) { return 16.0 + (panelRow + 0.5 - 16.0) * scale; };
        // Filtering blends the two rows round each sampling point.
        const int first = int(std::floor(frameRow(top) - 0.5)), last = int(std::floor(frameRow(bottom - 1) - 0.5)) + 1;
        const double lowest = lowestContrast(bar, kPanelTitle, first, last + 1, 16, bar.width - 16);
        EXPECT_GE(lowest, 4.5) << "frame rows " << first << ".." << last;
    }
}

TEST_F(TextContrast, TheHudsWhiteTextsReadOnTheirPlates) {
    // An award item is centred on its row's y; its caption and points hang
    // from 5 pixels above it, across the plate.
    for (int icon = 1; icon <= 5; ++icon) {
        SCOPED_TRACE(icon);
        const Frame plate = loadFrame("gfx/qro/hud.tga", icon);
        int top = 0, bottom = 0;
        inkRows(1, plate.height / 2 - 5, top, bottom);
        EXPECT_GE(lowestContrast(plate, kWhite, top, bottom, 6, plate.width - 6), 4.5) << top << ".." << bottom;
    }
    // The score hangs from y 2 at x 2 over the top panel, centred on (50, 0).
    const Frame panel = loadFrame("gfx/qro/hud.tga", 0);
    const int left = panel.width / 2 - 48;
    int top = 0, bottom = 0;
    inkRows(2, panel.height / 2 + 2, top, bottom);
    EXPECT_GE(lowestContrast(panel, kWhite, top, bottom, left, left + 100), 4.5) << top << ".." << bottom;
}

TEST_F(TextContrast, TheScoreEntrysScoresReadOnTheStage) {
    // The stage's picture is centred on the screen (frame 0, 638 x 238, so its
    // column c is screen x c + 1 and its row r screen y r + 121); each player's
    // score hangs centred from (160 or 480, 290), over the star field where
    // the picture is clear: black, for the check.
    const Frame stage = loadFrame("gfx/qro/burgerjoint.tga", 0);
    ASSERT_EQ(stage.width, 638);
    Frame overSky = stage;
    for (std::size_t i = 0; i < overSky.rgba.size(); i += 4) {
        const double a = overSky.rgba[i + 3] / 255.0;
        for (int c = 0; c < 3; ++c) overSky.rgba[i + c] *= a;
        overSky.rgba[i + 3] = 255;
    }
    int top = 0, bottom = 0;
    inkRows(2, 290 - 121, top, bottom);
    for (int x : {160, 480}) {
        SCOPED_TRACE(x);
        EXPECT_GE(lowestContrast(overSky, kWhite, top, bottom, x - 1 - 50, x - 1 + 50), 4.5) << top << ".." << bottom;
    }
}

}  // namespace
