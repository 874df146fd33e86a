// The message box on a live screen stack: its layout, its answers to
// buttons, keys and clicks, the frozen screen below, and its two askers: the
// stack's Escape confirmation and a push button with a question.
#include "ContextDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ContextMenu.h"
#include "ExpectFatal.h"
#include "KeyCodes.h"
#include "Language.h"
#include "MenuButton.h"
#include "MenuButtonQuit.h"
#include "MenuEngine.h"
#include "MenuGroup.h"
#include "RenderableText.h"
#include "StretchSkin.h"

namespace {

// What the player does to an open dialog.
enum class Act { Button1, Button2, Outside, Escape, Fire1, Fire2 };

// Labels a table row in failure messages. The return after the switch covers a value that is no
// enumerator.
const char* name(Act act) {
    switch (act) {
        case Act::Button1: return "first button";
        case Act::Button2: return "second button";
        case Act::Outside: return "click outside the buttons";
        case Act::Escape: return "Escape";
        case Act::Fire1: return "player 1 fire";
        case Act::Fire2: return "player 2 fire";
    }
    return "";
}

// Every test starts with one plain screen, below, on top of the live stack. The stack deletes it
// once it finishes, so no test deletes it.
class Dialog : public MenuEngine {
protected:
    void SetUp() override {
        MenuEngine::SetUp();
        // A fatal failure in the base set-up returns from that function alone, so it has to be
        // asked for here before the stack is used.
        if (HasFatalFailure()) return;
        below = new ContextMenu();
        below->bDeleteWhenFinished = true;
        stack->pushContext(below);
        // Parks the pointer low on the screen, away from where the tests place their buttons, so
        // that it touches none by accident. The frame then lets below surface.
        pointAt(0.0f, -230.0f);
        frame();
    }

    // Captions, text and answer pointer are set before createItems, which builds the items from
    // them and writes -1 through the pointer. The push takes effect in the following frame, so the
    // dialog is on top and live on return.
    ContextDialog* open(const JString& button1, const JString& button2, int* answer) {
        ContextDialog* dialog = new ContextDialog();
        dialog->text = "Are you sure?";
        dialog->button1Caption = button1;
        dialog->button2Caption = button2;
        dialog->pAnswer = answer;
        dialog->createItems();
        stack->pushContext(dialog);
        frame();
        return dialog;
    }

    // Down for one frame, released in the next.
    void press(int key) {
        setKey(key, true);
        frame();
        setKey(key, false);
        frame();
    }
    // Button2 needs a dialog with two captions, since pButton2 is null otherwise. Clicks go to the
    // buttons' laid-out positions, so the table tests do not depend on the layout's numbers.
    void act(Act what, const ContextDialog* dialog) {
        switch (what) {
            case Act::Button1: click(dialog->pButton1->position.x, dialog->pButton1->position.y); break;
            case Act::Button2: click(dialog->pButton2->position.x, dialog->pButton2->position.y); break;
            case Act::Outside: click(0.0f, 200.0f); break;
            case Act::Escape: press(DIK_ESCAPE); break;
            case Act::Fire1: press(DIK_SPACE); break;
            case Act::Fire2: press(DIK_LSHIFT); break;
        }
    }

    // The medium font's line step of the layout.
    int lineStep() const { return int(root->fontMedium->lineHeight * 1.25); }
    // Relies on the panel being the first item of the dialog; the cast is not checked.
    static const MenuGroup* panel(const ContextDialog* dialog) { return static_cast<MenuGroup*>(dialog->head); }
    // Collects the text items in list order, skipping the panel and the buttons. The layout tests
    // index the result, so they also fix the order in which createItems adds its texts.
    static std::vector<const RenderableText*> texts(const ContextDialog* dialog) {
        std::vector<const RenderableText*> found;
        for (BasicLink* node = dialog->head; node != nullptr; node = node->next) {
            if (auto* text = dynamic_cast<const RenderableText*>(node)) found.push_back(text);
        }
        return found;
    }
    // Turns view coordinates, with the origin in the middle and y upwards, into picture
    // coordinates counted from the top left: (300, 220) becomes (620, 20).
    uint32_t pixel(const std::vector<uint32_t>& shot, int x, int y) const { return pixelAt(shot, 320 + x, 240 - y); }

