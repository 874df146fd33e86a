// Every text of the five language tables that a screen draws in a fixed
// place, measured with the quad font's own layout over the generated fonts
// against the room that place gives it: button captions inside their bars,
// values between their arrows, captions left of their fields inside the view
// or panel, titles, hints, credits lines, country names and the HUD's award
// captions beside their points.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GeneratedFonts.h"
#include "Language.h"
#include "TestEngine.h"

namespace {

using fontdata::BuiltFont;
using L = Language;

const char* const kLanguageNames[] = {"English", "French", "German", "Italian", "Spanish"};

JString textOf(int language, int id) {
    const char* t = languageTexts[language * LANGUAGE_TEXT_ROWS + id];
    return JString(t != nullptr ? t : "");
}

// The view is 640 pixels wide, centred on 0; texts keep 4 pixels from its edges.
constexpr int kViewRoom = 640 - 8;
// A button's caption keeps clear of its rounded ends.
constexpr int kButtonEnds = 6;

// A place: the texts drawn there, the font, and the widest they may be.
struct Place {
    const char* what;
    int font;  // index into fontdata::recipes(): 0 tiny, 1 small, 2 medium, 3 large
    int room;
    std::vector<int> ids;
};

// A value shown between a widget's arrows (drawn 15 pixels in from each end).
int betweenArrows(const BuiltFont& medium, int barWidth) {
    const int arrow = medium.font.getSymbolSize(7).width;
    return 2 * (barWidth / 2 - 15 - arrow - 2);
}

// Room for a caption drawn right-aligned 5 pixels left of a field that
// starts at fieldLeft, when the caption may reach left to leftLimit.
int leftOf(int fieldLeft, int leftLimit) { return fieldLeft - 5 - leftLimit; }

class TextFit : public TestEngine {
protected:
    void SetUp() override {
        for (const fontdata::Recipe& r : fontdata::recipes()) fonts.push_back(std::make_unique<BuiltFont>(r));
    }
    void expectRoom(int language, int id, int w, int room, const std::string& what) {
        EXPECT_LE(w, room) << what << ", " << kLanguageNames[language] << ", " << L::getKeyName(id) << ": \""
                           << textOf(language, id) << "\" is " << w << " pixels wide, " << room << " fit";
    }
    const BuiltFont& font(int i) const { return *fonts[static_cast<std::size_t>(i)]; }
    int width(int f, const JString& text) const { return font(f).font.getTextSize(text).width; }

    // Checks every text of the place in every language.
    void expectFits(const Place& place) {
        for (int language = 0; language < LANGUAGE_TEXT_LANGUAGES; ++language)
            for (int id : place.ids) {
                expectRoom(language, id, width(place.font, textOf(language, id)), place.room, place.what);
            }
    }

