// Tests of the clock texts of event times: rounding of minutes and the roll-over at 59.5.
#include "chart/hours_minutes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(FormatHoursMinutes, RoundsMinutesAndRollsOver) {
  struct Case {
    double hours;
    const char* text;
  } cases[] = {
      {23.97, "23:58"},
      {23 + 59.7 / 60, " 0:00"},
      {6.05, " 6:03"},
      {12 + 59.7 / 60, "13:00"},
      {7.0, " 7:00"},
      {0.0, " 0:00"},
      {16.75, "16:45"},
      {9 + 29.4 / 60, " 9:29"},
  };
  for (const Case& c : cases) EXPECT_EQ(std::string(chart::formatHoursMinutes(c.hours)), c.text) << c.hours;
}

TEST(FormatHoursMinutes, SharesOneBuffer) {
  const char* first = chart::formatHoursMinutes(1.0);
  const char* second = chart::formatHoursMinutes(2.0);
  EXPECT_EQ(first, second);
  EXPECT_EQ(std::string(first), " 2:00");
}

}  // namespace
