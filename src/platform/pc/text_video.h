// Text video of our PC: 25 x 80 cells of (code page 437 character, attribute), cursor, mode, display on/off.
#pragma once
#include <cstdint>

namespace pc {

constexpr int TEXT_ROWS = 25;
constexpr int TEXT_COLUMNS = 80;
constexpr int TEXT_BYTES = TEXT_ROWS * TEXT_COLUMNS * 2;

// The 4000 bytes of screen memory: cell (row, column) at row * 160 + column * 2,
// character first, attribute second.
uint8_t* textMemory();

// 3 for colour text, 7 for monochrome. The presenter chooses it at start-up.
int videoMode();
void setVideoMode(int mode);

void setCursorPosition(int row, int column);
void cursorPosition(int& row, int& column);

// First and last scan line of the cursor block; bit 5 (0x20) of the first hides it.
void setCursorShape(int first, int last);
void cursorShape(int& first, int& last);
bool cursorVisible();

void setDisplayEnabled(bool enabled);
bool displayEnabled();

// Back to the power-on state: blank screen in attribute 0x07, cursor 0,0 shape 6-7, mode 3.
void resetTextVideo();

}  // namespace pc
