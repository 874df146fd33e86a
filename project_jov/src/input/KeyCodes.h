/*
 * Supplies the integer indices that let keyboard and joystick input share flat arrays. JovInput
 * translates an SDL symbol through the table that fillSdlKeyTable fills, drops the event when the
 * result is 0, and otherwise uses the code as an index into keysPending, keysDownPending and keys.
 * Code 0 therefore has to stay free to mean no key. Numeric order matters too, since getKeyPressed
 * scans upward and returns the lowest new code. Language walks the same numbers to attach a
 * display name to each code.
 */
#pragma once
// One numbering for every key, joystick direction and button and mouse
// direction and button: 312 key codes. 1 to 255 are the keyboard scan codes,
// 256 to 259 the joystick directions, 272 to 303 joystick buttons 0 to 31,
// 304 to 307 the mouse directions and 308 to 311 mouse buttons 0 to 3. Key
// bindings, the input device's state arrays and the localized key names all
// use it.
#include <cstdint>

// One past the last code: the mouse buttons start at 308 and take 4 codes, so 308 + 4 = 312.
// JovInput sizes its key arrays and keyNames with it, so a code at or above it would index past
// their ends.
constexpr std::int32_t KEY_CODE_COUNT = 312;
// SDL 1.2's number of key symbols.
constexpr std::int32_t SDL_KEY_SYMBOL_COUNT = 323;

