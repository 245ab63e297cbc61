// The keyboard's one vocabulary: the plain keys' characters and the BIOS scan codes of the extended keys.
#pragma once
#include <cstdint>

namespace pc {

// Plain keys.
constexpr int KEY_BACKSPACE = 8;
constexpr int KEY_TAB = 9;
constexpr int KEY_ENTER = 13;
constexpr int KEY_ESCAPE = 27;

// Extended keys (a 0 character, then the scan code). The letter keys with Alt, by letter.
constexpr uint8_t SCAN_ALT_LETTER[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                         49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
constexpr int SCAN_ALT_B = SCAN_ALT_LETTER['b' - 'a'];
constexpr int SCAN_ALT_D = SCAN_ALT_LETTER['d' - 'a'];
constexpr int SCAN_ALT_E = SCAN_ALT_LETTER['e' - 'a'];
constexpr int SCAN_ALT_H = SCAN_ALT_LETTER['h' - 'a'];
constexpr int SCAN_ALT_M = SCAN_ALT_LETTER['m' - 'a'];
constexpr int SCAN_ALT_N = SCAN_ALT_LETTER['n' - 'a'];
constexpr int SCAN_ALT_Q = SCAN_ALT_LETTER['q' - 'a'];
constexpr int SCAN_ALT_X = SCAN_ALT_LETTER['x' - 'a'];
// Alt with the digits: Alt-1 .. Alt-9 count up from SCAN_ALT_1, then Alt-0.
constexpr int SCAN_ALT_1 = 120;
constexpr int SCAN_ALT_0 = 129;
constexpr int SCAN_CTRL_AT = 3;  // Ctrl-@ (Ctrl-Space)

// F1 .. F10 count up from these, alone and with Shift, Ctrl and Alt; F11 and F12 apart.
constexpr int SCAN_F1 = 59;
constexpr int SCAN_SHIFT_F1 = 84;
constexpr int SCAN_CTRL_F1 = 94;
constexpr int SCAN_ALT_F1 = 104;
constexpr int SCAN_F10 = SCAN_F1 + 9;
constexpr int SCAN_F11 = 133;
constexpr int SCAN_F12 = 134;
constexpr int SCAN_SHIFT_F11 = 135;
constexpr int SCAN_SHIFT_F12 = 136;
constexpr int SCAN_CTRL_F11 = 137;
constexpr int SCAN_CTRL_F12 = 138;
constexpr int SCAN_ALT_F11 = 139;
constexpr int SCAN_ALT_F12 = 140;

// The cursor and editing keys alone (Shift gives the same codes), with Ctrl and with Alt.
constexpr int SCAN_HOME = 71;
constexpr int SCAN_UP = 72;
constexpr int SCAN_PAGE_UP = 73;
constexpr int SCAN_LEFT = 75;
constexpr int SCAN_RIGHT = 77;
constexpr int SCAN_END = 79;
constexpr int SCAN_DOWN = 80;
constexpr int SCAN_PAGE_DOWN = 81;
constexpr int SCAN_INSERT = 82;
constexpr int SCAN_DELETE = 83;
constexpr int SCAN_CTRL_LEFT = 115;
constexpr int SCAN_CTRL_RIGHT = 116;
constexpr int SCAN_CTRL_END = 117;
constexpr int SCAN_CTRL_PAGE_DOWN = 118;
constexpr int SCAN_CTRL_HOME = 119;
constexpr int SCAN_CTRL_PAGE_UP = 132;
constexpr int SCAN_CTRL_UP = 141;
constexpr int SCAN_CTRL_DOWN = 145;
constexpr int SCAN_CTRL_INSERT = 146;
constexpr int SCAN_CTRL_DELETE = 147;
constexpr int SCAN_ALT_HOME = 151;
constexpr int SCAN_ALT_UP = 152;
constexpr int SCAN_ALT_PAGE_UP = 153;
constexpr int SCAN_ALT_LEFT = 155;
constexpr int SCAN_ALT_RIGHT = 157;
constexpr int SCAN_ALT_END = 159;
constexpr int SCAN_ALT_DOWN = 160;
constexpr int SCAN_ALT_PAGE_DOWN = 161;
constexpr int SCAN_ALT_INSERT = 162;
constexpr int SCAN_ALT_DELETE = 163;
// Tab with Shift (the back tab), Ctrl and Alt.
constexpr int SCAN_SHIFT_TAB = 15;
constexpr int SCAN_CTRL_TAB = 148;
constexpr int SCAN_ALT_TAB = 165;

}  // namespace pc
