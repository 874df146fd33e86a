// The main menu and the screens it opens, driven through the screen stack:
// the greeting and its profile check, the new-profile screen's typing and
// accepting, the profile manager's rows and buttons, the high-score
// table's rows and highlight and the menu's own layout and keys.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "ContextHighScores.h"
#include "ContextMain.h"
#include "ContextNewUser.h"
#include "ContextUserManager.h"
#include "ExpectFatal.h"
#include "KeyCodes.h"
#include "Logo.h"
#include "MemoryIniFile.h"
#include "MenuButton.h"
#include "MenuButtonQuit.h"
#include "MenuButtonURL.h"
#include "MenuEngine.h"
#include "MenuUserDisplay.h"
#include "RenderableText.h"

namespace {

// Drives the real screens through the engine's stack with simulated mouse, keys and frames, then
// checks the stack's top, the profile list and the settings. SetUp empties the profile list,
// because with no profile the main menu puts the new-profile screen on top of itself; tests of
// other things add a profile first. It also parks the pointer low on the screen. A screen that
// finishes leaves the stack in the course of a frame, so a test that sets bFinished runs a frame
// before it goes on.
class MenuScreens : public MenuEngine {
protected:
    void SetUp() override {
        MenuEngine::SetUp();
        if (HasFatalFailure()) return;
        while (root->profiles.getCount() > 0) root->profiles.remove(0);
        pointAt(0.0f, -230.0f);
    }
    ProfileList& profiles() { return root->profiles; }
    void addProfiles(std::initializer_list<const char*> names) {
        for (const char* name : names) profiles().add(JString(name));
    }
    int screensOnStack() const { return stack->getCount(); }
    static MenuUserDisplay* greetingOf(ContextMain* menu) {
        for (BasicLink* node = menu->head; node != nullptr; node = node->next) {
            if (auto* display = dynamic_cast<MenuUserDisplay*>(node)) return display;
        }
        return nullptr;
    }
};

TEST_F(MenuScreens, WithoutAProfileTheMenuAsksForOneEveryTickUntilOneIsMade) {
    ContextMain* menu = push(new ContextMain());
    EXPECT_EQ(root->config.bNoCurrentProfile, 1);
    ASSERT_NE(topAs<ContextNewUser>(), nullptr);
    EXPECT_EQ(screensOnStack(), 2);

    // Left without a name (only possible from outside), it comes straight back.
    topAs<ContextNewUser>()->bFinished = true;
    // These frames let the finished screen leave and give the menu a tick in which it still finds
    // no profile.
    frame();
    frame();
    ASSERT_NE(topAs<ContextNewUser>(), nullptr);

    typeKey(DIK_A, 'A');
    // Key S with the character d gives Ad: the name is built from the characters and not from the
    // key codes.
    typeKey(DIK_S, 'd');
    typeKey(DIK_RETURN, 13);
    EXPECT_EQ(stack->getTop(), menu);
    frame();
    EXPECT_EQ(stack->getTop(), menu);
    EXPECT_EQ(root->config.bNoCurrentProfile, 0);
    EXPECT_EQ(greetingOf(menu)->greeting->text, JString("Hello, Ad!"));
}

TEST_F(MenuScreens, GreetingLightsUpInItsBoxAndAClickOpensOneProfileManager) {
    addProfiles({"Ada"});
    ContextMain* menu = push(new ContextMain());
    MenuUserDisplay* display = greetingOf(menu);
    const float gy = display->greeting->position.y;
    EXPECT_EQ(gy, 70.0f);
    // The box spans -100 <= x < 100 and gy - 36 < y <= gy, so with gy at 70 the points at y 70 and
    // 34.5 are lit and those at 70.5 and 34 are not. The right edge, x = 100, is already outside.
    const struct {
        float x, y;
        bool lit;
    } cases[] = {{99.0f, gy - 1.0f, true},  {-100.0f, gy, true},      {100.0f, gy - 1.0f, false},
                 {0.0f, gy - 36.0f, false}, {0.0f, gy - 35.5f, true}, {0.0f, gy + 0.5f, false}};
    for (const auto& c : cases) {
        pointAt(c.x, c.y);
        frame();
        EXPECT_EQ(display->greeting->color.getWord(),
                  (c.lit ? JColor(255, 255, 255, 255) : JColor(128, 192, 255, 255)).getWord())
            << c.x << ", " << c.y;
    }
    pointAt(0.0f, gy - 10.0f);
    pressMouse(true);
    frame();
    EXPECT_EQ(screensOnStack(), 2);
    // The button is still held in this second frame; a menu that reacted to the held state would
    // open another manager.
    frame();
    EXPECT_NE(topAs<ContextUserManager>(), nullptr);
    EXPECT_EQ(screensOnStack(), 2) << "exactly one manager";
}

TEST_F(MenuScreens, NameEntryTakesAllowedCharactersUpToFifteen) {
    addProfiles({"Ada"});
    ContextNewUser* entry = push(new ContextNewUser());
    const struct {
        unsigned char c;
        bool accepted;
    } cases[] = {{'`', false}, {'~', false}, {'\t', false}, {27, false}, {13, false}, {' ', true},
                 {'!', true},  {'}', true},  {'\'', true},  {'_', true}, {'z', true}};
    for (const auto& c : cases) {
        entry->typedName.clear();
        entry->typeChar(c.c);
        EXPECT_EQ(entry->typedName.size(), c.accepted ? 1u : 0u) << int(c.c);
    }
    entry->typedName.clear();
    entry->typeChar(ContextNewUser::CHAR_BACKSPACE);
    EXPECT_TRUE(entry->typedName.empty());
    // Sixteen letters, a to p: the last is dropped, so the name ends in o, and Backspace then
    // removes the o.
    for (int i = 0; i < 16; ++i) entry->typeChar('a' + i);
    EXPECT_EQ(entry->typedName, JString("abcdefghijklmno"));
    entry->typeChar(ContextNewUser::CHAR_BACKSPACE);
    EXPECT_EQ(entry->typedName, JString("abcdefghijklmn"));
}

TEST_F(MenuScreens, NameEntryAcceptsOnlyANameAndNeverEscapes) {
    addProfiles({"Ada"});
    ContextNewUser* entry = push(new ContextNewUser());
    // With the name empty, Return and the disabled OK button are both tried; neither may add a
    // profile.
    typeKey(DIK_RETURN, 13);
    pointAt(0.0f, -80.0f);
    pressMouse(true);
    frame();
    pressMouse(false);
    frame();
    EXPECT_TRUE(entry->pOkButton->bDisabled);
    EXPECT_EQ(profiles().getCount(), 1);

    setKey(DIK_ESCAPE, true);
    frame();
    setKey(DIK_ESCAPE, false);
    frame();
    EXPECT_EQ(stack->getTop(), entry);

    typeKey(DIK_SPACE, ' ');
    EXPECT_FALSE(entry->pOkButton->bDisabled);
    // The text stays centred whether the cursor shows or not.
    const float x = entry->pNameText->position.x;
    for (int i = 0; i < 4; ++i) {
        frame(0.05);
        EXPECT_EQ(entry->pNameText->position.x, x);
    }
    // The new profile is appended at index 1 and made current. This was the only screen, so the
    // stack is empty afterwards.
    click(0.0f, -80.0f);
    EXPECT_EQ(profiles().getCount(), 2);
    EXPECT_EQ(profiles().current, 1);
    EXPECT_STREQ(profiles().getName(1), " ");
    EXPECT_EQ(stack->getTop(), nullptr);
}

// A fast typist's letters, Shift with them, and Return all between two
// frames, handed to the input device as the main loop hands them over.
TEST_F(MenuScreens, ANameTypedFasterThanTheFramesKeepsEveryLetterAndItsCapitals) {
    addProfiles({"Ada"});
    push(new ContextNewUser());
    JovInput* input = jov()->input;
    input->resetMouse();
    pointAt(0.0f, -230.0f);
    const auto key = [&](SDLKey symbol, bool down, char c = 0) {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.keysym.sym = symbol;
        // SDL supplies the character with the press and not with the release, so releases carry 0
        // here.
        event.key.keysym.unicode = Uint16(down ? c : 0);
        input->onSdlEvent(event);
    };
    key(SDLK_LSHIFT, true);
    key(SDLK_b, true, 'B');
    key(SDLK_b, false);
    key(SDLK_LSHIFT, false);
    key(SDLK_o, true, 'o');
    key(SDLK_o, false);
    // The same key goes down a second time before any update. A key state read once per frame
    // would miss both presses of b; the name comes out whole only if the events are kept in order.
    key(SDLK_b, true, 'b');
    key(SDLK_b, false);
    key(SDLK_RETURN, true, '\r');
    key(SDLK_RETURN, false);
    // One update takes in all ten events, and the letters must reach the screen before Return
    // closes it.
    input->update(0.04);
    frame();
    frame();
    EXPECT_EQ(stack->getTop(), nullptr);
    ASSERT_EQ(profiles().getCount(), 2);
    EXPECT_STREQ(profiles().getName(profiles().current), "Bob");
}

TEST_F(MenuScreens, ProfileManagerButtonsFollowTheCount) {
    // Delete needs at least two profiles, and Add stops at eight; the case of ten shows that a
    // longer list keeps both rules.
    const struct {
        int count;
        bool addDisabled, deleteDisabled;
    } cases[] = {{1, false, true}, {2, false, false}, {7, false, false}, {8, true, false}, {10, true, false}};
    const char* names[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"};
    // The counts have to rise from case to case, since profiles are added but never removed in
    // between.
    for (const auto& c : cases) {
        while (profiles().getCount() < c.count) profiles().add(JString(names[profiles().getCount()]));
        ContextUserManager* manager = push(new ContextUserManager());
        EXPECT_EQ(manager->pAddButton->bDisabled, c.addDisabled) << c.count;
        EXPECT_EQ(manager->pDeleteButton->bDisabled, c.deleteDisabled) << c.count;
        // Finished and given a frame to leave, so that the next case starts with a new manager
        // alone on the stack.
        manager->bFinished = true;
        frame();
    }
}

TEST_F(MenuScreens, AClickOnARowMakesItCurrentButAClickOnAButtonNever) {
    addProfiles({"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"});
    profiles().setCurrent(2);
    ContextUserManager* manager = push(new ContextUserManager());
    // Row i spans 120 - 30 i < y <= 150 - 30 i over -150 <= x < 150.
    const struct {
        float x, y;
        int row;
    } cases[] = {{0.0f, 135.0f, 0},    {-150.0f, 150.0f, 0},   {149.0f, 121.0f, 0}, {0.0f, 120.0f, 1},
                 {150.0f, 135.0f, -1}, {-151.0f, 135.0f, -1},  {0.0f, 151.0f, -1},  {-80.0f, -135.0f, 9},
                 {0.0f, -135.0f, -1},  {-160.0f, -120.0f, -1}, {0.0f, -150.0f, -1}};
    // The upper edge belongs to a row and the lower to the next: y = 120 is row 1, which spans 90
    // < y <= 120. Row 9 spans -150 < y <= -120, so (-80, -135) hits it, but at (0, -135) a button
    // lies on top and the answer is -1.
    for (const auto& c : cases) EXPECT_EQ(manager->rowAt(V3(c.x, c.y, 0.0f)), c.row) << c.x << ", " << c.y;

    click(-100.0f, 105.0f);
    EXPECT_EQ(profiles().current, 1);
    // Row 9's band lies under the Delete button: a press there leaves the choice alone.
    click(0.0f, -130.0f);
    EXPECT_EQ(profiles().current, 1);
    EXPECT_EQ(profiles().getCount(), 10);
    click(200.0f, 105.0f);
    EXPECT_EQ(profiles().current, 1);
}

TEST_F(MenuScreens, AddClosesTheManagerTogetherWithTheNewProfileScreen) {
    addProfiles({"Ada", "Bo"});
    ContextMain* menu = push(new ContextMain());
    push(new ContextUserManager());
    click(-160.0f, -128.0f);
    ASSERT_NE(topAs<ContextNewUser>(), nullptr);
    typeKey(DIK_C, 'C');
    typeKey(DIK_RETURN, 13);
    // After Return the new-profile screen and the manager both go. The menu below was there all
    // along, so its greeting has to pick up the new name without being opened again.
    frame();
    EXPECT_EQ(stack->getTop(), menu);
    EXPECT_EQ(profiles().getCount(), 3);
    EXPECT_STREQ(profiles().getName(profiles().current), "C");
    EXPECT_EQ(greetingOf(menu)->greeting->text, JString("Hello, C!"));
}

TEST_F(MenuScreens, HighScoreRowPulsesOnlyAtTheHighlightedPlace) {
    ContextHighScores* table = push(new ContextHighScores());
    const double pi = std::acos(-1.0);
    // The three colours fit a sine of 16 t: at -pi/32 and pi/32 the angle is -pi/2 and pi/2, the
    // lowest and highest points, and 0 is the middle. Red is 160 plus or minus 32, blue 64 plus or
    // minus 64, and green is 255 at all three.
    EXPECT_EQ(ContextHighScores::pulseColor(-pi / 32.0).getWord(), JColor(128, 255, 0, 255).getWord());
    EXPECT_EQ(ContextHighScores::pulseColor(pi / 32.0).getWord(), JColor(192, 255, 128, 255).getWord());
    EXPECT_EQ(ContextHighScores::pulseColor(0.0).getWord(), JColor(160, 255, 64, 255).getWord());

    table->highlightColor = JColor(1, 2, 3, 255);
    const JColor white(255, 255, 255, 255);
    // -1, 10 and 42 lie outside the places 0 to 9, so no row is lit.
    for (int highlight : {-1, 10, 42}) {
        profiles().highlightPlace = highlight;
        for (int place = 0; place < 10; ++place) EXPECT_EQ(table->rowColor(place).getWord(), white.getWord());
    }
    profiles().highlightPlace = 3;
    for (int place = 0; place < 10; ++place) {
        EXPECT_EQ(table->rowColor(place).getWord(), (place == 3 ? table->highlightColor : white).getWord()) << place;
    }
    frame();
    EXPECT_EQ(table->highlightColor.getWord(), ContextHighScores::pulseColor(table->time).getWord());
}

TEST_F(MenuScreens, HighScoreRowsShowNameWaveAndGroupedScoreInTheirColumns) {
    // The reset fills in rows such as 100,000 at wave 10. Entries 1 and 2 are then overwritten,
    // one with a score too short for a comma, the other with a fifteen-letter name and a score
    // that needs two.
    root->config.resetHighScores();
    HighScoreEntry* entries = root->config.highScores;
    std::strcpy(entries[1].playerName, "Ada");
    entries[1].wave = 7;
    entries[1].score = 999;
    std::strcpy(entries[2].playerName, "Fifteen letters");
    entries[2].wave = 123;
    entries[2].score = 1234567;
    profiles().highlightPlace = 5;
    ContextHighScores* table = push(new ContextHighScores());
    draw();
    const std::vector<uint32_t> shot = readBack();

    // The same rows as they should read, drawn with the medium font at the
    // table's places: names from x -250, waves ending at 0, scores at 250.
    struct Row {
        const char* name;
        const char* wave;
        const char* score;
    };
    const Row rows[10] = {{"...", "10", "100,000"}, {"Ada", "7", "999"},    {"Fifteen letters", "123", "1,234,567"},
                          {"...", "7", "70,000"},   {"...", "6", "60,000"}, {"...", "5", "50,000"},
                          {"...", "4", "40,000"},   {"...", "3", "30,000"}, {"...", "2", "20,000"},
                          {"...", "1", "10,000"}};
    struct Expected : Context {
        void renderContents() override {
            FontQuad* font = pGlobal->fontMedium;
            for (int i = 0; i < 10; ++i) {
                const float y = 150.0f - 30.0f * float(i);
                font->drawTextAt(V3(-250.0f, y, 0.0f), colors[i], 0, JString(rows[i].name));
                // With 8 the text ends at x, with 0 it starts there.
                font->drawTextAt(V3(0.0f, y, 0.0f), colors[i], 8, JString(rows[i].wave));
                font->drawTextAt(V3(250.0f, y, 0.0f), colors[i], 8, JString(rows[i].score));
            }
        }
        const Row* rows = nullptr;
        JColor colors[10];
    };
    auto* expected = new Expected();
    expected->rows = rows;
    for (JColor& color : expected->colors) color = JColor(255, 255, 255, 255);
    // Copied after the table was drawn and before the push, so it is the colour in the first
    // picture even though it pulses with time.
    expected->colors[5] = table->highlightColor;
    push(expected);
    draw();
    const std::vector<uint32_t> reference = readBack();

    // The band of the rows, clear of the title above and the buttons below.
    const int lineHeight = root->fontMedium->lineHeight;
    // World y 150 is pixel row 90, and the last line, at -120, begins at pixel row 360. The band
    // adds 2 above the first and, below the last, a line height and 2.
    const int top = 240 - 152;
    const int bottom = 240 + 120 + lineHeight + 2;
    int differing = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < 640; ++x) differing += pixelAt(shot, x, y) != pixelAt(reference, x, y);
    }
    EXPECT_EQ(differing, 0);
    // Two blank pictures would match as well, so each row's own strip must also have more than 20
    // lit pixels.
    for (int i = 0; i < 10; ++i) {
        int lit = 0;
        for (int y = 240 - 150 + 30 * i; y < 240 - 150 + 30 * i + lineHeight; ++y) {
            for (int x = 0; x < 640; ++x) lit += pixelAt(shot, x, y) != 0;
        }
        EXPECT_GT(lit, 20) << "row " << i;
    }
    keepForPerson(shot, "high-score-table");
}

