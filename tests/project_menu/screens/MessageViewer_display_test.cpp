// The status lines of the web screens: wrapping, the line limit, blank
// lines, text from outside reduced to what the font shows, a word wider
// than the view kept whole, the fade after the latest message, and where
// the lines are drawn.
#include "MessageViewer.h"

#include <gtest/gtest.h>

#include <string>

#include "FontDisplay.h"
#include "Global.h"

namespace {
// Feeds messages to a MessageViewer and checks the lines it stores, its fade value and the pixels
// it draws. PlainGlobal supplies the medium font through pGlobal while its empty initGame keeps
// any game start-up out. The drawing tests call tick, beginFrame and render in that order and then
// read the window back; the fade test sets the frame time by hand instead of waiting.
class PlainGlobal : public Global {
public:
    void initGame() override {}
};
}  // namespace

class Messages : public fonttest::FontDisplay {
protected:
    // The global object and its medium font are in place before the viewer is built, so its
    // constructor can already use them.
    void SetUp() override {
        FontDisplay::SetUp();
        if (HasFatalFailure()) return;
        pGlobal = &app;
        app.fontMedium = smallFont();
        viewer = new MessageViewer();
        root->add(viewer);
    }
    // The app object is a member of this fixture and goes with it, so the global pointer is
    // cleared before anything else is torn down.
    void TearDown() override {
        pGlobal = nullptr;
        FontDisplay::TearDown();
    }
    int widthOf(const JString& text) const { return font->getTextSize(text).width; }
    // Rows of the window (top first) that hold any lit pixel, as a band.
    std::pair<int, int> litRows() const {
        // A pixel counts as lit when its low byte, the red part, is above 100. The band runs from
        // the first lit row to the last, gaps between lines included, and is {-1, -1} when nothing
        // is lit.
        const auto shot = readBack();
        int first = -1, last = -1;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x)
                if ((pixelAt(shot, x, y) & 0xFF) > 100) {
                    if (first < 0) first = y;
                    last = y;
                    break;
                }
        return {first, last};
    }

    PlainGlobal app;
    MessageViewer* viewer = nullptr;
};

TEST_F(Messages, WrapsToTheViewWidthBreaksAtBarsAndKeepsTheNewestTen) {
    EXPECT_EQ(viewer->wrapWidth, 630);
    EXPECT_EQ(viewer->lineStep, -float(font->lineHeight));
    std::string words;
    for (int i = 0; i < 60; ++i) words += "status" + std::to_string(i) + " ";
    viewer->addMessage("first|second");
    ASSERT_EQ(viewer->getLines().size(), 2u);
    EXPECT_EQ(viewer->getLines()[0], "first");
    EXPECT_EQ(viewer->getLines()[1], "second");

    viewer->addMessage(words);
    // Takes off the two lines of the first message. The number is right as long as no line has
    // been dropped yet, and the last check of this test builds on it.
    const size_t wrapped = viewer->getLines().size() - 2;
    EXPECT_GE(wrapped, 3u);
    for (const JString& line : viewer->getLines()) EXPECT_LE(widthOf(line), 630) << line;

    // Ten messages of one line each fill the limit exactly, so all earlier lines are gone and the
    // front is known.
    for (int i = 0; i < 10; ++i) viewer->addMessage("line " + std::to_string(i));
    ASSERT_EQ(viewer->getLines().size(), 10u) << "older lines are dropped";
    EXPECT_EQ(viewer->getLines().front(), "line 0");
    viewer->addMessage(words);
    EXPECT_EQ(viewer->getLines().front(), "line " + std::to_string(wrapped)) << "as many pushed out as added";
}

TEST_F(Messages, AnEmptyMessageIsABlankLineThatCounts) {
    viewer->addMessage("a");
    viewer->addMessage("");
    viewer->addMessage("b");
    ASSERT_EQ(viewer->getLines().size(), 3u);
    EXPECT_EQ(viewer->getLines()[1], "");
}

TEST_F(Messages, OutsideTextKeepsOnlyWhatTheFontShowsAndAnOverlongWordStaysWhole) {
    // A reply with a colour marker cut short, control bytes and one long word.
    viewer->addMessage(
        std::string("OK\x1e"
                    "12\x07 done\r\x01"));
    ASSERT_EQ(viewer->getLines().size(), 1u);
    // The cast to unsigned keeps bytes above 127 from counting as negative and failing the check.
    for (char c : viewer->getLines()[0]) EXPECT_GE(static_cast<unsigned char>(c), 32) << viewer->getLines()[0];
    EXPECT_NE(viewer->getLines()[0].find("done"), std::string::npos);

    const std::string unbroken(400, 'W');
    ASSERT_GT(widthOf(unbroken), 630);
    viewer->addMessage("before " + unbroken + " after");
    // One line is left from the reply above, and the long word splits the second message into
    // three.
    ASSERT_EQ(viewer->getLines().size(), 4u);
    EXPECT_EQ(viewer->getLines()[1], "before");
    EXPECT_EQ(viewer->getLines()[2], unbroken) << "no part of the word is hidden";
    EXPECT_EQ(viewer->getLines()[3], "after");
}

