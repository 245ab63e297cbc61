// Tests of the calendar's ratings: the hint on the frame, 'R' colouring the days by their words, and back.
#include "date/month_ratings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "date/date_dialog.h"
#include "date_fixture.h"
#include "harness/headless_pc.h"
#include "harness/script_run.h"
#include "platform/pc/key_codes.h"
#include "platform/pc/text_video.h"
#include "prediction/day_rating.h"
#include "selection/selection.h"

namespace {

using harness::attrAt;
using harness::screenText;

// Each test queues its keys on the headless PC first, then runs the date screen from 15 May 1994
// and reads text memory. Expected colours are worked out separately from the year's ratings.
class MonthRatings : public ::testing::Test {
 protected:
  void SetUp() override {
    date_test::selectTestTown();
    date_test::setDate(4, 15);
  }

  // False means the dialog was still waiting when the keys ran out, so its screen is still up to
  // be read; true means it ended by itself.
  bool run() { return harness::endsWithinScript(date::selectDate); }

  // Uses the first weekday of the month selected at the time of the call, so call it after the
  // run. May 1994 starts on a Sunday (0): the 15th gives row 14 + 14 / 7 = 16 and column 50 + 3 *
  // 0 = 50.
  static int cellRow(int day) { return 14 + (selection::current().firstWeekday + day - 1) / 7; }
  static int cellColumn(int day) {
    return 50 + 3 * ((selection::current().firstWeekday + day - 1) % 7);
  }

  // The words of the year at the Selection's place, as the almanac's outlook ranks them.
  static std::unique_ptr<prediction::YearRatings> yearRatings() {
    const selection::Selection& s = selection::current();
    auto r = std::make_unique<prediction::YearRatings>();
    prediction::rateYear({s.latitude, s.longitude, s.timeZone}, s.year, *r);
    return r;
  }

  static std::vector<uint8_t> screen() {
    return std::vector<uint8_t>(pc::textMemory(), pc::textMemory() + pc::TEXT_BYTES);
  }

  // 769003200 is 12:00 Greenwich on 15 May 1994, 07:00 on the local clock, the same day that SetUp
  // selects.
  harness::HeadlessPc pc_{769003200, "CST6CDT"};
};

TEST_F(MonthRatings, TheFrameTellsTheKeyAndTheDaysKeepTheCalendarColour) {
  EXPECT_FALSE(run());
  EXPECT_EQ(screenText(20, 54, 12), " R: ratings ");
  EXPECT_EQ(screenText(11, 49, 22), std::string(22, '\xc4'));
  for (int day = 1; day <= 31; ++day) {
    // The selected day carries the highlight colour instead.
    if (day != 15) {
      EXPECT_EQ(attrAt(cellRow(day), cellColumn(day)), 0x70) << day;
    }
  }
}

TEST_F(MonthRatings, RColoursEachDayByItsWordAndShowsTheLegend) {
  pc_.input().key('R');
  EXPECT_FALSE(run());
  const auto ratings = yearRatings();
  for (int day = 1; day <= 31; ++day) {
    if (day == 15) continue;
    const int word = ratings->word[prediction::dayOfYear(1994, 4, day)];
    EXPECT_EQ(attrAt(cellRow(day), cellColumn(day)), date::WORD_ATTRS[word]) << day;
    // Both character cells take the colour, even the blank before a one-digit day.
    EXPECT_EQ(attrAt(cellRow(day), cellColumn(day) + 1), date::WORD_ATTRS[word]) << day;
  }
  EXPECT_EQ(attrAt(cellRow(15), cellColumn(15)), 0x4E);  // the day still highlighted
  EXPECT_EQ(screenText(12, 41, 2), "15");
  EXPECT_EQ(screenText(11, 49, 21), " Best Good Fair Poor ");
  // The legend starts at column 49 with a space, so "Best" (word 0) begins at 50 and, five columns
  // per word, "Poor" (word 3) at 65.
  EXPECT_EQ(attrAt(11, 50), date::WORD_ATTRS[0]);
  EXPECT_EQ(attrAt(11, 65), date::WORD_ATTRS[3]);
}

TEST_F(MonthRatings, TheHighlightLeavesACellInItsWordsColourAcrossMonths) {
  pc_.input().key('r');
  // Sixteen presses reach 31 May and the seventeenth crosses into June.
  for (int i = 0; i < 17; ++i) pc_.input().extendedKey(pc::SCAN_RIGHT);  // 15 May to 1 June
  EXPECT_FALSE(run());
  const auto ratings = yearRatings();
  // The loop below takes June's ratings by a fixed month, so it means nothing if another month is
  // shown.
  ASSERT_EQ(selection::current().month, 5);
  EXPECT_EQ(attrAt(cellRow(1), cellColumn(1)), 0x4E);
  for (int day = 2; day <= 30; ++day) {
    const int word = ratings->word[prediction::dayOfYear(1994, 5, day)];
    EXPECT_EQ(attrAt(cellRow(day), cellColumn(day)), date::WORD_ATTRS[word]) << day;
  }
}

TEST_F(MonthRatings, RAgainGivesThePlainCalendarBack) {
  EXPECT_FALSE(run());
  const std::vector<uint8_t> plain = screen();
  // The second run must open on the same date, or the two screens would differ for that reason
  // alone.
  selection::current().month = 4;
  selection::current().day = 15;
  pc_.input().key('R');
  pc_.input().key('R');
  EXPECT_FALSE(run());
  EXPECT_EQ(screen(), plain);
}

TEST_F(MonthRatings, TheEntryStillTakesADayAfterTheKey) {
  pc_.input().key('R');
  pc_.input().text("20");
  pc_.input().key(pc::KEY_ENTER);
  EXPECT_TRUE(run());
  EXPECT_EQ(selection::current().day, 20);
  // Ending the dialog also switches the ratings off.
  EXPECT_FALSE(date::monthRatingsShown());
}

}  // namespace
