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

// Checks the activity curve's text and JSON output, and the messages for refused arguments. The
// first test calls the printing function directly, parses its lines back into numbers and compares
// them with the curve the chart computes. The others go through runActivityCurve with argument
// lists, as the command line would, and compare the captured output as exact text. The two tests
// that print a curve set up a ChartPc first.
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
  // Requiring x to equal the number of values read so far catches a skipped, repeated or misplaced
  // column.
  while (lines >> x >> value) {
    EXPECT_EQ(x, static_cast<int>(printed.size()));
    printed.push_back(value);
  }
  // Fatal on failure, because the loops below index up to 639.
  ASSERT_EQ(printed.size(), 640u);
  EXPECT_EQ(text.substr(0, 11), "0 0.000000\n");
  for (int j : {0, 1, 638, 639}) EXPECT_EQ(printed[j], 0.0) << j;

  // The chart of the same place and day, in the 640 x 480 layout, holds the same values.
  chart::startChartGraphics();
  chart::drawChartDisplay();
  // The slack is half a unit of the sixth decimal, for the rounding in print, plus a millionth of
  // the value: at 100 it is 0.0001005.
  for (int j = 0; j < 640; ++j)
    EXPECT_NEAR(printed[j], chart::activityCurve()[j], 5e-7 + 1e-6 * printed[j]) << j;
}

TEST(ActivityCurveReport, BadArgumentsSayWhichAndWhy) {
  // Each row is expected to fail for the one reason given. In 3760 the last two digits are the
  // minutes, so 60 is refused; February 29 fails because 1994 is not a leap year.
  const struct {
    std::vector<const char*> args;
    const char* why;
  } cases[] = {
      {{"3702", "8803", "6", "1"}, "--curve takes LATITUDE LONGITUDE ZONE MONTH DAY, not 4 arguments"},
      {{"3702", "8803", "6", "13", "1"}, "month 13 is not 1 to 12"},
      {{"3702", "8803", "6", "2", "29"}, "day 29 is not 1 to 28 in February 1994"},
      {{"3760", "8803", "6", "1", "1"}, "latitude 3760: minutes 60 are not 0 to 59"},
      {{"3702", "8803", "4", "1", "1"}, "zone 4 is not 5 to 10"},
      {{"3702", "88x3", "6", "1", "1"}, "longitude \"88x3\" is not a whole number"},
      {{"3702", "8803", "6", "1", "1", "2"}, "--curve takes LATITUDE LONGITUDE ZONE MONTH DAY, not 6 arguments"},
      {{"--hours", "3702", "8803", "6", "1", "1"}, "option --hours does not go with this mode"},
      {{"--paper", "3702", "8803", "6", "1", "1"}, "option --paper does not go with this mode"},
      {{"--year", "3000", "3702", "8803", "6", "1", "1"}, "--year 3000: the year is not 1900 to 2099"},
  };
  for (const auto& c : cases) {
    almanac_test::CapturedRun run = almanac_test::runMode(almanac::runActivityCurve, c.args);
    EXPECT_EQ(run.status, almanac::CURVE_REPORT_BAD_ARGUMENTS);
    // A refused call must print no part of a curve; the whole explanation goes to the error
    // stream.
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, std::string("fishin-almanac: ") + c.why + " (see fishin-almanac --help)\n");
  }
}

// --year moves the curve to that year's sky, --json writes the same values as objects.
TEST(ActivityCurveReport, OtherYearsAndJson) {
  chart_test::ChartPc fixture;
  const auto curveOf = [](std::vector<const char*> args) {
    return almanac_test::runMode(almanac::runActivityCurve, args).out;
  };
  const std::string of1994 = curveOf({"3702", "8803", "6", "6", "1"});
  // Naming 1994 must change nothing, which fixes it as the default year; 2026 must differ, which
  // shows that the option reaches the calculation.
  EXPECT_EQ(curveOf({"--year", "1994", "3702", "8803", "6", "6", "1"}), of1994);
  EXPECT_NE(curveOf({"--year", "2026", "3702", "8803", "6", "6", "1"}), of1994);
  const std::string json = curveOf({"--json", "3702", "8803", "6", "6", "1"});
  std::istringstream lines(of1994);
  std::string expected = "[\n";
  int x;
  std::string value;
  // Values are read as strings, so the JSON must repeat the printed digits exactly: a line "5
  // 1.250000" becomes {"x":5,"value":1.250000}, and the comma is left off after x 639.
  while (lines >> x >> value)
    expected += "{\"x\":" + std::to_string(x) + ",\"value\":" + value + "}" + (x == 639 ? "\n" : ",\n");
  EXPECT_EQ(json, expected + "]\n");
}

}  // namespace