TEST_F(MenuScreens, MainMenuLayoutAndItsButtons) {
    // The game's menu starts a game from onButtonStart; here it counts.
    struct CountingMain : ContextMain {
        void onButtonStart() override { ++starts; }
        int starts = 0;
    };
    addProfiles({"Ada"});
    jov()->config->setString("Web", "serverHost", "  scores.example.org ");
    auto* menu = push(new CountingMain());
    Logo* logo = dynamic_cast<Logo*>(menu->head);
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->position.y, 160.0f);
    EXPECT_EQ(logo->scale.x, 0.75f);
    EXPECT_EQ(menu->pStartButton->position.x, 0.0f);
    EXPECT_EQ(menu->pStartButton->position.y, 0.0f);
    EXPECT_EQ(menu->pHighScoresButton->position.y, -40.0f);
    MenuButtonURL* link = nullptr;
    MenuButtonQuit* quit = nullptr;
    for (BasicLink* node = menu->head; node != nullptr; node = node->next) {
        if (auto* l = dynamic_cast<MenuButtonURL*>(node)) link = l;
        if (auto* q = dynamic_cast<MenuButtonQuit*>(node)) quit = q;
    }
    ASSERT_NE(link, nullptr);
    ASSERT_NE(quit, nullptr);
    EXPECT_EQ(link->position.x, 220.0f);
    EXPECT_EQ(link->position.y, -190.0f);
    EXPECT_EQ(quit->position.x, -220.0f);
    EXPECT_EQ(link->width(), 128.0f);
    EXPECT_EQ(link->address, JString("http://scores.example.org/"));

    click(0.0f, 0.0f);
    EXPECT_EQ(menu->starts, 1);
    EXPECT_EQ(stack->getTop(), menu);
    click(0.0f, -40.0f);
    EXPECT_EQ(menu->starts, 1);
    EXPECT_NE(topAs<ContextHighScores>(), nullptr);
    // The same point is OK on the table and Quit on the menu. Only the top screen may take the
    // click, so the first closes the table and leaves the menu for the second.
    click(-220.0f, -190.0f);
    EXPECT_EQ(stack->getTop(), menu) << "OK closes the table";
    click(-220.0f, -190.0f);
    EXPECT_EQ(stack->getTop(), nullptr) << "Quit closes the menu";
}

