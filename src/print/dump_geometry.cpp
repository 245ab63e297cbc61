// Scaling and mapping of the screen dump, and its table of screen rows across the paper.
#include "print/dump_geometry.h"

#include <algorithm>
#include <cstdint>

#include "print/rounded_quotient.h"

namespace print {

// Fits a screen rectangle to a number of printer dots and maps the dots back to pixels.
// computeDumpGeometry must succeed first, because the mapping functions divide by its scale
// factors, and buildColumnTable then run-length codes the mapping across the paper.
bool computeDumpGeometry(int screenWidth, int screenHeight, int x1, int y1, int x2, int y2,
                         int width, int height, int horizontalDpi, int verticalDpi,
                         DumpGeometry& g) {
  if (screenWidth <= 0 || screenHeight <= 0 || width <= 0) return false;
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  g.x1 = std::clamp(x1, 0, screenWidth - 1);
  g.x2 = std::clamp(x2, 0, screenWidth - 1);
  g.y1 = std::clamp(y1, 0, screenHeight - 1);
  g.y2 = std::clamp(y2, 0, screenHeight - 1);
  g.cw = g.x2 - g.x1 + 1;
  g.ch = g.y2 - g.y1 + 1;
  g.width = width;
  if (height == 0) {
    int64_t numerator = static_cast<int64_t>(screenWidth) * 3 * g.ch;
    int64_t denominator = static_cast<int64_t>(screenHeight) * 4 * g.cw;
    // Multiplying before dividing keeps the precision: a full 640 by 480 screen at width 800 gives
    // 800 * 921600 / 1228800 = 600.
    height = static_cast<int>(width * numerator / denominator);
  }
  g.height = height;
  g.dotsDown = static_cast<int>(roundedQuotient(static_cast<long>(width) * verticalDpi, 100)) - 1;
  g.dotsAcross =
      static_cast<int>(roundedQuotient(static_cast<long>(height) * horizontalDpi, 100)) - 1;
  if (g.dotsDown < 0 || g.dotsAcross < 0) return false;
  // With 576 rows for 640 screen columns the factor is 576000 / 640 = 900.
  g.fDown = roundedQuotient((g.dotsDown + 1L) * 1000, g.cw);
  g.fAcross = roundedQuotient((g.dotsAcross + 1L) * 1000, g.ch);
  return g.fDown > 0 && g.fAcross > 0;
}

int screenColumnOfRow(const DumpGeometry& g, int row) {
  if (row > g.dotsDown) return g.x1 - 1;
  // Counting back from dotsDown turns the image: the last row gives x1. The limit below catches a
  // quotient that lands past the right edge.
  int x = g.x1 + static_cast<int>(roundedQuotient((g.dotsDown - row) * 1000L, g.fDown));
  return std::min(x, g.x2);
}

int screenRowOfColumn(const DumpGeometry& g, int column) {
  int y = g.y1 + static_cast<int>(roundedQuotient(column * 1000L, g.fAcross));
  return std::min(y, g.y2);
}

bool buildColumnTable(const DumpGeometry& g, std::vector<uint8_t>& table) {
  table.clear();
  int previousRow = g.y1;
  int v = 0;
  while (v <= g.dotsAcross) {
    int row = screenRowOfColumn(g, v);
    int count = 0;
    while (v <= g.dotsAcross && screenRowOfColumn(g, v) == row) {
      ++count;
      ++v;
    }
    int step = row - previousRow;
    // Both numbers must fit in 4 bits: step 1 with count 3 packs to 0x13. On failure the entries
    // made so far stay in the table.
    if (step > 15 || count > 15) return false;
    table.push_back(static_cast<uint8_t>(step << 4 | count));
    previousRow = row;
  }
  return true;
}

}  // namespace print
