// End-to-end test of the day the real fishin starts on: the day FISHIN_TODAY names, in 1994,
// or today's when the setting is missing or names no real day.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "harness/tmux_session.h"
#include "platform/pc/calendar.h"
#include "platform/pc/clock.h"
#include "program_screens.h"

namespace {

const char* const MONTHS[] = {"January", "February", "March",     "April",   "May",      "June",
                              "July",    "August",   "September", "October", "November",
                              "December"};

// Today's month and day on the clock of the zone EST5 (no daylight time), as the status line
// writes them for 1994.
std::string todayInEst5() {
  const int64_t seconds = std::chrono::duration_cast<std::chrono::seconds>(
                              std::chrono::system_clock::now().time_since_epoch())
                              .count() -
                          5 * 3600;
  int year, month, day;
  pc::civilFromDays(seconds >= 0 ? seconds / 86400 : (seconds - 86399) / 86400, year, month, day);
  if (month == 2 && day == 29) day = 28;  // 1994 has no 29 February
  return std::string(MONTHS[month - 1]) + " " + std::to_string(day) + ", 1994";
}

// The day on the status line of fishin started with the given environment (TZ=EST5 besides).
std::string startDay(const std::string& environment) {
  return e2e::startDay("env " + environment + " TZ=EST5 " + harness::fishinBinary());
}

TEST(TodayE2e, TheProgramStartsOnTheDayFishinTodayNames) {
  REQUIRE_TMUX();
  const struct Case {
    const char* environment;
    const char* day;  // nullptr: today's
  } cases[] = {
      {"FISHIN_TODAY=1994-12-25", "December 25, 1994"},
      {"FISHIN_TODAY=2026-07-04", "July 4, 1994"},       // any year's day is the day in 1994
      {"FISHIN_TODAY=2028-02-29", "February 28, 1994"},  // 1994 has no 29 February
      {"FISHIN_TODAY=2027-02-29", nullptr},              // no such day
      {"FISHIN_TODAY=12/24/2026", nullptr},
      {"FISHIN_TODAY=", nullptr},
      {"-u FISHIN_TODAY", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.environment);
    const std::string before = todayInEst5();
    const std::string shown = startDay(c.environment);
    if (c.day) {
      EXPECT_EQ(shown, c.day);
    } else if (shown != before) {  // midnight may have passed meanwhile
      EXPECT_EQ(shown, todayInEst5()) << "nor the day before the start, " << before;
    }
  }
}

}  // namespace
