// The one-line text editor in a dotted field, with insert and overwrite modes and exit keys.
#pragma once
#include "textui/key_codes.h"

namespace textui {

constexpr int LINE_FIELD_ATTR = 0x4E;  // yellow on red
constexpr char LINE_FIELD_FILL = '.';
constexpr int LINE_EDIT_MAX = 80;

// The extended keys that end the editor, in this order.
constexpr int EXIT_KEYS[] = {SCAN_HOME,      SCAN_UP,    SCAN_PAGE_UP, SCAN_END,  SCAN_DOWN,
                             SCAN_PAGE_DOWN, SCAN_ALT_Q, SCAN_ALT_E,   SCAN_ALT_H};

// Edits a text of at most width characters in the window at (row, column), starting from
// initialText. 0 after Enter, 27 after Escape, or the scan code of the exit key that
// ended it; outText (width + 1 characters at least) always receives the text as edited,
// terminated.
int editLine(int window, int row, int column, int width, char* outText, const char* initialText);

}  // namespace textui
