// How one PC text attribute looks on a terminal: colours, intensity, blink, or the monochrome looks.
#pragma once
#include <cstdint>

namespace terminal {

struct CellStyle {
  int foreground = -1;  // terminal colour number 0-15 (ANSI order), -1 for none (monochrome)
  int background = -1;  // 0-7, -1 for none
  bool bold = false;    // intensity without bright colours, or in monochrome
  bool blink = false;
  bool reverse = false;    // monochrome inverse
  bool underline = false;  // monochrome underline (foreground 1 on black)
  bool invisible = false;  // monochrome black on black: shown as blanks
};

// The ANSI colour number (0 black, 1 red, 2 green, 3 yellow, 4 blue, 5 magenta, 6 cyan,
// 7 white) of a PC colour (bit 0 blue, bit 1 green, bit 2 red).
int ansiColour(int pcColour);

// The style of an attribute in a video mode. brightColours: the terminal has colours
// 8-15, so intensity picks the bright colour; otherwise intensity is bold.
CellStyle cellStyle(uint8_t attribute, int videoMode, bool brightColours);

}  // namespace terminal