    std::vector<std::unique_ptr<BuiltFont>> fonts;
};

constexpr int TINY = 0, SMALL = 1, MEDIUM = 2, LARGE = 3;

TEST_F(TextFit, ButtonsPanelsTitlesAndHints) {
    const int medium200 = 200 - 2 * kButtonEnds, medium128 = 128 - 2 * kButtonEnds;
    const Place places[] = {
        {"a 200-pixel button",
         MEDIUM,
         medium200,
         {L::STARTGAME, L::HIGHSCORES, L::OPTIONSDOTS, L::CREDITS, L::GAMEPLAY, L::CONTROLS, L::GRAPHICS, L::SOUND,
          L::NETWORKWIZARD, L::CHANGELANGUAGE, L::WORLDWIDESCORES, L::UPLOADSCORES, L::RESETSCORES, L::DOCUMENTATION,
          L::ONLINEHELP, L::RESUME, L::QUITGAME, L::CONTROLS2DOTS}},
        {"a 128-pixel button",
         MEDIUM,
         medium128,
         {L::QUIT, L::WEBSITE, L::BACK, L::NEXT, L::HELP, L::OK, L::CANCEL, L::FINISH, L::ADDPLAYER, L::DELETEPLAYER,
          L::DONE}},
        // Group panels: the title inside the frame's 16-pixel borders.
        {"the advanced options panel", MEDIUM, 320 - 32, {L::ADVANCEDOPTIONS}},
        {"the players panel", MEDIUM, 600 - 32, {L::PLAYERS}},
        {"the new player panel", MEDIUM, 512 - 32, {L::ENTERYOURNAME}},
        {"the pause panel", MEDIUM, 256 - 32, {L::PAUSED}},
        {"a page title",
         LARGE,
         kViewRoom - 8,
         {L::OPTIONS, L::GAMEPLAY, L::CONTROLS, L::GRAPHICS, L::SOUND, L::NETWORKWIZARD, L::NETCONFIGTITLE,
          L::HELPTITLE}},
        {"the hint line", SMALL, kViewRoom, {L::DETAILHINT,          L::VIDEOMODEHINT,          L::FULLSCREENHINT,
                                             L::VSYNCHINT,           L::BILINEARFILTERHINT,     L::SHOWFPSHINT,
                                             L::CONTROLSHINT,        L::CONTROLSINGAMEMENUHINT, L::SHAREDLIVESHINT,
                                             L::ALLOWCHEATSHINT,     L::SOUNDQUALITYHINT,       L::INGAMEMUSICHINT,
                                             L::WORLDWIDESCORESHINT, L::UPLOADSCORESHINT,       L::RESETSCORESHINT,
                                             L::DOCUMENTATIONHINT,   L::ONLINEHELPHINT,         L::RESUMEHINT,
                                             L::QUITGAMEHINT,        L::SELECTYOURCOUNTRYHINT,  L::RUNTESTONDESKTOPHINT,
                                             L::WEBSITEHINT}},
        {"the main menu's player line", SMALL, kViewRoom, {L::CLICKTOCHANGEPLAYERS}},
    };
    for (const Place& place : places) expectFits(place);
}

TEST_F(TextFit, OptionWidgetsKeepTheirCaptionsAndValuesInPlace) {
    const BuiltFont& medium = font(MEDIUM);
    const int q = 160;  // a quarter of the view
    const Place places[] = {
        // The graphics page: the switches and the mode list stand in the panel at x 160 (320 wide).
        {"a switch caption in the advanced options panel",
         MEDIUM,
         leftOf(q + 25 - 25, q - 160 + 8),
         {L::FULLSCREEN, L::VSYNC, L::BILINEARFILTER, L::SHOWFPS}},
        {"the video mode caption in the advanced options panel",
         MEDIUM,
         leftOf(q + 64 - 64, q - 160 + 8),
         {L::VIDEOMODE}},
        {"a video mode",
         MEDIUM,
         betweenArrows(medium, 128),
         {L::ENUMVIDEOMODES0, L::ENUMVIDEOMODES1, L::ENUMVIDEOMODES2, L::ENUMVIDEOMODES3}},
        {"the detail caption over its list", MEDIUM, 2 * (q - 4), {L::DETAIL}},
        {"a detail level", MEDIUM, betweenArrows(medium, 200), {L::ENUMDETAIL0, L::ENUMDETAIL1}},
        // The controls page: key fields 192 wide at x 0.
        {"a key caption",
         MEDIUM,
         leftOf(-96, -316),
         {L::CONTROLSUP, L::CONTROLSDOWN, L::CONTROLSLEFT, L::CONTROLSRIGHT, L::CONTROLSFIRE, L::CONTROLSALTFIRE,
          L::CONTROLSINGAMEMENU}},
        // The gameplay page.
        {"the difficulty caption", MEDIUM, leftOf(75 - 100, -316), {L::DIFFICULTY}},
        {"a difficulty", MEDIUM, betweenArrows(medium, 200), {L::ENUMDIFFICULTY0, L::ENUMDIFFICULTY1}},
        {"a gameplay switch caption", MEDIUM, leftOf(-25, -316), {L::SHAREDLIVES, L::ALLOWCHEATS}},
        // The sound page.
        {"a sound caption", MEDIUM, leftOf(64 - 100, -316), {L::SOUNDQUALITY, L::SOUNDVOLUME, L::MUSICVOLUME}},
        {"a sound quality",
         MEDIUM,
         betweenArrows(medium, 200),
         {L::ENUMSOUNDQUALITY0, L::ENUMSOUNDQUALITY1, L::ENUMSOUNDQUALITY2}},
        {"the in-game music caption", MEDIUM, leftOf(-11 - 25, -316), {L::INGAMEMUSIC}},
        // The network page: the country field, 384 wide at x 112.
        {"the country caption", MEDIUM, leftOf(112 - 192, -316), {L::SELECTYOURCOUNTRY}},
    };
    for (const Place& place : places) expectFits(place);
}

TEST_F(TextFit, EveryCountryFitsBetweenTheArrowsOfItsField) {
    // Shown as "code (name)"; the first entry, "not specified", has the code "--".
    const int room = betweenArrows(font(MEDIUM), 384);
    for (int language = 0; language < LANGUAGE_TEXT_LANGUAGES; ++language)
        for (int id = L::COUNTRYNONE; id < L::SELECTYOURCOUNTRY; ++id) {
            const std::string key = L::getKeyName(id);
            if (key.rfind("COUNTRY", 0) != 0) break;
            const std::string code = id == L::COUNTRYNONE ? "--" : key.substr(7);
            const JString shown = JString(code.c_str()) + " (" + textOf(language, id) + ")";
            expectRoom(language, id, width(MEDIUM, shown), room, "the country field");
        }
}

TEST_F(TextFit, CreditsLinesStayInsideTheView) {
    // The scroll never shows the December music line (CREDITS2B1XMAS).
    // A line of two columns starts at minus the width of the left text and
    // three spaces, and runs on six spaces after it.
    const JString three = "   ", six = "      ";
    const std::vector<std::pair<int, int>> rows = {
        {L::CREDITS1A3, L::CREDITS1B}, {L::CREDITS2A, L::CREDITS2B1},
        {-1, L::CREDITS2B2},           {-1, L::CREDITS2B3},           {L::CREDITS3A, L::CREDITS3B},
        {L::CREDITS1A1, -2},           {L::CREDITS1A2, -2},
    };
    for (int language = 0; language < LANGUAGE_TEXT_LANGUAGES; ++language)
        for (const auto& [leftId, rightId] : rows) {
            const JString left = leftId >= 0 ? textOf(language, leftId) : JString();
            // A right column of one space stands for none.
            const JString right = rightId >= 0 ? textOf(language, rightId) : JString(" ");
            const int start = -width(MEDIUM, left + three);
            const int end = start + width(MEDIUM, left + six + right);
            expectRoom(language, leftId >= 0 ? leftId : rightId, -start, 316, "the left column of the credits");
            expectRoom(language, rightId >= 0 ? rightId : leftId, end, 316, "the right column of the credits");
        }
    const Place centred[] = {{"the copyright line", MEDIUM, kViewRoom, {L::COPYRIGHT}}};
    for (const Place& place : centred) expectFits(place);
}

TEST_F(TextFit, BottomLinesKeepTheirDescenders) {
    // Lines in the small font that hang from a fixed y near the bottom of
    // the 480-pixel view: every glyph's ink must end inside the view.
    const struct {
        int id;
        int top;
        int room;
    } lines[] = {
        {L::COPYRIGHT, 470, 636},       // the title screen, right-aligned at x 638
        {L::CHOOSEPLAYERS2, 465, 632},  // the player selection, centred
    };
    const BuiltFont& small = font(SMALL);
    for (const auto& line : lines)
        for (int language = 0; language < LANGUAGE_TEXT_LANGUAGES; ++language) {
            const JString text = textOf(language, line.id);
            expectRoom(language, line.id, width(SMALL, text), line.room, "a bottom line");
            for (int pos = 0; pos < static_cast<int>(text.size()); ++pos) {
                const int symbol = small.font.decodeSymbol(text, pos);
                const fontdata::Glyph* g = symbol < FontQuad::NUMSYMBOLS ? small.glyphOf(symbol) : nullptr;
                if (g == nullptr) continue;
                EXPECT_LE(line.top + g->ink(40).bottom, 480)
                    << kLanguageNames[language] << ", " << L::getKeyName(line.id) << ": '" << char(symbol) << "'";
            }
        }
}

TEST_F(TextFit, AwardCaptionsLeaveRoomForTheirPoints) {
    // An award item shows its caption from the screen's edge (x 2) and its
    // points ending at x 106, both in the small font, with the language's
    // thousands separator.
    const struct {
        int id;
        int points;
    } awards[] = {
        {L::BONUSMULTIKILL, 2000}, {L::BONUSEXTRALIFE, 50000},  {L::BONUSLIFEASSIST, 50000}, {L::BONUSEARLYBIRD, 24000},
        {L::BONUSFIRSTKILL, 7000}, {L::BONUSTREASURE, 75000},   {L::BONUSTEAMPLAY, 25000},   {L::BONUSAPPETITE, 10000},
        {L::BONUSWEAPON, 26000},   {L::BONUSFIREPOWER, 20000},  {L::BONUSMAXPOWER, 100000},  {L::BONUSMYSTERY, 200000},
        {L::BONUSCHARITY, 0},      {L::BONUSEFFICIENCY, 15000}, {L::BONUSDESTROYER, 10000},
    };
    for (int language = 0; language < LANGUAGE_TEXT_LANGUAGES; ++language) {
        const JString separator = textOf(language, L::THOUSANDSEPARATOR);
        for (const auto& award : awards) {
            JString points;
            if (award.points > 0) {
                const std::string digits = std::to_string(award.points);
                for (std::size_t i = 0; i < digits.size(); ++i) {
                    if (i > 0 && (digits.size() - i) % 3 == 0) points += separator;
                    points += digits[i];
                }
            }
            const JString caption = textOf(language, award.id);
            const int gap = award.points > 0 ? 4 : 0;
            expectRoom(language, award.id, width(SMALL, caption) + gap + width(SMALL, points), 106 - 2,
                       "an award with its points " + std::string(points));
        }
    }
}

}  // namespace
