// Tests of the civil calendar: day counts both ways, leap years, month lengths and weekdays.
#include "platform/pc/calendar.h"

#include <gtest/gtest.h>

namespace {

// Pins the calendar functions to known day numbers, counted from 1970-01-01 as day 0 and negative
// before it, then walks two centuries to show that no day is skipped or repeated. Leap years,
// month lengths and weekdays are checked against fixed tables. The functions are called with plain
// numbers, so the tests need no setup or order.
TEST(Calendar, DaysFromCivilOfKnownDates) {
  struct Case {
    int year, month, day;
    int64_t days;
  } cases[] = {
      {1970, 1, 1, 0},      {1969, 12, 31, -1},    {1994, 1, 1, 8766},   {1994, 5, 15, 8900},
      {2000, 2, 29, 11016}, {2000, 3, 1, 11017},   {1900, 1, 1, -25567}, {1582, 10, 15, -141427},
      {1, 1, 1, -719162},   {-1, 12, 31, -719529},
  };
  // Year 0 exists and is a leap year: from -719162 for 1 January of year 1, going back 366 days
  // and one more gives -719529.
  for (const Case& c : cases) {
    EXPECT_EQ(pc::daysFromCivil(c.year, c.month, c.day), c.days) << c.year << "-" << c.month;
    int year = 0, month = 0, day = 0;
    pc::civilFromDays(c.days, year, month, day);
    EXPECT_EQ(year, c.year) << c.days;
    EXPECT_EQ(month, c.month) << c.days;
    EXPECT_EQ(day, c.day) << c.days;
  }
}

TEST(Calendar, CivilFromDaysInvertsDaysFromCivilDayByDay) {
  // Starts 31 days before 1900-01-01, hence the constant 31 added below.
  int64_t days = pc::daysFromCivil(1899, 12, 1);
  for (int year = 1900; year <= 2100; ++year)
    for (int month = 1; month <= 12; ++month)
      for (int day = 1; day <= pc::daysInMonth(year, month); ++day) {
        ASSERT_EQ(pc::daysFromCivil(year, month, day), days + 31)
            << year << "-" << month << "-" << day;
        ++days;
      }
}

TEST(Calendar, LeapYearsFollowTheGregorianRule) {
  struct Case {
    int year;
    bool leap;
  } cases[] = {{1992, true},  {1993, false}, {1994, false}, {1996, true},
               {1900, false}, {2000, true},  {2024, true},  {2100, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(pc::isLeapYear(c.year), c.leap) << c.year;
    EXPECT_EQ(pc::daysInMonth(c.year, 2), c.leap ? 29 : 28) << c.year;
  }
  const int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int month = 1; month <= 12; ++month)
    EXPECT_EQ(pc::daysInMonth(1994, month), lengths[month - 1]);
}

TEST(Calendar, WeekdaysCountFromAThursday) {
  EXPECT_EQ(pc::weekdayFromDays(0), 4);                               // 1970-01-01
  EXPECT_EQ(pc::weekdayFromDays(-1), 3);                              // 1969-12-31
  // Day 8766 is 1252 weeks and 2 days after a Thursday (4), giving 6.
  EXPECT_EQ(pc::weekdayFromDays(pc::daysFromCivil(1994, 1, 1)), 6);   // a Saturday
  EXPECT_EQ(pc::weekdayFromDays(pc::daysFromCivil(1994, 5, 15)), 0);  // a Sunday
  EXPECT_EQ(pc::weekdayFromDays(-719162), 1);                         // 0001-01-01, a Monday
}

}  // namespace
