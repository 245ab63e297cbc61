// The one-line text editor in a dotted field, with insert and overwrite modes and exit keys.
#pragma once
#include "platform/pc/key_codes.h"

namespace textui {

constexpr int LINE_FIELD_ATTR = 0x4E;  // yellow on red
constexpr char LINE_FIELD_FILL = '.';
constexpr int LINE_EDIT_MAX = 80;

// The extended keys that end the editor, in this order.
constexpr int EXIT_KEYS[] = {pc::SCAN_HOME,  pc::SCAN_UP,    pc::SCAN_PAGE_UP,
                             pc::SCAN_END,   pc::SCAN_DOWN,  pc::SCAN_PAGE_DOWN,
                             pc::SCAN_ALT_Q, pc::SCAN_ALT_E, pc::SCAN_ALT_H};

// Edits a text of at most width characters in the window at (row, column), starting from
// initialText. 0 after Enter, 27 after Escape, or the scan code of the exit key that
// ended it; outText (width + 1 characters at least) always receives the text as edited,
// terminated.
int editLine(int window, int row, int column, int width, char* outText, const char* initialText);

}  // namespace textui
