// Tests of the columns' clock times: as the platform's local-time conversion gives them, across daylight-time changes.
#include "prediction/column_clock.h"

#include <gtest/gtest.h>

#include <string>

#include "harness/headless_pc.h"
#include "platform/pc/clock.h"

namespace {

// Every column's hour and minute against the platform's conversion of its instant.
void expectEveryColumnAsTheConversion(int year, int month, int day) {
  prediction::ColumnClock columns[prediction::CURVE_COLUMNS];
  const int64_t start = prediction::chartStartOf(prediction::selectedMidnightOf(year, month, day));
  prediction::fillColumnClocks(start, columns);
  for (int x = prediction::FIRST_COLUMN; x <= prediction::LAST_COLUMN; ++x) {
    const pc::LocalTime t = pc::localTime(start + 360 * (x - 1));
    ASSERT_EQ(columns[x].hour, t.hour) << year << "-" << month + 1 << "-" << day << " column " << x;
    ASSERT_EQ(columns[x].minute, t.minute) << year << "-" << month + 1 << "-" << day << " column " << x;
  }
}

TEST(ColumnClock, FollowsTheConversionOverEveryWindowOfAYear) {
  struct Case {
    const char* tz;
    int year;
  } cases[] = {{"CST6CDT", 1994}, {"EST5EDT", 2026}, {"America/Chicago", 1974}, {"CST6", 1994},
               {"XYZ5ABC", 1994}, {"Asia/Kathmandu", 1986}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tz);
    harness::HeadlessPc pc(769003200, c.tz);
    for (int month = 0; month < 12; ++month)
      for (int day = 1; day <= 28; ++day) expectEveryColumnAsTheConversion(c.year, month, day);
  }
}

TEST(ColumnClock, TheDayOfTheChangeHasAnHourLessOrMore) {
  harness::HeadlessPc pc(769003200, "CST6CDT");
  prediction::ColumnClock columns[prediction::CURVE_COLUMNS];
  // 3 April 1994 (clocks forward at 2:00) starts at 16:00 standard time of the 2nd.
  prediction::fillColumnClocks(
      prediction::chartStartOf(prediction::selectedMidnightOf(1994, 3, 3)), columns);
  EXPECT_EQ(columns[100].hour, 1);  // 1:54 standard time
  EXPECT_EQ(columns[100].minute, 54);
  EXPECT_EQ(columns[101].hour, 3);  // 2:00 standard time is 3:00 daylight time
  EXPECT_EQ(columns[101].minute, 0);
}

}  // namespace
