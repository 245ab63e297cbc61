// The graphics layer's font data: the 8 x 8 code page 437 bitmap font and three stroked fonts.
#pragma once
#include <cstdint>

namespace pc::fonts {

// Eight rows per byte value, top row first; bit 7 is the leftmost pixel.
extern const uint8_t BITMAP_8X8[256][8];

// One stroked glyph: its advance runs from left to right (font units, x grows to the right);
// its vertices are points[first .. first + count) as (x, y) pairs, y growing downwards
// with the baseline at y = 9 and capitals reaching y = -12; x = -128 lifts the pen.
struct StrokeGlyph {
  int8_t left;
  int8_t right;
  uint16_t first;
  uint16_t count;
};

// A stroked font: 96 glyphs, ASCII 32..126 and then a small ring (shown for the degree sign).
struct StrokeFont {
  const StrokeGlyph* glyphs;
  const int8_t* points;
};

extern const StrokeFont TRIPLEX_STROKES;     // Roman triplex
extern const StrokeFont SANS_SERIF_STROKES;  // duplex sans-serif
extern const StrokeFont SMALL_STROKES;       // Roman simplex

}  // namespace pc::fonts
