// Boxes and dividers in the five line styles of code page 437.
#pragma once
#include <cstdint>

namespace textui {

constexpr int FRAME_SINGLE = 1;
constexpr int FRAME_DOUBLE_ACROSS = 2;  // double horizontal lines, single vertical
constexpr int FRAME_DOUBLE = 3;
constexpr int FRAME_DOUBLE_DOWN = 4;  // single horizontal lines, double vertical
constexpr int FRAME_PLAIN = 5;        // '-', '|' and '+'

// The characters of one line style. A style outside 1-5 is itself the character of every
// position (style 65 draws with "A").
struct FrameStyle {
  uint8_t horizontal, vertical;
  uint8_t topLeft, topRight, bottomLeft, bottomRight;
  uint8_t leftTee, rightTee, topTee, bottomTee;
};
FrameStyle frameStyle(int style);

// A box on the rectangle's outermost cells in frameAttr; the cursor ends on the
// bottom-right corner.
void drawFrame(int top, int left, int bottom, int right, int style);
// Left tee at (row, left), horizontals, right tee at (row, right), in frameAttr.
void drawHDivider(int row, int left, int right, int style);
// Top tee at (top, column), verticals, bottom tee at (bottom, column), in frameAttr.
void drawVDivider(int column, int top, int bottom, int style);

}  // namespace textui
