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

}  // namespace

FrameStyle frameStyle(int style) {
  if (style >= 1 && style <= 5) return STYLES[style - 1];
  uint8_t c = static_cast<uint8_t>(style);
  return {c, c, c, c, c, c, c, c, c, c};
}

void drawFrame(int top, int left, int bottom, int right, int style) {
  FrameStyle s = frameStyle(style);
  setCursor(top, left);
  putCellAdvance(s.topLeft, frameAttr);
  for (int i = 0; i < right - left - 1; ++i) putCellAdvance(s.horizontal, frameAttr);
  putCellAdvance(s.topRight, frameAttr);
  for (int row = top + 1; row < bottom; ++row) {
    setCursor(row, left);
    putCell(s.vertical, frameAttr);
    setCursor(row, right);
    putCell(s.vertical, frameAttr);
  }
  setCursor(bottom, left);
  putCellAdvance(s.bottomLeft, frameAttr);
  for (int i = 0; i < right - left - 1; ++i) putCellAdvance(s.horizontal, frameAttr);
  putCell(s.bottomRight, frameAttr);
}

void drawHDivider(int row, int left, int right, int style) {
  FrameStyle s = frameStyle(style);
  setCursor(row, left);
  putCellAdvance(s.leftTee, frameAttr);
  for (int i = 0; i < right - left - 1; ++i) putCellAdvance(s.horizontal, frameAttr);
  putCell(s.rightTee, frameAttr);
}

void drawVDivider(int column, int top, int bottom, int style) {
  FrameStyle s = frameStyle(style);
  setCursor(top, column);
  putCell(s.topTee, frameAttr);
  for (int row = top + 1; row < bottom; ++row) {
    setCursor(row, column);
    putCell(s.vertical, frameAttr);
  }
  setCursor(bottom, column);
  putCell(s.bottomTee, frameAttr);
}

}  // namespace textui
