// End-to-end test of the year ./run.sh starts fishin on (scripts/run-on-this-year.sh, which
// run.sh ends with): today's year under a faked clock, or FISHIN_TODAY's, unless the
// arguments hold a --year; fishin alone stays on 1994.
#include <gtest/gtest.h>

#include <string>

#include "harness/tmux_session.h"
#include "program_screens.h"

namespace {

using harness::shellQuote;

TEST(RunOnThisYearE2e, StartsOnTodaysDateInTodaysYear) {
  REQUIRE_TMUX();
  int status = -1;
  harness::runCommand("faketime -f +0 true > /dev/null 2>&1", &status);
  if (status != 0) GTEST_SKIP() << "faketime is not installed";
  const std::string script =
      shellQuote(std::string(FISHIN_SOURCE_DIR) + "/scripts/run-on-this-year.sh") + " " +
      shellQuote(harness::fishinBinary());
  const std::string fishin = shellQuote(harness::fishinBinary());
  const struct Case {
    const char* clock;  // the faked clock
    const char* environment;
    std::string command;
    const char* day;
  } cases[] = {
      {"2031-07-04 12:00:00 UTC", "", script, "July 4, 2031"},
      // New Year's Day in UTC is still New Year's Eve in the zone.
      {"2032-01-01 02:00:00 UTC", "", script, "December 31, 2031"},
      {"2031-07-04 12:00:00 UTC", "FISHIN_TODAY=2028-02-29", script, "February 29, 2028"},
      {"2031-07-04 12:00:00 UTC", "FISHIN_TODAY=2027-02-29", script, "July 4, 2031"},  // no such day
      {"2031-07-04 12:00:00 UTC", "FISHIN_TODAY=1850-05-01", script, "July 4, 2031"},  // outside
      {"2031-07-04 12:00:00 UTC", "", script + " --year 1994", "July 4, 1994"},
      {"2031-07-04 12:00:00 UTC", "", script + " --year 2040 --anything", "July 4, 2040"},
      {"2031-07-04 12:00:00 UTC", "", fishin, "July 4, 1994"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.clock) + " " + c.environment + " " + c.command);
    // A clock of its own, also when the whole suite runs under faketime; a sanitized fishin
    // lets libfaketime load before its runtime.
    EXPECT_EQ(e2e::startDay("env -u LD_PRELOAD -u FAKETIME -u FAKETIME_SHARED TZ=EST5 " +
                       std::string(c.environment) +
                       " ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0\""
                       " NO_FAKE_STAT=1 faketime " + shellQuote(c.clock) + " " + c.command),
              c.day);
  }
}

}  // namespace
