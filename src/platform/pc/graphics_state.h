// The graphics layer's own state and pixel helpers, shared by its drawing and text files only.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/pc/graphics.h"

namespace pc::graphics_detail {

struct GraphicsState {
  bool open = false;
  int detected = VGA;
  int lastError = grOk;
  int color = 15;
  int writeMode = COPY_PUT;
  int lineStyle = SOLID_LINE;
  unsigned linePattern = 0xFFFF;
  int thickness = NORM_WIDTH;
  int fillPattern = SOLID_FILL;
  int fillColor = 15;
  int cpX = 0;
  int cpY = 0;
  int font = DEFAULT_FONT;
  int direction = HORIZ_DIR;
  int charSize = 1;
  int multX = 1, divX = 1, multY = 1, divY = 1;
  int justH = LEFT_TEXT;
  int justV = TOP_TEXT;
  int forced[4] = {grOk, grOk, grOk, grOk};  // per GraphicsStep: the code the next call fails with
};

GraphicsState& state();

// Resets every drawing setting to its start value (keeps open, detected and forced).
void resetSettings();

// Takes a forced failure of the step, if one is set: returns its code and clears it.
int takeForced(int step);

// Writes one pixel in the current write mode; nothing happens outside the screen.
void plot(int x, int y, int color);

// Pixels of one operation collected in a box, so that each is written exactly once
// (XOR of an overlapping pixel would otherwise cancel itself).
struct PixelMask {
  int left = 0, top = 0, width = 0, height = 0;
  std::vector<uint8_t> bits;
  void reset(int l, int t, int w, int h);
  void mark(int x, int y);
  void plotAll(int color) const;
};

// Calls mark for each pixel of a line from (x1, y1) to (x2, y2), end points included, with
// the given width (1 or 3) and 16-bit style pattern.
template <typename Mark>
void rasterLine(int x1, int y1, int x2, int y2, int width, unsigned pattern, Mark mark) {
  int dx = x2 > x1 ? x2 - x1 : x1 - x2;
  int dy = y2 > y1 ? y2 - y1 : y1 - y2;
  int sx = x1 < x2 ? 1 : -1;
  int sy = y1 < y2 ? 1 : -1;
  bool xMajor = dx >= dy;
  int err = dx - dy;
  int x = x1, y = y1;
  int half = width >= 3 ? 1 : 0;
  for (int step = 0;; ++step) {
    if (pattern & (0x8000u >> (step & 15))) {
      for (int o = -half; o <= half; ++o) {
        if (xMajor)
          mark(x, y + o);
        else
          mark(x + o, y);
      }
    }
    if (x == x2 && y == y2) break;
    int e2 = 2 * err;
    if (e2 > -dy) {
      err -= dy;
      x += sx;
    }
    if (e2 < dx) {
      err += dx;
      y += sy;
    }
  }
}

}  // namespace pc::graphics_detail
