// The constant chart layouts and the choice among them.
#include "chart/chart_layout.h"

namespace chart {

// Keeps one pixel table per display class and one shared geometry record, whose class, layout
// pointer and axis scale setChartGeometry derives together from maxY, so it must run again
// whenever the screen size changes.
const ChartLayout CHART_LAYOUTS[3] = {
    {-76, 0, 18, 25, 25, 31, 33, 34, 35, 36, 37, 44, 110, 153, 171, 177, 179, 178, 185, 186, 185,
     191, 192, 192},
    {-122, 3, 41, 48, 62, 67, 71, 72, 76, 81, 86, 91, 194, 244, 309, 316, 318, 319, 327, 328, 329,
     337, 338, 340},
    {-183, 4, 49, 56, 70, 75, 79, 80, 84, 89, 94, 99, 263, 366, 439, 446, 448, 449, 457, 458, 459,
     467, 468, 470},
};

int displayClassFor(int maxY) {
  if (maxY > 350) return 2;
  if (maxY > 200) return 1;
  return 0;
}

ChartGeometry& chartGeometry() {
  static ChartGeometry geometry;
  return geometry;
}

void setChartGeometry(int maxX, int maxY, int th) {
  ChartGeometry& g = chartGeometry();
  g.maxX = maxX;
  g.maxY = maxY;
  g.th = th;
  // A maxY of 349 gives class 1, CHART_LAYOUTS[1] and an axis scale of -1.22.
  g.displayClass = displayClassFor(maxY);
  g.layout = &CHART_LAYOUTS[g.displayClass];
  g.axisScale = static_cast<float>(g.layout->axisScale100) / 100.0f;
}

}  // namespace chart