// The keyboard codes that have a name of their own.
constexpr std::int32_t DIK_ESCAPE = 1;
// The codes follow key positions, not digit values: digits 1 to 9 have the code digit + 1, but 0
// comes after 9 and has code 11, so digit arithmetic fails for 0.
constexpr std::int32_t DIK_1 = 2;
constexpr std::int32_t DIK_2 = 3;
constexpr std::int32_t DIK_3 = 4;
constexpr std::int32_t DIK_4 = 5;
constexpr std::int32_t DIK_5 = 6;
constexpr std::int32_t DIK_6 = 7;
constexpr std::int32_t DIK_7 = 8;
constexpr std::int32_t DIK_8 = 9;
constexpr std::int32_t DIK_9 = 10;
constexpr std::int32_t DIK_0 = 11;
constexpr std::int32_t DIK_MINUS = 12;
constexpr std::int32_t DIK_EQUALS = 13;
constexpr std::int32_t DIK_BACK = 14;
constexpr std::int32_t DIK_TAB = 15;
constexpr std::int32_t DIK_Q = 16;
constexpr std::int32_t DIK_W = 17;
constexpr std::int32_t DIK_E = 18;
constexpr std::int32_t DIK_R = 19;
constexpr std::int32_t DIK_T = 20;
constexpr std::int32_t DIK_Y = 21;
constexpr std::int32_t DIK_U = 22;
constexpr std::int32_t DIK_I = 23;
constexpr std::int32_t DIK_O = 24;
constexpr std::int32_t DIK_P = 25;
constexpr std::int32_t DIK_LBRACKET = 26;
constexpr std::int32_t DIK_RBRACKET = 27;
constexpr std::int32_t DIK_RETURN = 28;
constexpr std::int32_t DIK_LCONTROL = 29;
constexpr std::int32_t DIK_A = 30;
constexpr std::int32_t DIK_S = 31;
constexpr std::int32_t DIK_D = 32;
constexpr std::int32_t DIK_F = 33;
constexpr std::int32_t DIK_G = 34;
constexpr std::int32_t DIK_H = 35;
constexpr std::int32_t DIK_J = 36;
constexpr std::int32_t DIK_K = 37;
constexpr std::int32_t DIK_L = 38;
constexpr std::int32_t DIK_SEMICOLON = 39;
constexpr std::int32_t DIK_APOSTROPHE = 40;
constexpr std::int32_t DIK_GRAVE = 41;
// Modifier codes lie among the ordinary ones, which is why getKeyPressed holds a modifier back
// until its scan ends. With Shift (42) and Z (44) new in the same update, returning the first
// match would give 42 and hide the Z.
constexpr std::int32_t DIK_LSHIFT = 42;
constexpr std::int32_t DIK_BACKSLASH = 43;
constexpr std::int32_t DIK_Z = 44;
constexpr std::int32_t DIK_X = 45;
constexpr std::int32_t DIK_C = 46;
constexpr std::int32_t DIK_V = 47;
constexpr std::int32_t DIK_B = 48;
constexpr std::int32_t DIK_N = 49;
constexpr std::int32_t DIK_M = 50;
constexpr std::int32_t DIK_COMMA = 51;
constexpr std::int32_t DIK_PERIOD = 52;
constexpr std::int32_t DIK_SLASH = 53;
constexpr std::int32_t DIK_RSHIFT = 54;
constexpr std::int32_t DIK_MULTIPLY = 55;
constexpr std::int32_t DIK_LMENU = 56;
constexpr std::int32_t DIK_SPACE = 57;
constexpr std::int32_t DIK_CAPITAL = 58;
constexpr std::int32_t DIK_F1 = 59;
constexpr std::int32_t DIK_F2 = 60;
constexpr std::int32_t DIK_F3 = 61;
constexpr std::int32_t DIK_F4 = 62;
constexpr std::int32_t DIK_F5 = 63;
constexpr std::int32_t DIK_F6 = 64;
constexpr std::int32_t DIK_F7 = 65;
constexpr std::int32_t DIK_F8 = 66;
constexpr std::int32_t DIK_F9 = 67;
constexpr std::int32_t DIK_F10 = 68;
constexpr std::int32_t DIK_NUMLOCK = 69;
constexpr std::int32_t DIK_SCROLL = 70;
// The keypad runs in rows from the top, 7 8 9, then 4 5 6, 1 2 3 and 0, with subtract and add in
// between, so a digit cannot be computed from its code.
constexpr std::int32_t DIK_NUMPAD7 = 71;
constexpr std::int32_t DIK_NUMPAD8 = 72;
constexpr std::int32_t DIK_NUMPAD9 = 73;
constexpr std::int32_t DIK_SUBTRACT = 74;
constexpr std::int32_t DIK_NUMPAD4 = 75;
constexpr std::int32_t DIK_NUMPAD5 = 76;
constexpr std::int32_t DIK_NUMPAD6 = 77;
constexpr std::int32_t DIK_ADD = 78;
constexpr std::int32_t DIK_NUMPAD1 = 79;
constexpr std::int32_t DIK_NUMPAD2 = 80;
constexpr std::int32_t DIK_NUMPAD3 = 81;
constexpr std::int32_t DIK_NUMPAD0 = 82;
constexpr std::int32_t DIK_DECIMAL = 83;
// The first gap in the named codes: 84 and 85 have no constant. From here on a code's place in the
// ordered list is no longer code - 1; 86 is entry 83, counted from 0.
constexpr std::int32_t DIK_OEM_102 = 86;
constexpr std::int32_t DIK_F11 = 87;
constexpr std::int32_t DIK_F12 = 88;
constexpr std::int32_t DIK_F13 = 100;
constexpr std::int32_t DIK_F14 = 101;
constexpr std::int32_t DIK_F15 = 102;
constexpr std::int32_t DIK_KANA = 112;
constexpr std::int32_t DIK_ABNT_C1 = 115;
constexpr std::int32_t DIK_CONVERT = 121;
constexpr std::int32_t DIK_NOCONVERT = 123;
constexpr std::int32_t DIK_YEN = 125;
constexpr std::int32_t DIK_ABNT_C2 = 126;
constexpr std::int32_t DIK_NUMPADEQUALS = 141;
constexpr std::int32_t DIK_PREVTRACK = 144;
constexpr std::int32_t DIK_AT = 145;
constexpr std::int32_t DIK_COLON = 146;
constexpr std::int32_t DIK_UNDERLINE = 147;
constexpr std::int32_t DIK_KANJI = 148;
constexpr std::int32_t DIK_STOP = 149;
constexpr std::int32_t DIK_AX = 150;
constexpr std::int32_t DIK_UNLABELED = 151;
constexpr std::int32_t DIK_NEXTTRACK = 153;
// Extended keys have the code of their basic counterpart plus 128: keypad Enter is 28 + 128 = 156,
// right Ctrl 29 + 128 = 157 and right Alt 56 + 128 = 184.
constexpr std::int32_t DIK_NUMPADENTER = 156;
constexpr std::int32_t DIK_RCONTROL = 157;
constexpr std::int32_t DIK_MUTE = 160;
constexpr std::int32_t DIK_CALCULATOR = 161;
constexpr std::int32_t DIK_PLAYPAUSE = 162;
constexpr std::int32_t DIK_MEDIASTOP = 164;
constexpr std::int32_t DIK_VOLUMEDOWN = 174;
constexpr std::int32_t DIK_VOLUMEUP = 176;
constexpr std::int32_t DIK_WEBHOME = 178;
constexpr std::int32_t DIK_NUMPADCOMMA = 179;
constexpr std::int32_t DIK_DIVIDE = 181;
constexpr std::int32_t DIK_SYSRQ = 183;
constexpr std::int32_t DIK_RMENU = 184;
constexpr std::int32_t DIK_PAUSE = 197;
constexpr std::int32_t DIK_HOME = 199;
constexpr std::int32_t DIK_UP = 200;
constexpr std::int32_t DIK_PRIOR = 201;
constexpr std::int32_t DIK_LEFT = 203;
constexpr std::int32_t DIK_RIGHT = 205;
constexpr std::int32_t DIK_END = 207;
constexpr std::int32_t DIK_DOWN = 208;
constexpr std::int32_t DIK_NEXT = 209;
constexpr std::int32_t DIK_INSERT = 210;
constexpr std::int32_t DIK_DELETE = 211;
constexpr std::int32_t DIK_LWIN = 219;
constexpr std::int32_t DIK_RWIN = 220;
constexpr std::int32_t DIK_APPS = 221;
constexpr std::int32_t DIK_POWER = 222;
constexpr std::int32_t DIK_SLEEP = 223;
constexpr std::int32_t DIK_WAKE = 227;
constexpr std::int32_t DIK_WEBSEARCH = 229;
constexpr std::int32_t DIK_WEBFAVORITES = 230;
constexpr std::int32_t DIK_WEBREFRESH = 231;
constexpr std::int32_t DIK_WEBSTOP = 232;
constexpr std::int32_t DIK_WEBFORWARD = 233;
constexpr std::int32_t DIK_WEBBACK = 234;
constexpr std::int32_t DIK_MYCOMPUTER = 235;
constexpr std::int32_t DIK_MAIL = 236;
constexpr std::int32_t DIK_MEDIASELECT = 237;

