// Tests of the chart's curve in pixels: the scale of each layout and the chart's smoothing step.
#include "chart/activity_curve.h"

#include <gtest/gtest.h>

#include "chart/chart_layout.h"
#include "chart/chart_prediction.h"

namespace {

TEST(ActivityCurve, TenActivityUnitsReachTheTopOfTheAxis) {
  // The axis's "100.0" level lies full scale above the baseline, in every layout.
  prediction::DayPrediction p;
  p.smoothed[200] = 10.0;
  p.smoothed[300] = 5.0;
  for (int cls = 0; cls < 3; ++cls) {
    const chart::ChartLayout& l = chart::CHART_LAYOUTS[cls];
    float pixels[chart::CURVE_COLUMNS];
    chart::scaleCurve(p, cls, pixels);
    const float axisScale = l.axisScale100 / 100.0f;
    const int top = static_cast<int>(l.axisMidY + 100 * axisScale);  // where "100.0" stands
    EXPECT_EQ(l.baselineY - static_cast<int>(pixels[200]), top - (cls == 0 ? 10 : 0)) << cls;
    EXPECT_FLOAT_EQ(pixels[200], 1.5f * l.curveFullScale * 10 / 15) << cls;
    EXPECT_FLOAT_EQ(pixels[300], pixels[200] / 2) << cls;
    EXPECT_EQ(pixels[0], 0.0f);
  }
}

TEST(ActivityCurve, SmoothingStepSmoothsTheStoredPredictionAndSignalsSixTimes) {
  prediction::DayPrediction& p = chart::chartPrediction();
  p = prediction::DayPrediction{};
  for (int j = 2; j < 638; ++j) p.curve[j] = 6.0f;
  int calls = 0;
  static int* counter;
  counter = &calls;
  chart::smoothCurve(2, [] { ++*counter; });
  EXPECT_EQ(calls, 6);
  EXPECT_NEAR(p.smoothed[320], 6.0, 1e-9);
  EXPECT_NEAR(chart::activityCurve()[320], 6.0 / 15 * 1.5 * 366, 1e-3);
  for (int j : {0, 1, 638, 639}) EXPECT_EQ(chart::activityCurve()[j], 0.0f) << j;
}

}  // namespace
