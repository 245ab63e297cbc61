// Tests of the day's periods: one per contribution whose event is on the chosen day, its kind, times and strength.
#include "prediction/day_periods.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/headless_pc.h"
#include "harness/new_year_events.h"

namespace {

prediction::DayPrediction newYear() {
  prediction::DayPrediction p;
  p.events = harness::newYearEvents();
  p.chartStart = prediction::chartStartOf(prediction::selectedMidnightOf(1994, 0, 1));
  prediction::walkEvents(p);
  prediction::smoothPrediction(p);
  return p;
}

TEST(DayPeriods, OnePerEventOfTheChosenDayInTimeOrder) {
  harness::HeadlessPc pc(769003200, "CST6CDT");
  const prediction::DayPrediction p = newYear();
  const std::vector<prediction::Period> periods = prediction::dayPeriods(p);
  struct Expected {
    const char* kind;
    const char *start, *event, *end;
  } expected[] = {
      // The moon of 31 December (up 19:59 to 9:22) is overhead at 2:42; the sun rises at 7:06
      // (column 152); the moon sets at 9:22 (9:24 is the first column it is down); it is
      // underfoot half-way to its rise; the sun sets at 16:46; the moon rises after 21:06 (a
      // moon that rises later than it sets counts as up only past its rise).
      {"major", "1:54", "2:42", "3:24"},     {"sunrise", "6:36", "7:06", "7:36"},
      {"minor", "8:36", "9:24", "10:06"},    {"major", "14:30", "15:18", "16:00"},
      {"sunset", "16:18", "16:48", "17:18"}, {"minor", "20:24", "21:12", "21:54"},
  };
  ASSERT_EQ(periods.size(), std::size(expected));
  for (size_t i = 0; i < periods.size(); ++i) {
    EXPECT_STREQ(prediction::periodKindName(periods[i].kind), expected[i].kind) << i;
    EXPECT_STREQ(periods[i].start, expected[i].start) << i;
    EXPECT_STREQ(periods[i].eventTime, expected[i].event) << i;
    EXPECT_STREQ(periods[i].end, expected[i].end) << i;
  }
  EXPECT_EQ(periods[0].event, prediction::MOON_OVERHEAD);
  EXPECT_EQ(periods[3].event, prediction::MOON_UNDERFOOT);
  EXPECT_EQ(periods[2].event, prediction::MOONSET);
}

TEST(DayPeriods, StrengthIsTheHighestSmoothedPointInsideOnTheChartsScale) {
  harness::HeadlessPc pc(769003200, "CST6CDT");
  const prediction::DayPrediction p = newYear();
  for (const prediction::Period& period : prediction::dayPeriods(p)) {
    double highest = 0.0;
    for (int x = period.startColumn; x <= period.endColumn; ++x)
      highest = std::max(highest, p.smoothed[x] * 10.0);
    EXPECT_DOUBLE_EQ(period.strength, std::min(highest, 100.0)) << period.eventTime;
    EXPECT_GT(period.strength, 0.0);
  }
}

TEST(DayPeriods, TheStrongestIsTheFirstOfEquals) {
  std::vector<prediction::Period> periods(3);
  periods[0].strength = 40;
  periods[1].strength = 70;
  periods[2].strength = 70;
  EXPECT_EQ(prediction::strongestPeriod(periods), 1);
  EXPECT_EQ(prediction::strongestPeriod({}), -1);
}

TEST(ChartLevel, SmoothedUnitsOnTheZeroToHundredScale) {
  prediction::DayPrediction p;
  p.smoothed[1] = 10.0;   // full scale
  p.smoothed[2] = 4.2;
  p.smoothed[3] = 12.0;   // above the top of the chart
  p.smoothed[4] = -0.5;
  EXPECT_DOUBLE_EQ(prediction::chartLevel(p, 1), 100.0);
  EXPECT_DOUBLE_EQ(prediction::chartLevel(p, 2), 42.0);
  EXPECT_DOUBLE_EQ(prediction::chartLevel(p, 3), 100.0);
  EXPECT_DOUBLE_EQ(prediction::chartLevel(p, 4), 0.0);
}

}  // namespace
