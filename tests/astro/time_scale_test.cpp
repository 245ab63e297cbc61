// Day numbers, calendar dates, day starts, range reduction and degrees-and-minutes.
#include <gtest/gtest.h>

#include "astro/time_scale.h"

namespace {

using astro::CalendarDate;

struct DateCase {
  int month;
  // The fraction is the time of day, and day 0 means the last day of the month before, so 0
  // January 1994 equals 31 December 1993.
  double day;
  int year;
  // Zero falls at noon, so 0h of a date ends in .5.
  double dayNumber;
};

// Day numbers of known dates, across the epoch, a leap day and the Gregorian switch.
const DateCase DATE_CASES[] = {
    {1, 1.0, 1994, 34333.5},     {1, 0.0, 1994, 34332.5},     {7, 4.0, 1994, 34517.5},
    {1, 0.5, 1900, 0.0},         {10, 4.0, 1582, -115860.5},  {10, 15.0, 1582, -115859.5},
    {3, 1.0, 1900, 59.5},        {3, 1.0, 2000, 36584.5},     {1, 1.5, 2000, 36525.0},
    {12, 31.0, 1993, 34332.5},   {1, 1.0, -1, -693962.5},
};

TEST(DayNumberFromDate, GivesTheDayNumbersOfKnownDates) {
  for (const DateCase& c : DATE_CASES) {
    SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
    EXPECT_DOUBLE_EQ(astro::dayNumberFromDate(c.month, c.day, c.year), c.dayNumber);
  }
}

TEST(DateFromDayNumber, GivesBackTheDateOfKnownDayNumbers) {
  struct Case {
    double dayNumber;
    int month;
    double day;
    int year;
  };
  // The inverse never returns day 0: day number 0.0, entered above as 0.5 January 1900, comes back
  // as 31.5 December 1899.
  const Case cases[] = {{34333.5, 1, 1.0, 1994},    {34332.5, 12, 31.0, 1993},
                        {34333.9, 1, 1.4, 1994},    {0.0, 12, 31.5, 1899},
                        {-115860.5, 10, 4.0, 1582}, {-115859.5, 10, 15.0, 1582}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dayNumber);
    CalendarDate date = astro::dateFromDayNumber(c.dayNumber);
    EXPECT_EQ(date.month, c.month);
    EXPECT_NEAR(date.day, c.day, 1e-9);
    EXPECT_EQ(date.year, c.year);
  }
}

TEST(DateFromDayNumber, InvertsDayNumberFromDateOverJulianAndGregorianYears) {
  // Every 0h UT of a range of days, including years before year 1 and the switch.
  for (double base : {-1900000.0, -700000.0, -115900.5, -10.5, 34000.5}) {
    // 400 days take each range past a year's end. The one from -115900.5 reaches 4 October 1582 at
    // i = 40 and 15 October at i = 41.
    for (int i = 0; i < 400; ++i) {
      double dayNumber = base + i;
      CalendarDate date = astro::dateFromDayNumber(dayNumber);
      // Year -1 comes directly before year 1, so a date in year 0 would be invalid.
      ASSERT_NE(date.year, 0);
      ASSERT_DOUBLE_EQ(astro::dayNumberFromDate(date.month, date.day, date.year), dayNumber)
          << date.year << "-" << date.month << "-" << date.day;
    }
  }
}

TEST(DayStart, IsTheZeroHourThatBeginsTheUtDay) {
  EXPECT_DOUBLE_EQ(astro::dayStartOf(34333.9), 34333.5);
  // 34333.9 lies 0.4 of a day after 34333.5, and 0.4 x 24 is 9.6 hours.
  EXPECT_NEAR(astro::hoursIntoDay(34333.9), 9.6, 1e-9);
  EXPECT_DOUBLE_EQ(astro::dayStartOf(34333.5), 34333.5);
  EXPECT_DOUBLE_EQ(astro::hoursIntoDay(34333.5), 0.0);
  EXPECT_DOUBLE_EQ(astro::dayStartOf(34333.4999), 34332.5);
  // Rounding must go down, not toward zero: -0.5 would be later than the moment -0.6 itself.
  EXPECT_DOUBLE_EQ(astro::dayStartOf(-0.6), -1.5);
}

TEST(ReduceToRange, BringsValuesIntoTheHalfOpenRange) {
  struct Case {
    double value;
    double range;
    double expected;
  };
  // A value equal to the range becomes 0, and several turns may be needed: -50 + 3 x 24 = 22.
  const Case cases[] = {{-0.1, 24.0, 23.9},         {24.0, 24.0, 0.0},
                        {astro::TWO_PI, astro::TWO_PI, 0.0},
                        {-50.0, 24.0, 22.0},        {71.5, 24.0, 23.5},
                        {0.0, 24.0, 0.0},           {12.25, 24.0, 12.25}};
  for (const Case& c : cases) {
    double v = c.value;
    astro::reduceToRange(v, c.range);
    EXPECT_NEAR(v, c.expected, 1e-12) << c.value;
    // The tolerance above would let a tiny negative value pass for 0, so the bounds are checked
    // exactly.
    EXPECT_GE(v, 0.0);
    EXPECT_LT(v, c.range);
  }
}

TEST(DegreesFromDegMin, ReadsMinutesAsSixtieths) {
  // The last two digits are minutes and the rest are degrees: 3702 is 37 degrees 2 minutes, and
  // 8430 is 84.5, not 84.3.
  EXPECT_NEAR(astro::degreesFromDegMin(3702), 37.0 + 2.0 / 60, 1e-9);
  EXPECT_NEAR(astro::degreesFromDegMin(8756), 87.0 + 56.0 / 60, 1e-9);
  EXPECT_NEAR(astro::degreesFromDegMin(8430), 84.5, 1e-9);
  EXPECT_NEAR(astro::degreesFromDegMin(9000), 90.0, 1e-9);
  EXPECT_NEAR(astro::degreesFromDegMin(15), 0.25, 1e-9);
}

}  // namespace
