// Boxes and dividers in the five line styles.
#include "textui/frames.h"

#include "textui/screen.h"

namespace textui {

namespace {

const FrameStyle STYLES[5] = {
    {196, 179, 218, 191, 192, 217, 195, 180, 194, 193},
    {205, 179, 213, 184, 212, 190, 198, 181, 209, 207},
    {205, 186, 201, 187, 200, 188, 204, 185, 203, 202},
    {196, 186, 214, 183, 211, 189, 199, 182, 210, 208},
    {'-', '|', '+', '+', '+', '+', '+', '+', '+', '+'},
};

// One row of a box or divider: first at (row, left), middles on to right - 1, last after
// them; the cursor ends on last.
void drawRow(int row, int left, int right, uint8_t first, uint8_t middle, uint8_t last) {
  setCursor(row, left);
  putCellAdvance(first, frameAttr);
  for (int i = 0; i < right - left - 1; ++i) putCellAdvance(middle, frameAttr);
  putCell(last, frameAttr);
}

// The cells strictly between rows top and bottom of one column.
void drawColumnBetween(int column, int top, int bottom, uint8_t character) {
  for (int row = top + 1; row < bottom; ++row) {
    setCursor(row, column);
    putCell(character, frameAttr);
  }
}

}  // namespace

FrameStyle frameStyle(int style) {
  if (style >= 1 && style <= 5) return STYLES[style - 1];
  uint8_t c = static_cast<uint8_t>(style);
  return {c, c, c, c, c, c, c, c, c, c};
}

void drawFrame(int top, int left, int bottom, int right, int style) {
  FrameStyle s = frameStyle(style);
  drawRow(top, left, right, s.topLeft, s.horizontal, s.topRight);
  drawColumnBetween(left, top, bottom, s.vertical);
  drawColumnBetween(right, top, bottom, s.vertical);
  drawRow(bottom, left, right, s.bottomLeft, s.horizontal, s.bottomRight);
}

void drawHDivider(int row, int left, int right, int style) {
  FrameStyle s = frameStyle(style);
  drawRow(row, left, right, s.leftTee, s.horizontal, s.rightTee);
}

void drawVDivider(int column, int top, int bottom, int style) {
  FrameStyle s = frameStyle(style);
  setCursor(top, column);
  putCell(s.topTee, frameAttr);
  drawColumnBetween(column, top, bottom, s.vertical);
  setCursor(bottom, column);
  putCell(s.bottomTee, frameAttr);
}

}  // namespace textui
