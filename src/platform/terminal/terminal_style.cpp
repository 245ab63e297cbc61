// PC text attributes mapped to terminal colours, or to the monochrome adapter's looks in mode 7.
#include "platform/terminal/terminal_style.h"

namespace terminal {

int ansiColour(int pcColour) {
  static const int map[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  return map[pcColour & 7];
}

CellStyle cellStyle(uint8_t attribute, int videoMode, bool brightColours) {
  CellStyle style;
  const int foreground = attribute & 0x07;
  const int background = (attribute >> 4) & 0x07;
  const bool intense = (attribute & 0x08) != 0;
  style.blink = (attribute & 0x80) != 0;
  if (videoMode == 7) {
    // The monochrome adapter: black on white is inverse, black on black shows nothing,
    // blue on black is underlined, everything else is normal; intensity is bold.
    style.bold = intense;
    if (foreground == 0 && background == 7)
      style.reverse = true;
    else if (foreground == 0 && background == 0)
      style.invisible = true;
    else if (foreground == 1 && background == 0)
      style.underline = true;
    return style;
  }
  style.background = ansiColour(background);
  style.foreground = ansiColour(foreground);
  if (intense) {
    if (brightColours)
      style.foreground += 8;
    else
      style.bold = true;
  }
  return style;
}

}  // namespace terminal
