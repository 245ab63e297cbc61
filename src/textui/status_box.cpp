// Drawing a status box: the blanked rows, the frame and the centred text.
#include "textui/status_box.h"

#include <cstring>

#include "textui/frames.h"
#include "textui/screen.h"
#include "textui/screen_copy.h"

namespace textui {

void drawStatusBox(const char* text, int row) {
  int length = static_cast<int>(std::strlen(text));
  scrollRegion(row - 1, 1, row + 1, 78, SCROLL_UP, 0, DESKTOP_ATTR);
  setTextAttr(DESKTOP_ATTR);
  drawFrame(row - 1, (80 - length) / 2 - 1, row + 1, (length + 80) / 2, FRAME_DOUBLE_ACROSS);
  setCursor(row, (80 - length) / 2);
  putString(text, STATUS_TEXT_ATTR);
}

}  // namespace textui
