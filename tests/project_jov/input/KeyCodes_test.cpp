// The SDL key symbol table and the list of named keyboard codes.
#include <gtest/gtest.h>

#include <SDL.h>

#include "KeyCodes.h"

namespace {

// Googletest builds a new fixture for each test, so both tests start from a table that SetUp has
// just filled. The array itself has no initializer, so the zeros expected for unmapped symbols
// must be written by fillSdlKeyTable.
class SdlKeyTable : public testing::Test {
protected:
    void SetUp() override { fillSdlKeyTable(table); }
    std::int32_t table[SDL_KEY_SYMBOL_COUNT];
};

TEST_F(SdlKeyTable, SymbolsMapToTheirScanCodes) {
    struct Case {
        int symbol;
        std::int32_t code;
    };
    // Several symbols may share one code: the shifted sign and its digit both give the digit's
    // key, so SDLK_1 and SDLK_EXCLAIM are both 2. A code of 0 means the symbol has no key, which
    // also holds for indexes between the named symbols, such as 1.
    const Case cases[] = {
        {SDLK_a, DIK_A},       {SDLK_q, 16},
        {SDLK_p, 25},          {SDLK_l, 38},
        {SDLK_z, 44},          {SDLK_m, 50},
        {SDLK_1, 2},           {SDLK_9, 10},
        {SDLK_0, 11},          {SDLK_KP0, 82},
        {SDLK_KP1, 79},        {SDLK_KP5, 76},
        {SDLK_KP9, 73},        {SDLK_F1, 59},
        {SDLK_F10, 68},        {SDLK_F11, 87},
        {SDLK_F12, 88},        {SDLK_F13, 100},
        {SDLK_F15, 102},       {SDLK_BACKSPACE, 14},
        {SDLK_ESCAPE, 1},      {SDLK_PAUSE, 197},
        {SDLK_BREAK, 197},     {SDLK_EXCLAIM, 2},
        {SDLK_QUOTEDBL, 3},    {SDLK_AT, 3},
        {SDLK_AMPERSAND, 6},   {SDLK_ASTERISK, 9},
        {SDLK_LEFTPAREN, 10},  {SDLK_RIGHTPAREN, 11},
        {SDLK_COLON, 39},      {SDLK_LESS, 51},
        {SDLK_CARET, 7},       {SDLK_UNDERSCORE, 12},
        {SDLK_BACKQUOTE, 41},  {SDLK_DELETE, 211},
        {SDLK_KP_ENTER, 156},  {SDLK_KP_EQUALS, 141},
        {SDLK_UP, 200},        {SDLK_PAGEUP, 201},
        {SDLK_PAGEDOWN, 209},  {SDLK_RCTRL, 157},
        {SDLK_LALT, 56},       {SDLK_RALT, 184},
        {SDLK_LMETA, 56},      {SDLK_RMETA, 184},
        {SDLK_MODE, 184},      {SDLK_LSUPER, 219},
        {SDLK_RSUPER, 221},    {SDLK_PRINT, 183},
        {SDLK_SYSREQ, 183},    {SDLK_CLEAR, 0},
        {SDLK_WORLD_0, 0},     {SDLK_WORLD_95, 0},
        {SDLK_COMPOSE, 0},     {SDLK_HELP, 0},
        {SDLK_MENU, 0},        {SDLK_POWER, 0},
        {SDLK_EURO, 0},        {SDLK_UNDO, 0},
        {SDLK_UNKNOWN, 0},     {1, 0},
        {SDLK_FIRST + 126, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(table[c.symbol], c.code) << "symbol " << c.symbol;
    }
}

TEST_F(SdlKeyTable, HoldsTheFixedPairsAndNeverTheRightWindowsKey) {
    int mapped = 0;
    for (std::int32_t code : table) {
        EXPECT_NE(code, DIK_RWIN);
        EXPECT_GE(code, 0);
        EXPECT_LT(code, 256);
        if (code != 0) ++mapped;
    }
    // Symbols are counted here, not distinct codes, so SDLK_PAUSE and SDLK_BREAK add two although
    // both map to 197. Any symbol gained or lost in the table changes this total.
    EXPECT_EQ(mapped, 128);
}

TEST(NamedKeyboardCodes, AreTheNamedScanCodesInIncreasingOrder) {
    EXPECT_EQ(namedKeyboardCodes[0], DIK_ESCAPE);
    EXPECT_EQ(namedKeyboardCodes[NAMED_KEYBOARD_CODE_COUNT - 1], DIK_MEDIASELECT);
    // The strict comparison rules out duplicates as well as disorder, and with the two end checks
    // it keeps the whole list between DIK_ESCAPE and DIK_MEDIASELECT.
    for (int i = 1; i < NAMED_KEYBOARD_CODE_COUNT; ++i) {
        EXPECT_LT(namedKeyboardCodes[i - 1], namedKeyboardCodes[i]) << i;
    }
    // The gaps the scan-code numbering leaves unnamed.
    for (std::int32_t unnamed : {84, 85, 89, 99, 238, 255}) {
        for (std::int32_t code : namedKeyboardCodes) EXPECT_NE(code, unnamed);
    }
}

}  // namespace
