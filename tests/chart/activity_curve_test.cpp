// Tests of the activity curve's contributions, their bounds, and the smoothing and scaling.
#include "chart/activity_curve.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<float> curveCopy() {
  return std::vector<float>(chart::activityCurve(), chart::activityCurve() + chart::CURVE_COLUMNS);
}

// The columns that received something, as a first..last range (-1, -1 when none).
std::pair<int, int> touched() {
  int first = -1, last = -1;
  for (int j = 0; j < chart::CURVE_COLUMNS; ++j)
    if (chart::activityCurve()[j] != 0.0f) {
      if (first < 0) first = j;
      last = j;
    }
  return {first, last};
}

TEST(ActivityCurve, ContributionRangesAndBounds) {
  struct Case {
    const char* event;
    void (*add)();
    int first, last;
    float amount;
  } cases[] = {
      {"sunrise", [] { chart::addSunrise(100); }, 95, 105, 5.0f},
      {"sunrise at column 1", [] { chart::addSunrise(1); }, 0, 6, 5.0f},
      {"sunset at the edge", [] { chart::addSunset(637); }, 632, 639, 2.0f},
      {"moonrise", [] { chart::addMoonrise(200, 0.5f); }, 192, 207, 6 * (0.25f + 0.25f)},
      {"moonrise at column 1", [] { chart::addMoonrise(1, 0.0f); }, 1, 8, 1.5f},
      {"moonset closed at 638", [] { chart::addMoonset(638, 1.0f); }, 630, 639, 5.0f},
      {"overhead", [] { chart::addMoonOverhead(101, 200, 0.0f); }, 142, 157, 6.0f},
      {"underfoot", [] { chart::addMoonUnderfoot(300, 101, 1.0f); }, 192, 207, 2.5f},
  };
  for (const Case& c : cases) {
    chart::zeroActivityCurve();
    c.add();
    EXPECT_EQ(touched(), std::make_pair(c.first, c.last)) << c.event;
    EXPECT_FLOAT_EQ(chart::activityCurve()[c.first], c.amount) << c.event;
    EXPECT_FLOAT_EQ(chart::activityCurve()[c.last], c.amount) << c.event;
  }
}

TEST(ActivityCurve, ContributionsAddUp) {
  chart::zeroActivityCurve();
  chart::addSunrise(100);
  chart::addSunset(104);
  EXPECT_FLOAT_EQ(chart::activityCurve()[95], 5.0f);
  EXPECT_FLOAT_EQ(chart::activityCurve()[100], 7.0f);
  EXPECT_FLOAT_EQ(chart::activityCurve()[109], 2.0f);
}

TEST(ActivityCurve, SmoothingLeavesTheEndsZeroAndKeepsTheMass) {
  chart::zeroActivityCurve();
  float* curve = chart::activityCurve();
  for (int j = 0; j < chart::CURVE_COLUMNS; ++j) curve[j] = 3.0f;
  curve[320] += 15.0f;
  int calls = 0;
  static int* counter;
  counter = &calls;
  chart::smoothCurve(2, [] { ++*counter; });
  EXPECT_EQ(calls, 6);
  for (int j : {0, 1, 638, 639}) EXPECT_EQ(curve[j], 0.0f) << j;
  // A flat level of 3 units far from the ends and the peak: 3 / 15 x 1.5 x 366.
  EXPECT_NEAR(curve[100], 3.0 / 15 * 1.5 * 366, 1e-3);
  // The peak's 15 units spread over 21 columns but keep their sum (the kernel sums to 1).
  double peak = 0;
  for (int j = 300; j <= 340; ++j) peak += curve[j] - 3.0 / 15 * 1.5 * 366;
  EXPECT_NEAR(peak, 15.0 / 15 * 1.5 * 366, 1e-2);
  EXPECT_GT(curve[320], curve[318]);
  EXPECT_FLOAT_EQ(curve[318], curve[322]);
}

TEST(ActivityCurve, SmoothingOfAnImpulseMatchesTheKernel) {
  // One pass of 0.1 0.2 0.4 0.2 0.1 on a single unit, five times, is the fifth power of
  // the kernel; its centre is 0.196 (computed from the polynomial's coefficients).
  chart::zeroActivityCurve();
  chart::activityCurve()[320] = 15.0f;
  chart::smoothCurve(0, nullptr);
  double poly[21] = {1};
  int length = 1;
  for (int pass = 0; pass < 5; ++pass) {
    double next[21] = {};
    const double k[5] = {0.1, 0.2, 0.4, 0.2, 0.1};
    for (int i = 0; i < length; ++i)
      for (int t = 0; t < 5; ++t) next[i + t] += poly[i] * k[t];
    length += 4;
    for (int i = 0; i < length; ++i) poly[i] = next[i];
  }
  for (int i = 0; i < 21; ++i)
    EXPECT_NEAR(chart::activityCurve()[310 + i], poly[i] * 1.5 * 153, 1e-4) << i;
  EXPECT_EQ(chart::activityCurve()[309], 0.0f);
}

TEST(ActivityCurve, ZeroingClearsEveryColumn) {
  chart::addSunrise(3);
  chart::addSunset(636);
  chart::zeroActivityCurve();
  for (float v : curveCopy()) EXPECT_EQ(v, 0.0f);
}

}  // namespace