// Directions are on/off codes made from an axis value. In onJoystickAxis, axis 0 gives left or
// right and axis 1 up or down, with positive values meaning right and down. Being above 255, they
// never yield a character from getKeyChar.
constexpr std::int32_t DIK_JOYUP = 256;
constexpr std::int32_t DIK_JOYDOWN = 257;
constexpr std::int32_t DIK_JOYLEFT = 258;
constexpr std::int32_t DIK_JOYRIGHT = 259;
// Button n has code 272 + n. JovInput compares n with JOYSTICK_BUTTON_COUNT before adding, so the
// highest is 272 + 31 = 303; without that check, button 32 would land on DIK_MOUSEUP.
constexpr std::int32_t DIK_JOYBUTTON0 = 272;
constexpr std::int32_t JOYSTICK_BUTTON_COUNT = 32;
// The four directions and four buttons must stay adjacent, because Language names them as a single
// run of 8 codes from 304 to 311.
constexpr std::int32_t DIK_MOUSEUP = 304;
constexpr std::int32_t DIK_MOUSEDOWN = 305;
constexpr std::int32_t DIK_MOUSELEFT = 306;
constexpr std::int32_t DIK_MOUSERIGHT = 307;
constexpr std::int32_t DIK_MOUSEBUTTON0 = 308;
constexpr std::int32_t MOUSE_BUTTON_CODE_COUNT = 4;

// The 144 named keyboard codes in increasing order; the localized key names
// take their texts from consecutive string ids in this order.
constexpr std::int32_t NAMED_KEYBOARD_CODE_COUNT = 144;
// Each entry is used directly as an index into keyNames, and its position selects the string id.
// Adding a named key means changing the count, this list and the string ids together, or later
// keys get their neighbours' names.
extern const std::int32_t namedKeyboardCodes[NAMED_KEYBOARD_CODE_COUNT];

// Fills the SDL key symbol to key code table: every symbol without a code
// maps to 0.
void fillSdlKeyTable(std::int32_t (&table)[SDL_KEY_SYMBOL_COUNT]);

// Shift, Ctrl or Alt, left or right: the keys the modifier state is made of.
constexpr bool isModifierCode(std::int32_t code) {
    // Must agree with SHIFT_CODES, CTRL_CODES and ALT_CODES in JovInput, from which
    // deriveModifierState works.
    return code == DIK_LSHIFT || code == DIK_RSHIFT || code == DIK_LCONTROL || code == DIK_RCONTROL ||
           code == DIK_LMENU || code == DIK_RMENU;
}
