// Tests of the rise and set labels drawn when a moon or sun run ends, and their conditions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "astro/day_events.h"
#include "chart/chart_prediction.h"
#include "chart/chart_drawing.h"
#include "chart/chart_layout.h"
#include "chart/chart_screen.h"
#include "chart_fixture.h"
#include "platform/pc/framebuffer.h"
#include "platform/pc/graphics.h"

namespace {

using chart_test::countColour;

TEST(SweepLabels, MoonTimesShowOnlyInsideTheChart) {
  struct Case {
    int rise, end;
    bool riseTime, setTime;
  } cases[] = {
      {1, 75, false, true},     // ends before column 81: no rise time
      {30, 81, true, true},     // "Rise" partly off screen
      {300, 420, true, true},
      {560, 637, true, false},  // starts at 560 or later: no set time
      {559, 638, true, true},
  };
  for (const Case& c : cases) {
    chart_test::ChartPc fixture;
    chart::startChartGraphics();
    chart::chartPrediction().events.moonRise[0] = 20.5;
    chart::chartPrediction().events.moonSet[1] = 21.25;
    const chart::ChartLayout& l = *chart::chartGeometry().layout;
    pc::setWriteMode(pc::XOR_PUT);
    pc::setTextJustify(pc::CENTER_TEXT, pc::TOP_TEXT);
    for (int x = c.rise; x < c.end; ++x) chart::CHART_SWEEP_DRAWING.moonBand(x);
    chart::CHART_SWEEP_DRAWING.moonLabelsBefore(c.rise, c.end, 0, 1);
    // "20:30" and "21:15" are 40 pixels wide, centred 22 right of the rise and 24 left of
    // the end: look for the first character of one and the last of the other.
    int top = l.moonBandTop, bottom = l.moonBandBottom;
    // The times are black text on the band.
    int riseText = countColour(c.rise + 2, top, c.rise + 9, bottom, 0);
    int setText = countColour(c.end - 11, top, c.end - 5, bottom, 0);
    EXPECT_EQ(riseText > 0, c.riseTime) << c.rise << ".." << c.end;
    EXPECT_EQ(setText > 0, c.setTime) << c.rise << ".." << c.end;
    // "Rise" and "Set" in yellow outside the run are always drawn, even partly off screen.
    chart::CHART_SWEEP_DRAWING.moonLabelsAfter(c.rise, c.end);
    int yellowRise = countColour(0, top, c.rise - 1, bottom, 14);
    int yellowSet = countColour(c.end, top, 639, bottom, 14);
    if (c.rise >= 12) {
      EXPECT_GT(yellowRise, 0) << c.rise << ".." << c.end;
    }
    if (c.end <= 630) {
      EXPECT_GT(yellowSet, 0) << c.rise << ".." << c.end;
    }
  }
}

TEST(SweepLabels, SunRunEndingBy80GetsNoLabels) {
  struct Case {
    int rise, end;
    bool labels;
  } cases[] = {{1, 9, false}, {20, 80, false}, {20, 81, true}, {152, 249, true}};
  for (const Case& c : cases) {
    chart_test::ChartPc fixture;
    chart::startChartGraphics();
    pc::setWriteMode(pc::XOR_PUT);
    pc::setTextJustify(pc::CENTER_TEXT, pc::TOP_TEXT);
    chart::CHART_SWEEP_DRAWING.sunLabels(c.rise, c.end, 1);
    int drawn = 0;
    for (uint8_t p : pc::framebuffer().pixels) drawn += p != 0;
    EXPECT_EQ(drawn > 0, c.labels) << c.rise << ".." << c.end;
  }
}

}  // namespace
