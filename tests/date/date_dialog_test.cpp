// Scenario tests of the date screen on the headless PC: month menu, calendar, day entry and its arrows.
#include "date/date_dialog.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "date_fixture.h"
#include "harness/headless_pc.h"
#include "harness/script_run.h"
#include "places/selected_place.h"
#include "platform/pc/key_codes.h"
#include "platform/pc/text_video.h"
#include "selection/selection.h"

namespace {

using harness::attrAt;
using harness::screenRowBytes;
using harness::screenText;

constexpr uint8_t UP = pc::SCAN_UP;
constexpr uint8_t DOWN = pc::SCAN_DOWN;
constexpr uint8_t LEFT = pc::SCAN_LEFT;
constexpr uint8_t RIGHT = pc::SCAN_RIGHT;

// A key of a script: a plain character, or (with extended) a scan code.
struct Key {
  uint8_t code;
  bool extended;
};
constexpr Key key(uint8_t scan) { return {scan, true}; }

class DateDialog : public ::testing::Test {
 protected:
  void SetUp() override { date_test::selectTestTown(); }

  void setDate(int16_t month, int16_t day) { date_test::setDate(month, day); }

  void script(const std::vector<Key>& keys) {
    for (const Key& k : keys) {
      if (k.extended) {
        pc_.input().extendedKey(k.code);
      } else {
        pc_.input().key(k.code);
      }
    }
  }
  void type(const char* text) { pc_.input().text(text); }

  // Runs the dialog until it ends (true) or waits for a key the script lacks (false).
  bool run() { return harness::endsWithinScript(date::selectDate); }

  // The calendar cell of a day of the month shown now.
  static int dayRow(int day) { return 14 + (selection::current().firstWeekday + day - 1) / 7; }
  static int dayColumn(int day) {
    return 50 + 3 * ((selection::current().firstWeekday + day - 1) % 7);
  }

  static std::string shownMonth() {
    std::string name = screenText(12, 49, 22);
    size_t first = name.find_first_not_of(' ');
    return first == std::string::npos ? "" : name.substr(first, name.find_last_not_of(' ') - first + 1);
  }
  static std::string dayField() { return screenText(12, 41, 2); }

