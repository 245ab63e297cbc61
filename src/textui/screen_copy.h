// Moving rectangles of cells: scrolling, copies to and from memory, the whole-screen copy.
#pragma once
#include <cstdint>

namespace textui {

constexpr int SCROLL_UP = 0;
constexpr int SCROLL_DOWN = 1;

// Scrolls the rectangle's contents up (direction 0) or down (1) by lines rows and fills
// the freed rows with blanks in the attribute; lines 0 (or as many as the rectangle
// has rows) blanks it all.
void scrollRegion(int top, int left, int bottom, int right, int direction, int lines, int attribute);

// Bytes a copy of the rectangle takes: (bottom - top + 1) * (right - left + 1) * 2.
int rectBytes(int top, int left, int bottom, int right);
// Row by row, (right - left + 1) * 2 bytes per row, packed. Cells outside the screen keep
// their place in the buffer but are neither read nor written.
void saveRect(int top, int left, int bottom, int right, uint8_t* buffer);
void restoreRect(int top, int left, int bottom, int right, const uint8_t* buffer);

// Keeps one copy of the whole screen, and puts it back (and lets it go). A second
// saveScreen before restoreScreen replaces the held copy; restoreScreen without one
// does nothing.
void saveScreen();
void restoreScreen();
// Lets the held copy go without putting it back, as at the start of the program.
void dropHeldScreen();

}  // namespace textui
