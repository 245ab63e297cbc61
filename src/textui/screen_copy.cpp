// Scrolling rectangles, copying them to and from memory, and the one whole-screen copy.
#include "textui/screen_copy.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "platform/pc/text_video.h"
#include "textui/screen.h"

namespace textui {

namespace {

// One copy at most is held, and a null pointer means that there is none to restore.
std::unique_ptr<uint8_t[]> heldScreen;

uint8_t* cellAt(int row, int column) {
  return pc::textMemory() + row * SCREEN_COLUMNS * 2 + column * 2;
}

// The part of columns left..right that lies on the screen; false when none does.
bool visibleColumns(int left, int right, int& first, int& last) {
  // Clips to columns 0 to 79, so -3 to 10 becomes 0 to 10; callers must leave when the result is
  // false.
  first = std::max(left, 0);
  last = std::min(right, SCREEN_COLUMNS - 1);
  return first <= last;
}

// Both ends are inclusive and are not checked, so callers pass a row and columns already clipped
// to the screen.
void blankRow(int row, int left, int right, int attribute) {
  for (int column = left; column <= right; ++column) {
    uint8_t* cell = cellAt(row, column);
    cell[0] = ' ';
    cell[1] = static_cast<uint8_t>(attribute);
  }
}

}  // namespace

void scrollRegion(int top, int left, int bottom, int right, int direction, int lines, int attribute) {
  int first, last;
  if (!visibleColumns(left, right, first, last)) return;
  top = std::max(top, 0);
  bottom = std::min(bottom, SCREEN_ROWS - 1);
  if (top > bottom) return;
  int height = bottom - top + 1;
  // Zero, a negative count or one of at least the height blanks the whole region: the copying
  // loops below then have no rows to move.
  if (lines <= 0 || lines >= height) lines = height;
  size_t bytes = static_cast<size_t>(last - first + 1) * 2;
  if (direction == SCROLL_DOWN) {
    // Works from the bottom up so that each row is read before it is overwritten. Rows 5 to 9
    // scrolled by 2 fill 9, 8 and 7 from 7, 6 and 5, then blank 5 and 6.
    for (int row = bottom; row >= top + lines; --row)
      std::memmove(cellAt(row, first), cellAt(row - lines, first), bytes);
    for (int row = top; row < top + lines; ++row) blankRow(row, first, last, attribute);
  } else {
    // The mirror case runs from the top down for the same reason: rows 5, 6 and 7 are filled from
    // 7, 8 and 9, then 8 and 9 are blanked.
    for (int row = top; row <= bottom - lines; ++row)
      std::memmove(cellAt(row, first), cellAt(row + lines, first), bytes);
    for (int row = bottom - lines + 1; row <= bottom; ++row) blankRow(row, first, last, attribute);
  }
}

int rectBytes(int top, int left, int bottom, int right) {
  if (bottom < top || right < left) return 0;
  // Counts the full rectangle, even the part off the screen, which is the size saveRect and
  // restoreRect expect of their buffer. Three rows of ten columns need 60 bytes.
  return (bottom - top + 1) * (right - left + 1) * 2;
}

void saveRect(int top, int left, int bottom, int right, uint8_t* buffer) {
  int first, last;
  if (!buffer || !visibleColumns(left, right, first, last)) return;
  int stride = (right - left + 1) * 2;
  for (int row = top; row <= bottom; ++row) {
    if (row < 0 || row >= SCREEN_ROWS) continue;
    // Each cell keeps its place in the full rectangle: with left at -2 the first visible cell is
    // stored 4 bytes into its row. Bytes for cells off the screen are left as they were.
    std::memcpy(buffer + (row - top) * stride + (first - left) * 2, cellAt(row, first),
                static_cast<size_t>(last - first + 1) * 2);
  }
}

void restoreRect(int top, int left, int bottom, int right, const uint8_t* buffer) {
  int first, last;
  if (!buffer || !visibleColumns(left, right, first, last)) return;
  // The layout follows from the rectangle given, so the bounds must be the ones the buffer was
  // saved with.
  int stride = (right - left + 1) * 2;
  for (int row = top; row <= bottom; ++row) {
    if (row < 0 || row >= SCREEN_ROWS) continue;
    std::memcpy(cellAt(row, first), buffer + (row - top) * stride + (first - left) * 2,
                static_cast<size_t>(last - first + 1) * 2);
  }
}

void saveScreen() {
  // An earlier copy is replaced. If memory runs out the pointer is null, saveRect returns at once,
  // and a later restoreScreen does nothing.
  heldScreen.reset(new (std::nothrow) uint8_t[SCREEN_BYTES]);
  saveRect(0, 0, SCREEN_ROWS - 1, SCREEN_COLUMNS - 1, heldScreen.get());
}

void restoreScreen() {
  if (!heldScreen) return;
  restoreRect(0, 0, SCREEN_ROWS - 1, SCREEN_COLUMNS - 1, heldScreen.get());
  // A copy is good for one restore; a second call without a new saveScreen leaves the screen
  // alone.
  heldScreen.reset();
}

void dropHeldScreen() { heldScreen.reset(); }

}  // namespace textui
