// The menu widgets on a live screen stack: the item's hover fade, colours,
// highlight and hint, read-once clicks, the buttons' own reactions and the
// fatal caption place.
#include <gtest/gtest.h>

#include <algorithm>

#include "ContextMenu.h"
#include "ExpectFatal.h"
#include "Global.h"
#include "MenuButton.h"
#include "MenuButtonQuit.h"
#include "MenuButtonURL.h"
#include "MenuEngine.h"
#include "MenuGroup.h"
#include "MenuItem.h"

namespace {

// Drives menu widgets through real frames and checks their fields, their colours and the pixels
// they leave on the screen. The fixture pushes one empty ContextMenu, and a test hangs its widgets
// on it with add(). A test then moves the pointer or presses the mouse and runs a frame() so that
// the widgets react. Pixel checks need draw() before readBack(), and pixel() turns view points
// into window pixels.
class MenuWidgets : public MenuEngine {
protected:
    void SetUp() override {
        MenuEngine::SetUp();
        // A fatal gtest assertion only returns from the function it stands in, so a failed base
        // set-up has to be caught here before its stack is used.
        if (HasFatalFailure()) return;
        screen = new ContextMenu();
        // The stack deletes the screen once it is finished, so a test must not touch `screen`
        // after the frame that pops it.
        screen->bDeleteWhenFinished = true;
        stack->pushContext(screen);
        // Parks the pointer below all the widgets the tests add, so nothing is hovered until a
        // test moves it.
        pointAt(0.0f, -200.0f);
        frame();
    }
    template <class Widget>
    Widget* add(Widget* widget) {
        screen->addTail(widget);
        return widget;
    }
    // Window pixel of a view point (centred, y up).
    uint32_t pixel(const std::vector<uint32_t>& shot, int x, int y) const { return pixelAt(shot, 320 + x, 240 - y); }
    // Red sits in the lowest byte of a read-back word, green in the next and blue at bit 16.
    static int red(uint32_t rgb) { return int(rgb & 0xFF); }
    // The lowest channel: white only where all three are bright.
    static int grey(uint32_t rgb) { return std::min({int(rgb & 0xFF), int(rgb >> 8 & 0xFF), int(rgb >> 16 & 0xFF)}); }

