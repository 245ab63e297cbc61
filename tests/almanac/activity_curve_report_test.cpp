// Tests of the printed activity curve: its form, its agreement with the chart, and bad arguments.
#include "almanac/activity_curve_report.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "almanac/captured_run.h"
#include "chart/activity_curve.h"
#include "chart/chart_fixture.h"
#include "chart/chart_screen.h"

namespace {

TEST(ActivityCurveReport, PrintsTheCurveTheChartDraws) {
  chart_test::ChartPc fixture;
  almanac_test::CapturedRun run = almanac_test::capture([](std::FILE* out, std::FILE*) {
    return almanac::printActivityCurve(out, 3702, 8803, 6, 1, 1);
  });
  EXPECT_EQ(run.status, 0);
  const std::string& text = run.out;
  std::istringstream lines(text);
  std::vector<double> printed;
  int x;
  double value;
  while (lines >> x >> value) {
    EXPECT_EQ(x, static_cast<int>(printed.size()));
    printed.push_back(value);
  }
  ASSERT_EQ(printed.size(), 640u);
  EXPECT_EQ(text.substr(0, 11), "0 0.000000\n");
  for (int j : {0, 1, 638, 639}) EXPECT_EQ(printed[j], 0.0) << j;

  // The chart of the same place and day, in the 640 x 480 layout, holds the same values.
  chart::startChartGraphics();
  chart::drawChartDisplay();
  for (int j = 0; j < 640; ++j)
    EXPECT_NEAR(printed[j], chart::activityCurve()[j], 5e-7 + 1e-6 * printed[j]) << j;
}

TEST(ActivityCurveReport, BadArgumentsGetTheUsage) {
  struct Case {
    std::vector<const char*> args;
  } cases[] = {
      {{"3702", "8803", "6", "1"}},           {{"3702", "8803", "6", "13", "1"}},
      {{"3702", "8803", "6", "2", "29"}},     {{"3760", "8803", "6", "1", "1"}},
      {{"3702", "8803", "4", "1", "1"}},      {{"3702", "88x3", "6", "1", "1"}},
      {{"3702", "8803", "6", "1", "1", "2"}},
  };
  for (const Case& c : cases) {
    almanac_test::CapturedRun run = almanac_test::runMode(almanac::runActivityCurve, c.args);
    EXPECT_EQ(run.status, almanac::CURVE_REPORT_BAD_ARGUMENTS);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, std::string(almanac::activityCurveUsage()) + "\n");
  }
}

}  // namespace