    ContextMenu* below = nullptr;
};

TEST_F(Dialog, AYesNoQuestionIsLaidOutAroundItsCentre) {
    // Any value other than -1 would do: it shows that building the items writes the answer, not
    // that it happened to be right already.
    int answer = 7;
    ContextDialog* dialog = ContextDialog::askYesNo(stack, JString(), "Are you sure?", &answer);
    EXPECT_EQ(answer, -1) << "written when the items are built";
    const int L = lineStep();
    // One line of text, one empty line step and 50 units for the button row. The panel's skin adds
    // 100 to this height and to the content's width.
    const float H = float(L + L + 50);
    // The text has to be narrower than the 330 minimum, or the widths below would follow the text
    // instead.
    ASSERT_LT(root->fontMedium->getTextSize("Are you sure?").width, 330);

    EXPECT_FLOAT_EQ(panel(dialog)->pSkin->width, 330.0f + 100.0f);
    EXPECT_FLOAT_EQ(panel(dialog)->pSkin->height, H + 100.0f);
    EXPECT_TRUE(panel(dialog)->title.empty());
    const auto lines = texts(dialog);
    ASSERT_EQ(lines.size(), 1u) << "no title text";
    EXPECT_EQ(lines[0]->text, "Are you sure?");
    EXPECT_FLOAT_EQ(lines[0]->position.y, H / 2.0f);
    // The width is halved as an integer before it is negated, so an odd width of 101 would give
    // -50 and not -50.5.
    EXPECT_FLOAT_EQ(lines[0]->position.x, float(-(root->fontMedium->getTextSize("Are you sure?").width / 2)));
    EXPECT_EQ(lines[0]->color.getWord(), JColor(255, 255, 255, 255).getWord());

    ASSERT_NE(dialog->pButton1, nullptr);
    ASSERT_NE(dialog->pButton2, nullptr);
    EXPECT_EQ(dialog->pButton1->caption, "Yes");
    EXPECT_EQ(dialog->pButton2->caption, "No");
    // From the top edge, down past the text and the empty step, then half of the 50-unit button
    // row. As H / 2 is L + 25, this comes to -L.
    const float row = H / 2.0f - float(2 * L) - 25.0f;
    // Buttons 160 wide centred on -85 and 85 reach from -165 to 165 with a gap of 10, which is
    // just the 330 minimum width.
    EXPECT_FLOAT_EQ(dialog->pButton1->position.x, -85.0f);
    EXPECT_FLOAT_EQ(dialog->pButton2->position.x, 85.0f);
    EXPECT_FLOAT_EQ(dialog->pButton1->position.y, row);
    EXPECT_FLOAT_EQ(dialog->pButton2->position.y, row);
    EXPECT_FLOAT_EQ(dialog->pButton1->width(), 160.0f);
    EXPECT_TRUE(dialog->pButton1->questionText.empty()) << "the dialog's own buttons never ask";
    EXPECT_FALSE(dialog->bCloseOnKey);
    EXPECT_TRUE(dialog->bDeleteWhenFinished);
    EXPECT_EQ(stack->getTop(), dialog);
}

TEST_F(Dialog, FewerButtonsCloseOnKeysAndAButtonlessPanelKeepsItsSmallestWidth) {
    // These dialogs are never pushed: createItems alone builds the layout, and as locals they are
    // destroyed at the end of the test.
    ContextDialog notice;
    notice.createItems();
    EXPECT_EQ(notice.pButton1->caption, "OK") << "the default caption";
    EXPECT_EQ(notice.pButton1->position.x, 0.0f) << "a lone button stands in the middle";
    EXPECT_EQ(notice.pButton2, nullptr);
    EXPECT_TRUE(notice.bCloseOnKey);
    EXPECT_TRUE(texts(&notice).empty());
    EXPECT_FLOAT_EQ(panel(&notice)->pSkin->width, 430.0f);

    ContextDialog bare;
    bare.button1Caption = JString();
    bare.createItems();
    EXPECT_EQ(bare.pButton1, nullptr);
    EXPECT_TRUE(bare.bCloseOnKey);
    EXPECT_FLOAT_EQ(panel(&bare)->pSkin->width, 192.0f + 100.0f) << "no button row, no 330 minimum";
    // With no title, text or button the content height is 0, which leaves the 100 that the skin
    // adds.
    EXPECT_FLOAT_EQ(panel(&bare)->pSkin->height, 100.0f);
}

TEST_F(Dialog, TitleLineBreaksAndColourRunsAreCentredLineByLine) {
    ContextDialog dialog;
    dialog.title = "Language";
    // The bar breaks the line. The character 1e followed by six hex digits in braces starts a
    // colour run, and 000001 returns to the default white instead of giving a near-black.
    dialog.text = "Please restart|new \x1e{FF0000}red\x1e{000001} again";
    dialog.createItems();
    const int L = lineStep();
    const int large = root->fontLarge->lineHeight;
    // From the top: the title at its font's plain line height, an empty step, two text lines,
    // another empty step and the 50 of the button row. The title's height is not stretched by 1.25
    // as the medium steps are.
    const float H = float(large + L + 2 * L + L + 50);
    EXPECT_FLOAT_EQ(panel(&dialog)->pSkin->height, H + 100.0f);

    const auto t = texts(&dialog);
    // The title, the first line and the three runs of the second. The markers leave no text of
    // their own, and the indices below depend on this count.
    ASSERT_EQ(t.size(), 5u);
    EXPECT_EQ(t[0]->text, "Language");
    EXPECT_EQ(t[0]->pFont, root->fontLarge);
    EXPECT_FLOAT_EQ(t[0]->position.x, 0.0f);
    EXPECT_FLOAT_EQ(t[0]->position.y, H / 2.0f);
    EXPECT_EQ(t[0]->alignment & 4, 4) << "centred";

    // The text starts below the title and one empty step; the second line lies one further step
    // down.
    const float first = H / 2.0f - float(large + L);
    EXPECT_EQ(t[1]->text, "Please restart");
    EXPECT_FLOAT_EQ(t[1]->position.y, first);
    EXPECT_FLOAT_EQ(t[1]->position.x, float(-(root->fontMedium->getTextSize("Please restart").width / 2)));

    // The second line's three runs follow each other from its centred start.
    const int widths[] = {root->fontMedium->getTextSize("new ").width, root->fontMedium->getTextSize("red").width,
                          root->fontMedium->getTextSize(" again").width};
    // The three widths are summed before halving, so the line is centred as a whole. With widths
    // 40, 30 and 50 the runs would start at -60, -20 and 10.
    float x = float(-((widths[0] + widths[1] + widths[2]) / 2));
    const uint32_t colours[] = {0xFFFFFFFFu, JColor(255, 0, 0, 255).getWord(), 0xFFFFFFFFu};
    for (int i = 0; i < 3; ++i) {
        const RenderableText* run = t[2 + i];
        EXPECT_FLOAT_EQ(run->position.y, first - float(L)) << i;
        EXPECT_FLOAT_EQ(run->position.x, x) << i;
        EXPECT_EQ(run->color.getWord(), colours[i]) << i;
        EXPECT_EQ(run->alignment, 3) << i;
        x += float(widths[i]);
    }
}

TEST_F(Dialog, AnswersFollowTheButtonsAndOnlyLoneButtonsGiveWayToKeysAndClicks) {
    struct Case {
        bool twoButtons;
        Act act;
        int answer;
        bool closes;
    };
    // Button1 answers 0 and Button2 answers 1. Each other way leaves the -1 that createItems
    // wrote, so an asker can tell a dismissal from a choice. Escape closes both kinds of dialog.
    const Case cases[] = {
        {true, Act::Button1, 0, true},  {true, Act::Button2, 1, true},   {true, Act::Escape, -1, true},
        {true, Act::Fire1, -1, false},  {true, Act::Outside, -1, false}, {false, Act::Button1, 0, true},
        {false, Act::Escape, -1, true}, {false, Act::Fire2, -1, true},   {false, Act::Outside, -1, true},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.twoButtons ? "two buttons, " : "one button, ") + name(c.act);
        int answer = 7;
        ContextDialog* dialog = open("Yes", c.twoButtons ? JString("No") : JString(), &answer);
        act(c.act, dialog);
        EXPECT_EQ(answer, c.answer) << what;
        // A closed dialog may already be deleted, so its pointer is merely compared here and not
        // followed until it is known to be on top.
        EXPECT_EQ(stack->getTop(), c.closes ? static_cast<Context*>(below) : dialog) << what;
        EXPECT_FALSE(below->bFinished) << what;
        if (stack->getTop() == dialog) {
            // Fire and outside clicks leave a two-button dialog open. It is finished by hand, and
            // the frame pops it, so that the next case again starts from below.
            dialog->bFinished = true;
            frame();
        }
    }
}

