// The three fixed chart layouts (one per display class) and the geometry of the chart in use.
#pragma once
#include <cstdint>

namespace chart {

// Pixel positions of one layout, in the order of the constant table.
struct ChartLayout {
  int16_t axisScale100;     // 100 x the axis scale in pixels per axis unit (negative: upwards)
  int16_t headingSize;      // triplex size of the heading (0 = user-scaled)
  int16_t statusTop;        // top of the status band; y of status texts
  int16_t statusBottom;     // bottom of the status band; y of the day captions
  int16_t bestY;            // y of the word "Best"
  int16_t spareY;           // a y between bestY and topLineY that the table holds and no drawing uses
  int16_t topLineY;         // yellow rule under the clock scale; top end of the cursor
  int16_t tickTop;          // top of every hour tick
  int16_t shortTickBottom;  // bottom of the short ticks
  int16_t letterY;          // y of "M" and "N"; bottom of the long ticks
  int16_t digitY;           // y of "4" and "8"
  int16_t midnightTop;      // top of the midnight rule
  int16_t axisMidY;         // axis position 0 (the 50.0 level)
  int16_t curveFullScale;   // pixel height of a full-scale curve
  int16_t moonLabelY;       // y of the "MOON" captions
  int16_t baselineY;        // curve zero; bottom of the midnight rule and of the cursor
  int16_t moonBandTop;
  int16_t moonTextY;        // y of the moon's times and "Rise"/"Set"
  int16_t moonBandBottom;
  int16_t sunBandTop;
  int16_t sunTextY;         // y of "SUN", the sun's times and "Rise"/"Set"
  int16_t sunBandBottom;
  int16_t footLineY;        // rule above the moon-phase line
  int16_t phaseTextY;       // y of the moon-phase line
};

extern const ChartLayout CHART_LAYOUTS[3];

// 2 for a screen taller than 350 lines (640 x 480), 1 above 200 (640 x 350), else 0 (640 x 200).
int displayClassFor(int maxY);

// The chart's geometry: the driver's largest coordinates and the height of "H" from the
// graphics start, and the layout chosen from them.
struct ChartGeometry {
  int maxX = 639;
  int maxY = 479;
  int th = 8;
  int displayClass = 2;
  const ChartLayout* layout = &CHART_LAYOUTS[2];
  float axisScale = -1.83f;
};

ChartGeometry& chartGeometry();

// Records the driver's coordinates and text height, then chooses the display class, the
// layout and the axis scale.
void setChartGeometry(int maxX, int maxY, int th);

}  // namespace chart