  harness::HeadlessPc pc_;
};

TEST_F(DateDialog, OpensOnTheCurrentMonthWithTheDayHighlighted) {
  setDate(4, 15);
  EXPECT_FALSE(run());
  // The month menu with its title, May taken at once.
  EXPECT_EQ(screenText(5, 8, 1), "\xd6");
  EXPECT_NE(screenRowBytes(5).find("\xb6 Month ? \xc7"), std::string::npos);
  EXPECT_EQ(screenText(10, 10, 7), "E. May ");
  // The calendar of May with the 15 in the first column of the third week row.
  EXPECT_EQ(shownMonth(), "May");
  EXPECT_EQ(screenText(16, 50, 2), "15");
  EXPECT_EQ(attrAt(16, 50), 0x4E);
  EXPECT_EQ(attrAt(16, 53), 0x70);
  // The prompt and the day in the entry field.
  EXPECT_EQ(screenText(12, 15, 25), "Enter the beginning day: ");
  EXPECT_EQ(dayField(), "15");
  EXPECT_EQ(attrAt(12, 41), 0x6F);
}

TEST_F(DateDialog, EnterKeepsTheDayAndRestoresTheScreen) {
  setDate(4, 15);
  harness::fillScreenWithPattern();
  std::vector<uint8_t> before(pc::textMemory(), pc::textMemory() + pc::TEXT_BYTES);
  pc_.input().key(pc::KEY_ENTER);
  ASSERT_TRUE(run());
  EXPECT_EQ(selection::current().month, 4);
  EXPECT_EQ(selection::current().day, 15);
  std::vector<uint8_t> after(pc::textMemory(), pc::textMemory() + pc::TEXT_BYTES);
  EXPECT_EQ(after, before);
}

struct ArrowCase {
  const char* name;
  int16_t month, day;
  std::vector<uint8_t> arrows;
  int16_t endMonth, endDay;
};

void PrintTo(const ArrowCase& c, std::ostream* out) { *out << c.name; }

class DateDialogArrows : public DateDialog, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(DateDialogArrows, MoveTheDayAcrossMonthsAndStopAtTheYearsEnds) {
  const ArrowCase& c = GetParam();
  setDate(c.month, c.day);
  for (uint8_t scan : c.arrows) pc_.input().extendedKey(scan);
  EXPECT_FALSE(run());
  const selection::Selection& s = selection::current();
  EXPECT_EQ(s.month, c.endMonth);
  EXPECT_EQ(s.day, c.endDay);
  // The calendar shown is the new month's, with the new day highlighted and in the field.
  EXPECT_EQ(shownMonth(), selection::monthNames[c.endMonth]);
  EXPECT_EQ(s.firstWeekday, selection::weekdayOfFirst(c.endMonth));
  EXPECT_EQ(attrAt(dayRow(c.endDay), dayColumn(c.endDay)), 0x4E);
  EXPECT_EQ(std::stoi(screenText(dayRow(c.endDay), dayColumn(c.endDay), 2)), c.endDay);
  EXPECT_EQ(std::stoi(dayField()), c.endDay);
  int highlighted = 0;
  for (int row = 14; row <= 19; ++row)
    for (int column = 49; column <= 70; ++column) highlighted += attrAt(row, column) == 0x4E;
  EXPECT_EQ(highlighted, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DateDialogArrows,
    ::testing::Values(ArrowCase{"UpFrom3March", 2, 3, {UP}, 1, 24},
                      ArrowCase{"DownFrom28January", 0, 28, {DOWN}, 1, 4},
                      ArrowCase{"LeftAndUpFrom1January", 0, 1, {LEFT, UP}, 0, 1},
                      ArrowCase{"RightAndDownFrom31December", 11, 31, {RIGHT, DOWN}, 11, 31},
                      ArrowCase{"DownFrom27December", 11, 27, {DOWN}, 11, 31},
                      ArrowCase{"RightIntoFebruaryAndBack", 0, 31, {RIGHT, LEFT, LEFT}, 0, 30}),
    [](const ::testing::TestParamInfo<ArrowCase>& info) { return std::string(info.param.name); });

TEST_F(DateDialog, EnterAfterArrowsTakesTheMovedDay) {
  setDate(2, 3);
  script({key(UP), {pc::KEY_ENTER, false}});
  ASSERT_TRUE(run());
  EXPECT_EQ(selection::current().month, 1);
  EXPECT_EQ(selection::current().day, 24);
  EXPECT_EQ(selection::current().firstWeekday, 2);
}

TEST_F(DateDialog, ADayPastTheMonthIsRefusedUntilRekeyed) {
  setDate(3, 10);
  type("31\r");
  EXPECT_FALSE(run());
  EXPECT_EQ(screenText(13, 18, 21), " Out of Range, Rekey ");
  EXPECT_EQ(selection::current().day, 10);
  EXPECT_EQ(dayField(), "10");
}

TEST_F(DateDialog, ARekeyedDayInRangeIsTaken) {
  setDate(3, 10);
  type("31\r30\r");
  ASSERT_TRUE(run());
  EXPECT_EQ(selection::current().month, 3);
  EXPECT_EQ(selection::current().day, 30);
}

TEST_F(DateDialog, AMonthChosenWithTooLongADayStartsOnItsLastDay) {
  setDate(0, 31);
  // Escape in the day entry goes back to the month menu, which waits on January.
  pc_.input().key(pc::KEY_ESCAPE);
  type("b");
  EXPECT_FALSE(run());
  EXPECT_EQ(shownMonth(), "February");
  EXPECT_EQ(selection::current().month, 1);
  EXPECT_EQ(selection::current().day, 28);
  EXPECT_EQ(dayField(), "28");
  EXPECT_EQ(attrAt(dayRow(28), dayColumn(28)), 0x4E);
}

TEST_F(DateDialog, EscapeTwiceRestoresTheDateOfEntryAndTheScreen) {
  setDate(2, 10);
  harness::fillScreenWithPattern();
  std::vector<uint8_t> before(pc::textMemory(), pc::textMemory() + pc::TEXT_BYTES);
  // Two weeks back into February, out of the day entry, out of the month menu.
  script({key(UP), key(UP), {pc::KEY_ESCAPE, false}, {pc::KEY_ESCAPE, false}});
  ASSERT_TRUE(run());
  const selection::Selection& s = selection::current();
  EXPECT_EQ(s.month, 2);
  EXPECT_EQ(s.day, 10);
  EXPECT_EQ(s.firstWeekday, 2);
  std::vector<uint8_t> after(pc::textMemory(), pc::textMemory() + pc::TEXT_BYTES);
  EXPECT_EQ(after, before);
}

TEST_F(DateDialog, TheMonthMenuAfterTheDayEntryWaitsOnTheMonthTheArrowsReached) {
  setDate(2, 3);
  script({key(UP), {pc::KEY_ESCAPE, false}, {pc::KEY_ENTER, false}, {pc::KEY_ENTER, false}});
  ASSERT_TRUE(run());
  EXPECT_EQ(selection::current().month, 1);
  EXPECT_EQ(selection::current().day, 24);
}

}  // namespace