// A null answer pointer is allowed: the press of a button then writes nowhere and still closes the
// dialog.
TEST_F(Dialog, NobodyListeningStillCloses) {
    ContextDialog* dialog = open("Yes", "No", nullptr);
    act(Act::Button2, dialog);
    EXPECT_EQ(stack->getTop(), below);
}

TEST_F(Dialog, TheScreenBelowIsDrawnFrozenUnderThePanel) {
    // A white screen below can be told from the panel by its pixels alone.
    below->clearColor = JColor(255, 255, 255, 255);
    int answer = 0;
    open("Yes", "No", &answer);
    // Taken once the dialog is on top; from then on below is drawn but its clock must stand still.
    const double frozen = below->time;
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(below->time, frozen) << "not ticked";
    draw();
    const auto shot = readBack();
    // The panel is 430 wide and so reaches 215 to either side: x 300 lies outside it and x -200
    // inside. The last check rules out that the panel's place is simply black.
    EXPECT_EQ(pixel(shot, 300, 220), 0xFFFFFFu) << "the screen below, outside the panel";
    EXPECT_NE(pixel(shot, -200, -90), 0xFFFFFFu) << "the panel";
    EXPECT_NE(pixel(shot, -200, -90), 0u);
}

TEST_F(Dialog, OnlyTheFirstActivationSoundsThePop) {
    ContextDialog dialog;
    dialog.createItems();
    // Without the sound registered, a play is the lookup's fatal error, so
    // a later activation must not look for it.
    ResourceManager* withPop = jov()->resourceManager;
    // An empty manager replaces the real one. The call with false passes without a lookup, while
    // the call with true has to fail on the missing sound.
    jov()->resourceManager = new ResourceManager();
    dialog.onActivate(false);
    // The death test's fresh process grabs the pointer in its set-up: let go of it here.
    jov()->input->grabMouse(false, 0.0f, 0.0f, 0.0f);
    EXPECT_JOV_FATAL_TEXT(dialog.onActivate(true), "Could not find resource 'pop'.");
    // The real manager is put back before the engine is torn down, and only the empty one is
    // deleted.
    delete jov()->resourceManager;
    jov()->resourceManager = withPop;
}

