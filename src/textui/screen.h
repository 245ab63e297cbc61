// The text screen of cells: the current attributes, the cursor, single cells and strings, the error tone.
#pragma once
#include <cstdint>

namespace textui {

constexpr int SCREEN_ROWS = 25;
constexpr int SCREEN_COLUMNS = 80;
constexpr int SCREEN_BYTES = SCREEN_ROWS * SCREEN_COLUMNS * 2;  // 4000

// One cell of screen memory: a code page 437 character and its attribute
// (bits 0-2 foreground, 3 intensity, 4-6 background, 7 blink).
struct ScreenCell {
  uint8_t character;
  uint8_t attribute;
};

// How the screen memory is reached; filled from the video mode on first use and kept.
// directCopy is 1 in the monochrome and black-and-white modes (7, 0, 2) and decides
// whether monoMapAttr reduces attributes.
struct VideoAccess {
  uint16_t videoSegment;  // 0 until first use, then 0xB000 (mode 7) or 0xB800
  int16_t directCopy;
  int16_t retraceMask;  // 0x01
};
const VideoAccess& videoAccess();

// The attribute of text written by operations that take none, and of boxes, dividers and
// border titles. Both start at 0x07.
extern int16_t textAttr;
extern int16_t frameAttr;

// The error tone: 33000 Hz for 100 ms.
extern int32_t toneFrequency;
extern int32_t toneDuration;

// -1 changes nothing; otherwise textAttr and frameAttr both become monoMapAttr(attribute).
// Gives textAttr after the change.
int setTextAttr(int attribute);
// In monochrome (directCopy 1) the attribute reduced to normal, inverse or black, keeping
// blink and intensity; unchanged otherwise.
int monoMapAttr(int attribute);

// Every cell a blank in the attribute (not reduced); cursor to 0, 0.
void clearScreen(int attribute);

void setCursor(int row, int column);
void getCursor(int& row, int& column);
// Remembers the cursor position and gives it packed as row * 256 + column.
int saveCursorPos();
// 0 returns to the remembered position; any other value is a packed position to go to.
void restoreCursorPos(int packed);
void setCursorShape(int firstLine, int lastLine);
// Shape 6-7, or 12-13 in video mode 7.
void normalCursor();
// First line 0x20 (invisible); the last line stays.
void hideCursor();
int videoMode();

// One cell at the cursor; the cursor stays.
void putCell(uint8_t character, int attribute);
// One cell at the cursor, then the cursor one column right (no wrap). Cells beyond the
// screen are not written.
void putCellAdvance(uint8_t character, int attribute);
// count copies of the cell from the cursor on along the screen; the cursor stays.
void putCellRepeat(uint8_t character, int attribute, int count);
// The characters with putCellAdvance; a line feed first sends the cursor to column 0 of
// its row and is then written like any other character.
void putString(const char* text, int attribute);
// setCursor, then putString in textAttr.
void putStringAt(int row, int column, const char* text);

// Display off and on around multi-step repaints (colour adapters only).
void blankDisplay();
void unblankDisplay();

// Sounds the speaker at toneFrequency for toneDuration milliseconds.
void errorTone();

// Back to the start of the program: both attributes 0x07, the error tone as above, the
// video access not yet read and no cursor position remembered.
void resetScreen();

}  // namespace textui
