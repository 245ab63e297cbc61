// The boxed status lines of the main screen (place, area, coordinates, printer) and its corner labels.
#pragma once

namespace shell {

constexpr int STATUS_TEXT_ATTR = 0x6F;  // bright white on brown
constexpr int DESKTOP_ATTR = 0x1E;      // yellow on blue
constexpr int CORNER_VALUE_ATTR = 0x1F;

// One status line: rows row - 1 .. row + 1 blanked from column 1 to 78, a frame of style 2
// around the text, the text centred on row.
void drawStatusBox(const char* text, int row);

// Rows 2, 5 and 22 from the Selection, and the four corner labels.
void drawStatusLines();

// A name beginning with "." loses that character and its surrounding blanks, in place.
void tidyPlaceName(char* name);

}  // namespace shell
