// The geometry of a screen dump: the image scaled onto the page and turned a quarter turn.
#pragma once
#include <cstdint>
#include <vector>

namespace print {

// The screen rectangle, the image size on paper and how printer dots map back to pixels.
// The image is turned: screen x runs down the paper (printer rows, the first row showing
// the right edge) and screen y across it (printer columns).
struct DumpGeometry {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // screen rectangle, inclusive
  int cw = 0;                          // its width: screen columns x1..x2
  int ch = 0;                          // its height: screen rows y1..y2
  int width = 0, height = 0;           // image size in hundredths of an inch
  int dotsDown = 0;                    // largest printer row index
  int dotsAcross = 0;                  // largest printer column index
  // Times 1000, the scale factors: printer rows per screen column (down the paper) and
  // printer columns per screen row (across it).
  long fDown = 0, fAcross = 0;
};

// Orders and limits the rectangle to the screen, scales the image (a height of 0 keeps the
// screen's 4:3 shape) and derives the dot counts for the printer's resolution. False when
// the image would have no dots.
bool computeDumpGeometry(int screenWidth, int screenHeight, int x1, int y1, int x2, int y2,
                         int width, int height, int horizontalDpi, int verticalDpi,
                         DumpGeometry& geometry);

// The screen column a printer row shows; left of x1 (blank) for a row past dotsDown, at
// most x2.
int screenColumnOfRow(const DumpGeometry& geometry, int row);
// The screen row a printer column shows, at most y2.
int screenRowOfColumn(const DumpGeometry& geometry, int column);

// The column table: one byte per distinct screen row across the image, the high 4 bits the
// step in screen rows from the previous entry (from y1 for the first), the low 4 bits how
// many consecutive printer columns show it. False when a step or count does not fit.
bool buildColumnTable(const DumpGeometry& geometry, std::vector<uint8_t>& table);

}  // namespace print