TEST_F(MenuScreens, WebSiteDefaultsToAHostThatNeverResolves) {
    EXPECT_EQ(webSiteAddress(), JString("http://plumora.invalid/"));
    EXPECT_EQ(JString(jov()->config->getString("Web", "serverHost")), JString("plumora.invalid"));
    // An empty setting counts as a missing one and gives the default too.
    jov()->config->setString("Web", "serverHost", "");
    EXPECT_EQ(webSiteAddress(), JString("http://plumora.invalid/"));
}

TEST_F(MenuScreens, CrashKeyNeedsControlAndAlt) {
    addProfiles({"Ada"});
    ContextMain* menu = push(new ContextMain());
    // The input device's modifier states: none, Shift, Ctrl, Alt, Ctrl+Shift, Alt+Shift.
    for (int modifiers : {0, 1, 2, 3, 5, 6}) {
        jov()->input->modifierState = modifiers;
        setKey(DIK_X, true);
        frame();
        setKey(DIK_X, false);
        frame();
        EXPECT_EQ(stack->getTop(), menu) << modifiers;
    }
    // State 4 is Ctrl and Alt together; without X even that does nothing.
    jov()->input->modifierState = 4;
    frame();
    EXPECT_EQ(stack->getTop(), menu) << "Ctrl+Alt without X";
    jov()->input->grabMouse(false, 0.0f, 0.0f, 0.0f);
    // The stop is raised from tickContents, so it comes with the frame and not with the key press
    // alone.
    EXPECT_JOV_FATAL(
        {
            setKey(DIK_X, true);
            frame();
        },
        ::testing::AllOf(::testing::HasSubstr("Crash requested."), ::testing::HasSubstr("Function: tickContents()")));
}

}  // namespace
