// Tests of the choice of display class and layout from the screen size.
#include "chart/chart_layout.h"

#include <gtest/gtest.h>

namespace {

TEST(ChartLayout, DisplayClassFromTheScreenHeight) {
  struct Case {
    int maxY, displayClass, fullScale, baselineY;
    float axisScale;
  } cases[] = {
      {479, 2, 366, 446, -1.83f},
      {349, 1, 244, 316, -1.22f},
      {199, 0, 153, 177, -0.76f},
      {351, 2, 366, 446, -1.83f},
      {350, 1, 244, 316, -1.22f},
      {200, 0, 153, 177, -0.76f},
  };
  for (const Case& c : cases) {
    chart::setChartGeometry(639, c.maxY, 8);
    const chart::ChartGeometry& g = chart::chartGeometry();
    EXPECT_EQ(g.displayClass, c.displayClass) << c.maxY;
    EXPECT_EQ(g.layout->curveFullScale, c.fullScale);
    EXPECT_EQ(g.layout->baselineY, c.baselineY);
    EXPECT_FLOAT_EQ(g.axisScale, c.axisScale);
  }
}

TEST(ChartLayout, AxisEndsMeetTheTicksAndTheBaseline) {
  // Axis position 100 (the 100.0 level) falls on each layout's tick top, and position -100
  // on the curve's baseline in the two taller layouts.
  for (int cls = 0; cls < 3; ++cls) {
    const chart::ChartLayout& l = chart::CHART_LAYOUTS[cls];
    float axisScale = l.axisScale100 / 100.0f;
    EXPECT_EQ(static_cast<int>(l.axisMidY + 100 * axisScale), l.tickTop) << cls;
    if (cls > 0) {
      EXPECT_EQ(static_cast<int>(l.axisMidY - 100 * axisScale), l.baselineY) << cls;
    }
  }
}

}  // namespace
