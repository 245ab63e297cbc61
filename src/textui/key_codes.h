// The key codes the text interface knows: plain characters and the scan codes of extended keys.
#pragma once

namespace textui {

// Plain keys.
constexpr int KEY_BACKSPACE = 8;
constexpr int KEY_TAB = 9;
constexpr int KEY_ENTER = 13;
constexpr int KEY_ESCAPE = 27;

// Extended keys (scan codes).
constexpr int SCAN_ALT_Q = 16;
constexpr int SCAN_ALT_E = 18;
constexpr int SCAN_ALT_D = 32;
constexpr int SCAN_ALT_H = 35;
constexpr int SCAN_ALT_X = 45;
constexpr int SCAN_ALT_B = 48;
constexpr int SCAN_ALT_N = 49;
constexpr int SCAN_ALT_M = 50;
constexpr int SCAN_F1 = 59;
constexpr int SCAN_F10 = 68;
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

}  // namespace textui