TEST_F(Dialog, TheStacksEscapeConfirmation) {
    struct Case {
        Act act;
        bool screenFinished;
        int answerAfter;
    };
    // Yes finishes the screen and sets the answer back to -1, so the same answer is not acted on
    // twice. No leaves its 1 standing, and Escape never writes one.
    const Case cases[] = {{Act::Button1, true, -1}, {Act::Button2, false, 1}, {Act::Escape, false, -1}};
    for (const Case& c : cases) {
        Context* menu = new Context();
        menu->bDeleteWhenFinished = true;
        menu->bConfirmOnEscape = true;
        stack->pushContext(menu);
        frame();
        // Escape stays down for two frames. The first opens the question and the second lets it
        // surface, where the held key must neither close it nor ask again.
        setKey(DIK_ESCAPE, true);
        frame();
        EXPECT_FALSE(menu->bFinished) << name(c.act);
        frame();  // the dialog surfaces; Escape is still held
        setKey(DIK_ESCAPE, false);
        frame();
        auto* dialog = dynamic_cast<ContextDialog*>(stack->getTop());
        ASSERT_NE(dialog, nullptr) << name(c.act);
        // The dialog lies directly on the menu, so the held key has not stacked a second question
        // between them.
        EXPECT_EQ(static_cast<Context*>(dialog->prev), menu) << "one dialog only";
        EXPECT_TRUE(dialog->title.empty());
        EXPECT_EQ(dialog->text, "Are you sure?");
        EXPECT_EQ(dialog->pAnswer, &stack->confirmAnswer);
        EXPECT_EQ(stack->confirmAnswer, -1);

        // The answer is acted on in the frame of the press, while the dialog is still on top.
        if (c.act == Act::Escape) {
            // The key was released before, so this counts as a new press and dismisses the dialog
            // without an answer.
            setKey(DIK_ESCAPE, true);
        } else {
            const MenuButton* button = c.act == Act::Button1 ? dialog->pButton1 : dialog->pButton2;
            pointAt(button->position.x, button->position.y);
            pressMouse(true);
        }
        frame();
        EXPECT_EQ(menu->bFinished, c.screenFinished) << name(c.act);
        EXPECT_EQ(stack->confirmAnswer, c.answerAfter) << name(c.act);
        setKey(DIK_ESCAPE, false);
        pressMouse(false);
        // The finished screens are popped in this frame: after Yes the dialog and the menu go
        // together, otherwise the dialog alone.
        frame();
        EXPECT_EQ(stack->getTop(), c.screenFinished ? static_cast<Context*>(below) : menu) << name(c.act);
        // After Yes the menu has already been deleted and its pointer is only compared. Otherwise
        // it is finished here, so that the next case starts from below.
        if (stack->getTop() == menu) {
            menu->bFinished = true;
            frame();
        }
    }
}

