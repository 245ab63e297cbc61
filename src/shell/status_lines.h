// The boxed status lines of the main screen (place and day, area, coordinates) and its corner labels.
#pragma once

namespace shell {

constexpr int CORNER_VALUE_ATTR = 0x1F;

// The boxes of rows 2, 5 and 22 from the Selection, and the four corner labels.
void drawStatusLines();

}  // namespace shell
