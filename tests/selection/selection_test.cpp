// Tests of the Selection: its start state and the month tables of its year.
#include "selection/selection.h"

#include <gtest/gtest.h>

#include "harness/selected_place.h"

namespace {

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

TEST(Selection, WeekdayOfTheFirstOfEachMonthOf1994) {
  // 1 January 1994 was a Saturday, 1 May a Sunday.
  const int16_t expected[12] = {6, 2, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
  for (int16_t m = 0; m < 12; ++m)
    EXPECT_EQ(selection::weekdayOfFirst(m), expected[m]) << selection::monthNames[m];
}

}  // namespace
