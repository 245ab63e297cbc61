// The chart as it comes out on white paper: an ink for each screen colour, and the picture at four times the screen.
#pragma once
#include <cstdint>
#include <string>

namespace print {

// Each screen pixel is a block of this many pixels square in the picture.
constexpr int PICTURE_SCALE = 4;

constexpr uint32_t PAPER_WHITE = 0xFFFFFF;

// The ink each screen colour prints in, as 0xRRGGBB. The screen's black background is the
// paper and its white is black. Every other colour keeps its hue and saturation, darkened
// where it is lighter than that to a luminance contrast of 4.5 : 1 against the paper, so
// that lines and texts read on white in colour and in grey alike. A text drawn in the
// background's colour on a band (the rise and set times) is then paper on the band's ink,
// which has that contrast too.
inline constexpr uint32_t PAPER_INKS[16] = {
    PAPER_WHITE,  // 0 black: the paper
    0x0000AA,     // 1 blue
    0x008A00,     // 2 green (screen 0x00AA00)
    0x008484,     // 3 cyan (screen 0x00AAAA)
    0xAA0000,     // 4 red
    0xAA00AA,     // 5 magenta
    0xAA5500,     // 6 brown
    0x767676,     // 7 light grey (screen 0xAAAAAA)
    0x555555,     // 8 dark grey
    0x5555FF,     // 9 light blue
    0x2D872D,     // 10 light green (screen 0x55FF55): the activity scale
    0x2B8282,     // 11 light cyan (screen 0x55FFFF): the species guide
    0xD04545,     // 12 light red (screen 0xFF5555): the sun band, its captions, the status
    0xBE3FBE,     // 13 light magenta (screen 0xFF55FF): the moon-phase line
    0x7A7A29,     // 14 yellow (screen 0xFFFF55): the moon band, the clock scale, the days
    0x000000,     // 15 white: the title, the frame, the curve
};

// The PNG of the graphics screen on paper: each pixel a 4 x 4 block in its ink.
std::string chartPicturePng();

}  // namespace print
