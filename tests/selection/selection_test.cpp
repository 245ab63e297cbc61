// Tests of the Selection: its start state and the month tables of its year.
#include "selection/selection.h"

#include <gtest/gtest.h>

#include <string>

#include "harness/selected_place.h"

namespace {

// Checks the start state, how the year sets the length of February and the weekday of a month's
// first day, and which year texts are accepted. The selection and monthLength are shared by the
// tests, so the start state is checked first, before any test changes them. The test that tries
// other years ends with resetSelection, so 1994 is in force again for whatever runs next.
TEST(Selection, StartsZeroAndEmpty) {
  const selection::Selection& s = selection::current();
  EXPECT_EQ(harness::selectedPlace(), (harness::SelectedPlace{0, 0, 0, "", "", 0, 0, 0}));
  EXPECT_EQ(s.month, 0);
  EXPECT_EQ(s.day, 0);
}

TEST(Selection, FebruaryOf1994KeepsTwentyEightDays) {
  selection::fixFebruaryLength();
  EXPECT_EQ(selection::monthLength[1], 28);
  int total = 0;
  for (int m = 0; m < 12; ++m) total += selection::monthLength[m];
  EXPECT_EQ(total, 365);
  EXPECT_STREQ(selection::monthNames[0], "January");
  EXPECT_STREQ(selection::monthNames[11], "December");
}

// Weekdays count from 0 for Sunday. January 1994 starts on 6 and has 31 days, so February starts
// on (6 + 31) % 7 = 2, and its 28 days put March on 2 as well.
TEST(Selection, WeekdayOfTheFirstOfEachMonthOf1994) {
  // 1 January 1994 was a Saturday, 1 May a Sunday.
  const int16_t expected[12] = {6, 2, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
  for (int16_t m = 0; m < 12; ++m)
    EXPECT_EQ(selection::weekdayOfFirst(m), expected[m]) << selection::monthNames[m];
}


// Independent figures: 2028 is a leap year and 2027 is not; 1 December 2026 was a Tuesday
// (so the 24th a Thursday); 1 January 1900 was a Monday and 1 January 2099 a Thursday.
TEST(Selection, TheYearDecidesFebruaryAndTheWeekdays) {
  const struct {
    int16_t year;
    int16_t february;
    int16_t month;
    int16_t weekdayOfFirst;
  } cases[] = {{2028, 29, 11, 5}, {2027, 28, 11, 3}, {2026, 28, 11, 2},
               {1900, 28, 0, 1},  {2000, 29, 2, 3},  {2099, 28, 0, 4}};
  // 1900 and 2000 cover the century rule: both divide by 100, but only 2000 divides by 400 and
  // gets 29 days.
  for (const auto& c : cases) {
    selection::current().year = c.year;
    selection::fixFebruaryLength();
    EXPECT_EQ(selection::monthLength[1], c.february) << c.year;
    EXPECT_EQ(selection::weekdayOfFirst(c.month), c.weekdayOfFirst) << c.year;
  }
  selection::resetSelection();
  EXPECT_EQ(selection::current().year, selection::SELECTION_YEAR);
  EXPECT_EQ(selection::monthLength[1], 28);
}

TEST(Selection, YearsTheCommandLineMayName) {
  const struct {
    const char* text;
    const char* problem;  // nullptr: accepted
    int year;
  } cases[] = {
      {"1900", nullptr, 1900},
      {"2099", nullptr, 2099},
      {"02026", nullptr, 2026},
      {"1899", "is not 1900 to 2099", 0},
      {"2100", "is not 1900 to 2099", 0},
      {"99999999999999999999", "is not 1900 to 2099", 0},
      {"", "is not a number", 0},
      {"-1994", "is not a number", 0},
      {"+1994", "is not a number", 0},
      {"1994 ", "is not a number", 0},
      {"19x4", "is not a number", 0},
  };
  // Starting from -1 proves that parseYear leaves its output alone when it refuses a text. The
  // twenty-digit text exceeds even a 64-bit integer, yet must be reported as out of range, not as
  // no number.
  for (const auto& c : cases) {
    int year = -1;
    const char* problem = selection::yearProblem(c.text);
    EXPECT_EQ(problem ? std::string(problem) : "", c.problem ? c.problem : "") << c.text;
    EXPECT_EQ(selection::parseYear(c.text, year), c.problem == nullptr) << c.text;
    EXPECT_EQ(year, c.problem ? -1 : c.year) << c.text;
  }
}

}  // namespace