TEST_F(Dialog, YesOnTheLastLiveScreenEndsTheProgram) {
    // Screens are popped from the top while they are finished, so this one stays in the stack as
    // long as the live menu covers it. When Yes finishes the menu, both go and the stack is empty.
    below->bFinished = true;  // as the loader lies finished under the main menu
    Context* menu = new Context();
    menu->bDeleteWhenFinished = true;
    menu->bConfirmOnEscape = true;
    stack->pushContext(menu);
    frame();
    // The frame with the key down asks the question, and the frame after the release brings the
    // dialog to the top, so the cast below finds it there.
    press(DIK_ESCAPE);
    const MenuButton* yes = static_cast<ContextDialog*>(stack->getTop())->pButton1;
    click(yes->position.x, yes->position.y);
    EXPECT_TRUE(stack->bDone);
    EXPECT_EQ(stack->getTop(), nullptr);
}

TEST_F(Dialog, AButtonWithAQuestionFiresOnlyAfterYesInTheFirstFrameItsScreenIsTopAgain) {
    struct Case {
        Act act;
        bool fires;
        int answerAfter;
    };
    // The button handles its answer as the stack does: Yes is used up and set back to -1, while No
    // stays at 1.
    const Case cases[] = {{Act::Button1, true, -1}, {Act::Button2, false, 1}, {Act::Escape, false, -1}};
    for (const Case& c : cases) {
        MenuButton* button = new MenuButton(0.0f, -100.0f, 0.0f, "Delete", JString());
        button->questionText = "Are you sure?";
        below->addTail(button);
        click(0.0f, -100.0f);
        EXPECT_FALSE(button->wasClicked()) << name(c.act) << ": a question first";
        auto* dialog = dynamic_cast<ContextDialog*>(stack->getTop());
        ASSERT_NE(dialog, nullptr) << name(c.act);
        // The dialog writes straight into the button, so the button has to outlive it. Here the
        // dialog is popped before the button is deleted.
        EXPECT_EQ(dialog->pAnswer, &button->answer);
        EXPECT_EQ(dialog->pButton1->caption, "Yes");

        const MenuButton* choice = c.act == Act::Button1 ? dialog->pButton1 : dialog->pButton2;
        if (c.act == Act::Escape) {
            setKey(DIK_ESCAPE, true);
        } else {
            pointAt(choice->position.x, choice->position.y);
            pressMouse(true);
        }
        frame();
        // The answer is already given, but below is not ticked while the dialog is on top, so the
        // button cannot act on it yet.
        EXPECT_FALSE(button->wasClicked()) << name(c.act) << ": its screen is still covered";
        setKey(DIK_ESCAPE, false);
        pressMouse(false);
        // Moves the pointer off the choice, so that nothing in the uncovered screen is touched and
        // a click can come from the answer alone.
        pointAt(0.0f, -230.0f);
        frame();
        EXPECT_EQ(stack->getTop(), below);
        EXPECT_EQ(button->wasClicked(), c.fires) << name(c.act);
        for (int i = 0; i < 3; ++i) frame();
        EXPECT_FALSE(button->wasClicked()) << name(c.act) << ": once only";
        EXPECT_EQ(button->answer, c.answerAfter) << name(c.act);
        // Each case brings its own button at the same place, so the old one is unlinked and
        // deleted before the next is added.
        below->remove(button);
        delete button;
    }
}

TEST_F(Dialog, ADisabledButtonNeverAsksAndAQuitButtonClosesItsScreenOnlyAfterYes) {
    MenuButton* disabled = new MenuButton(0.0f, 100.0f, 0.0f, "Reset", JString());
    disabled->questionText = "Are you sure?";
    disabled->bDisabled = true;
    below->addTail(disabled);
    click(0.0f, 100.0f);
    EXPECT_EQ(stack->getTop(), below);

    MenuButtonQuit* quit = new MenuButtonQuit(0.0f, -100.0f, 0.0f, "Quit game", JString());
    quit->questionText = "Are you sure?";
    below->addTail(quit);
    // No comes first because Yes finishes the screen, after which the button could not be asked
    // again.
    for (const bool yes : {false, true}) {
        click(0.0f, -100.0f);
        const ContextDialog* dialog = static_cast<ContextDialog*>(stack->getTop());
        // The casts are not checked, so this makes sure that a new screen is on top before its
        // buttons are read.
        ASSERT_NE(dialog, static_cast<Context*>(below));
        const MenuButton* choice = yes ? dialog->pButton1 : dialog->pButton2;
        click(choice->position.x, choice->position.y);
        EXPECT_EQ(below->bFinished, yes);
    }
}

}  // namespace