TEST_F(Messages, FadesDuringTheLastSecondOfTheDisplayTime) {
    viewer->tick(0.0, 0.0);
    EXPECT_EQ(viewer->getFade(), 1.0f) << "no display time: never fades";
    viewer->displayTime = 5.0;
    // The message is stamped at 100 s and shown for 5 s, so it ends at 105 s. The fade is the time
    // left, held between 0 and 1: 1.1 s left at 103.9 gives 1, 0.75 s left at 104.25 gives 0.75,
    // and 106 gives 0.
    jov()->timer.frameStart = 100.0;
    viewer->addMessage("hello");
    struct Case {
        double at;
        float fade;
    };
    for (const Case& c : {Case{103.9, 1.0f}, Case{104.25, 0.75f}, Case{105.0, 0.0f}, Case{106.0, 0.0f}}) {
        jov()->timer.frameStart = c.at;
        viewer->tick(0.0, 0.0);
        EXPECT_NEAR(viewer->getFade(), c.fade, 1e-4) << c.at;
    }
    // The clock still stands at 106 s, past the first message's end; a new message starts the
    // display time afresh.
    viewer->addMessage("again");
    viewer->tick(0.0, 0.0);
    EXPECT_EQ(viewer->getFade(), 1.0f);
}

TEST_F(Messages, DrawsFromTheAnchorDownOrUpwardFromTheNewest) {
    const float L = float(font->lineHeight);
    // lineStep is negative because y grows upward and lines go down. With ten lines this gives
    // -0.5 * 10 * -L = 5L, which centres the block on the window.
    viewer->position = V3(0.0f, -0.5f * float(viewer->lineCount) * viewer->lineStep, 0.0f);
    EXPECT_EQ(viewer->position.y, 5.0f * L);
    for (int i = 0; i < 10; ++i) viewer->addMessage("HHHH");
    viewer->tick(0.0, 0.0);
    beginFrame();
    viewer->render();
    const auto [top, bottom] = litRows();
    // Ten lines from y = 5L down to the tenth at y = -4L, each one line tall.
    EXPECT_NEAR(top, 240 - 5 * L, L);
    // The tenth line starts at 5L - 9L = -4L and ends at -5L. Window row 240 is y = 0, so that
    // edge lies at row 240 + 5L.
    EXPECT_NEAR(bottom, 240 + 5 * L, L);

    // This viewer is not added to root and keeps its default position, so its anchor is the middle
    // of the window, row 240.
    MessageViewer upward;
    upward.bGrowUpward = true;
    upward.addMessage("HHHH");
    upward.addMessage("HHHH");
    upward.tick(0.0, 0.0);
    beginFrame();
    upward.render();
    const auto [upTop, upBottom] = litRows();
    EXPECT_NEAR(upTop, 240 - L, 2) << "the older line one step above the anchor";
    EXPECT_LT(upBottom, 240 + L) << "the newest hangs from the anchor";

    viewer->bHidden = true;
    beginFrame();
    viewer->render();
    EXPECT_EQ(litRows().first, -1);
}

TEST_F(Messages, DimsEveryLineButTheNewest) {
    viewer->bDimOlderLines = true;
    viewer->addMessage("HHHH");
    viewer->addMessage("HHHH");
    viewer->tick(0.0, 0.0);
    beginFrame();
    viewer->render();
    const auto shot = readBack();
    int brightOld = 0, brightNew = 0;
    const int L = font->lineHeight;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            // Keeps the brightest red above and below row 240 + L/2. The older line starts at row
            // 240 and the newest one step lower; the older line's lower half falls into the second
            // band, but being dim it does not change that maximum.
            const int red = int(pixelAt(shot, x, y) & 0xFF);
            (y < 240 + L / 2 ? brightOld : brightNew) = std::max(y < 240 + L / 2 ? brightOld : brightNew, red);
        }
    // A dimmed line has about half of the full 255.
    EXPECT_NEAR(brightOld, 127, 8);
    EXPECT_GT(brightNew, 240);
}
