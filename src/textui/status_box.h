// A status box: one line of text centred in a frame across the desktop, as the main screen shows them.
#pragma once

namespace textui {

constexpr int STATUS_TEXT_ATTR = 0x6F;  // bright white on brown
constexpr int DESKTOP_ATTR = 0x1E;      // yellow on blue

// One status line: rows row - 1 .. row + 1 blanked from column 1 to 78, a frame of style 2
// around the text, the text centred on row.
void drawStatusBox(const char* text, int row);

}  // namespace textui
