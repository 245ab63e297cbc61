// Tests of the chart's layouts as the screen shows them: the class chosen by the height, and where rules, bands and curve land.
#include "chart/chart_layout.h"

#include <gtest/gtest.h>

#include "chart/chart_drawing.h"
#include "chart/chart_screen.h"
#include "chart_fixture.h"
#include "platform/pc/framebuffer.h"

namespace {

using chart_test::countColour;

TEST(ChartLayout, DisplayClassFromTheScreenHeight) {
  struct Case {
    int maxY, displayClass;
  } cases[] = {{479, 2}, {351, 2}, {350, 1}, {349, 1}, {201, 1}, {200, 0}, {199, 0}};
  for (const Case& c : cases) EXPECT_EQ(chart::displayClassFor(c.maxY), c.displayClass) << c.maxY;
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

// The chart of 1 January 1994 on each adapter, without the species guide (whose lines cross
// the bands of the smallest layout): the yellow rule under the clock scale, the white rule
// above the phase line, the moon band (up at column 100) and the sun band (up at column 200)
// on the rows of the layout, and the curve starting on the baseline.
TEST(ChartLayout, EachScreenDrawsItsRulesBandsAndCurveOnItsRows) {
  struct Case {
    pc::GraphicsDriver adapter;
    int height;
    int topLine, footLine, moonTop, moonBottom, sunTop, sunBottom, baseline;
  } cases[] = {
      {pc::CGA, 200, 33, 192, 179, 185, 186, 191, 177},
      {pc::EGA, 350, 71, 338, 318, 327, 328, 337, 316},
      {pc::VGA, 480, 79, 468, 448, 457, 458, 467, 446},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    chart_test::ChartPc fixture(c.adapter);
    chart::startChartGraphics();
    chart::setChartVariant(chart::GUIDE_HIDDEN);
    chart::drawChartDisplay();
    const pc::Framebuffer& f = pc::framebuffer();
    ASSERT_EQ(f.height, c.height);
    EXPECT_EQ(countColour(1, c.topLine, 637, c.topLine, 14), 637);
    EXPECT_LT(countColour(1, c.topLine - 1, 637, c.topLine - 1, 14), 100);
    EXPECT_GT(countColour(1, c.footLine, 638, c.footLine, 15), 300);
    EXPECT_EQ(countColour(100, c.moonTop, 100, c.moonBottom, 14), c.moonBottom - c.moonTop + 1);
    EXPECT_EQ(f.at(100, c.moonTop - 1), 0);
    EXPECT_EQ(f.at(100, c.moonBottom + 1), 0);
    EXPECT_EQ(countColour(200, c.sunTop, 200, c.sunBottom, 12), c.sunBottom - c.sunTop + 1);
    EXPECT_EQ(f.at(200, c.sunTop - 1), 0);
    EXPECT_EQ(f.at(1, c.baseline), 15);
    EXPECT_EQ(f.at(1, c.baseline + 1), 0);
  }
}

}  // namespace