    ContextMenu* screen = nullptr;
};

TEST_F(MenuWidgets, HoverFadesInAtFourPerSecondAndBackAtTheSameRate) {
    MenuItem* item = add(new MenuItem(0.0f, 0.0f, 0.0f, JString(), JString()));
    pointAt(10.0f, 5.0f);
    // Four ticks of 0.025 s make 0.1 s, which at four per second is a fade of 0.4.
    for (int i = 0; i < 4; ++i) frame(0.025);
    EXPECT_TRUE(item->bHover);
    EXPECT_NEAR(item->hoverFade, 0.4, 1e-6);
    const JColor expected(JColor(128, 192, 255, 255), JColor(255, 255, 255, 255), 0.4f);
    EXPECT_EQ(item->textColor.getWord(), expected.getWord());
    // 128 + 0.4 * (255 - 128) = 178.8, cut down to 178 and not rounded.
    EXPECT_EQ(item->textColor.red, 178);
    draw();
    // 0.4 of the full alpha 255 is 102; one step is allowed for rounding.
    EXPECT_NEAR(int(item->highlightLayer.color.alpha), 102, 1);

    // Another 0.3 s would carry the fade to 1.6, so this shows the clamp at 1.
    for (int i = 0; i < 12; ++i) frame(0.025);
    EXPECT_DOUBLE_EQ(item->hoverFade, 1.0);
    pointAt(0.0f, -200.0f);
    // The way back starts from the clamped 1.0, so 0.1 s gives 0.6; an overshoot kept from before
    // would show here.
    for (int i = 0; i < 4; ++i) frame(0.025);
    EXPECT_FALSE(item->bHover);
    EXPECT_NEAR(item->hoverFade, 0.6, 1e-6);
    for (int i = 0; i < 12; ++i) frame(0.025);
    EXPECT_DOUBLE_EQ(item->hoverFade, 0.0);
    EXPECT_EQ(item->textColor.getWord(), JColor(128, 192, 255, 255).getWord());
}

TEST_F(MenuWidgets, HoverHonoursTheBarsEdges) {
    // 200 wide, 32 high at (50, 20): x from -50 to 150, y from 4 to 36, left and bottom edges inside.
    MenuItem* item = add(new MenuItem(50.0f, 20.0f, 0.0f, JString(), JString()));
    // The first four cases cross the left and right edges on the bar's middle row, the last four
    // the bottom and top at x = 0.
    const struct {
        float x, y;
        bool inside;
    } cases[] = {{-50.0f, 20.0f, true}, {149.0f, 20.0f, true}, {150.0f, 20.0f, false}, {-51.0f, 20.0f, false},
                 {0.0f, 4.0f, true},    {0.0f, 35.0f, true},   {0.0f, 36.5f, false},   {0.0f, 3.0f, false}};
    // One item serves all the cases, so a hover that outlived a hit would fail the next miss.
    for (const auto& c : cases) {
        pointAt(c.x, c.y);
        frame();
        EXPECT_EQ(item->bHover, c.inside) << c.x << ", " << c.y;
    }
}

TEST_F(MenuWidgets, HighlightAndHintShowWhileHoveredAndEnabled) {
    MenuItem* item = add(new MenuItem(0.0f, 0.0f, 0.0f, JString(), JString("A helpful hint")));
    item->disabledHint = JString("Not now");
    // The hint's line stands on y = 4 - 240; its ink lies a few pixels above.
    auto hintInk = [&](const std::vector<uint32_t>& shot) {
        int inked = 0;
        for (int x = -100; x < 100; ++x) {
            // A pixel counts as ink when its red is above 128; the box covers the hint's line and
            // the rows just above it.
            for (int y = -236; y < -218; ++y) inked += red(pixel(shot, x, y)) > 128 ? 1 : 0;
        }
        return inked;
    };

    // The bar away from the pointer, which is drawn at the pointer's place.
    draw();
    std::vector<uint32_t> shot = readBack();
    EXPECT_LT(grey(pixel(shot, 60, 0)), 128) << "the plain bar";
    EXPECT_EQ(hintInk(shot), 0);

    pointAt(0.0f, 0.0f);
    // The highlight fades in, so it gets ten frames to reach full strength before the pixel at x =
    // 60 is read.
    for (int i = 0; i < 10; ++i) frame();
    draw();
    shot = readBack();
    EXPECT_GT(grey(pixel(shot, 60, 0)), 240) << "the full highlight over the bar";
    const int enabledInk = hintInk(shot);
    EXPECT_GT(enabledInk, 20);

    // The pointer stays where it is, so the flag alone accounts for the changes below.
    item->bDisabled = true;
    frame();
    // Half of the plain text colour 128, 192, 255, with the alpha left full.
    EXPECT_EQ(item->textColor.getWord(), JColor(64, 96, 128, 255).getWord());
    draw();
    shot = readBack();
    EXPECT_LT(grey(pixel(shot, 60, 0)), 128) << "a disabled item never shows its highlight";
    const int disabledInk = hintInk(shot);
    EXPECT_GT(disabledInk, 10);
    EXPECT_NE(disabledInk, enabledInk) << "the disabled hint is another text";
}

TEST_F(MenuWidgets, AClickIsSeenOnceInItsOwnFrame) {
    MenuButton* button = add(new MenuButton(0.0f, 0.0f, 0.0f, JString("Go"), JString()));
    pointAt(0.0f, 0.0f);
    frame();
    pressMouse(true);
    frame();
    EXPECT_TRUE(button->wasClicked());
    // Reading the click clears it, so a caller must keep the first answer if it needs it twice.
    EXPECT_FALSE(button->wasClicked());
    frame();  // still held: no new press
    EXPECT_FALSE(button->wasClicked());
    // The release gets a frame of its own, so the next click() is a new press and not a held
    // button.
    pressMouse(false);
    frame();

    button->bDisabled = true;
    click(0.0f, 0.0f);
    EXPECT_FALSE(button->wasClicked());
    // Enabled again, so that only the distance can make the next press miss.
    button->bDisabled = false;
    click(0.0f, 100.0f);
    EXPECT_FALSE(button->wasClicked()) << "a press away from the button";
}

// No dialog is opened here: the test writes the answer itself, 0 for Yes and 1 for No, and -1
// means that none is waiting.
TEST_F(MenuWidgets, AButtonWithAQuestionActsOnlyOnTheAnswerYes) {
    MenuButton* button = add(new MenuButton(0.0f, 0.0f, 0.0f, JString("Delete"), JString()));
    button->questionText = JString("Are you sure?");
    // What the dialog writes into the button's answer.
    button->answer = 1;
    frame();
    EXPECT_FALSE(button->wasClicked()) << "No";
    button->answer = 0;
    // A button disabled in the meantime still honours a Yes that is already waiting.
    button->bDisabled = true;
    frame();
    EXPECT_TRUE(button->wasClicked()) << "Yes, read on the button's next tick";
    EXPECT_EQ(button->answer, -1);
    frame();
    EXPECT_FALSE(button->wasClicked()) << "once";
}

TEST_F(MenuWidgets, QuitButtonClosesItsScreenAndLinkButtonEndsTheProgram) {
    MenuButtonURL* link = add(new MenuButtonURL(0.0f, 60.0f, 0.0f, JString("Web"), JString()));
    link->address = JString("http://example.invalid/");
    add(new MenuButtonQuit(0.0f, 0.0f, 0.0f, JString("Back"), JString()));
    click(0.0f, 60.0f);
    EXPECT_TRUE(stack->bDone);
    // The click leaves the address in root and raises the stack's done flag in the same go.
    EXPECT_EQ(root->urlToOpen, JString("http://example.invalid/"));

    // Pressed by hand so that exactly one frame runs before bFinished is read; the second frame
    // deletes the screen.
    pointAt(0.0f, 0.0f);
    pressMouse(true);
    frame();
    EXPECT_TRUE(screen->bFinished);
    frame();
    EXPECT_EQ(stack->getTop(), nullptr) << "the finished screen is popped and deleted";
}

TEST_F(MenuWidgets, PanelHeadingStandsThirtyPixelsBelowTheTopEdge) {
    MenuGroup* panel = add(new MenuGroup(0.0f, 0.0f, 0.0f, JString("Players"), 512.0f, 256.0f));
    // The top edge is at 256 / 2 = 128, and 30 below it is 98.
    EXPECT_EQ(panel->titlePosition().y, 98.0f);
    draw();
    const std::vector<uint32_t> shot = readBack();
    int inked = 0;
    for (int x = -60; x < 60; ++x) {
        // Blue is tested, with a low threshold because the heading is dimmed, in a band of rows
        // around y = 98.
        for (int y = 88; y < 108; ++y) inked += (pixel(shot, x, y) >> 16 & 0xFF) > 100 ? 1 : 0;
    }
    EXPECT_GT(inked, 10) << "the heading's dimmed blue ink";
}

TEST_F(MenuWidgets, AnUnknownCaptionPlaceIsFatalAtTheFirstDraw) {
    MenuItem* item = add(new MenuItem(0.0f, 0.0f, 0.0f, JString("Label"), JString()));
    // These four places draw without ending the program, which leaves the value 2 as the only
    // cause of the fatal error below.
    for (int place : {4, 5, 6, 8}) {
        item->captionLocation = place;
        draw();
    }
    item->captionLocation = 2;
    // The death test's fresh process grabs the pointer in its set-up: let go of it here.
    jov()->input->grabMouse(false, 0.0f, 0.0f, 0.0f);
    EXPECT_JOV_FATAL(draw(), ::testing::AllOf(::testing::HasSubstr("Invalid caption location."),
                                              ::testing::HasSubstr("Function: render()")));
}

}  // namespace
