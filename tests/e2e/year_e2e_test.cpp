// End-to-end tests of fishin --year: the status line's year, and a bad year refused before the terminal is touched.
#include <gtest/gtest.h>

#include <string>

#include "harness/tmux_session.h"

namespace {

using harness::TmuxSession;

// Runs fishin with different --year arguments: good ones in tmux, where the status line must show
// the year, and bad ones straight from the shell, where one message and status 2 are expected.
// FISHIN_TODAY fixes the day at 24 December, and its own year 2026 must not show through: without
// --year the line still says 1994.
TEST(YearE2e, TheStatusLineShowsTheYearAskedFor) {
  REQUIRE_TMUX();
  const struct {
    const char* arguments;
    const char* line;
  } cases[] = {
      {"--year 2026", "Predictions for Absher on December 24, 2026"},
      {"", "Predictions for Absher on December 24, 1994"},
      {"--year 1994", "Predictions for Absher on December 24, 1994"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    TmuxSession session("env TZ=EST5 FISHIN_TODAY=2026-12-24 " + harness::fishinBinary() + " " +
                        c.arguments);
    EXPECT_TRUE(session.waitForScreen(c.line)) << session.screen();
    session.keys("Escape");
    EXPECT_TRUE(session.waitForExit()) << session.screen();
  }
}

TEST(YearE2e, ABadYearIsRefusedWithOneLineAndStatus2) {
  const std::string binary = harness::fishinBinary();
  // 1899 and 2100 lie just outside the two ends of the range. The shell turns '' into an empty
  // argument, which differs from no argument after --year.
  const struct {
    const char* arguments;
    const char* message;
  } cases[] = {
      {"--year 1899", "fishin: --year 1899: the year is not 1900 to 2099\n"},
      {"--year 2100", "fishin: --year 2100: the year is not 1900 to 2099\n"},
      {"--year next", "fishin: --year next: the year is not a number\n"},
      {"--year ''", "fishin: --year \"\": the year is not a number\n"},
      {"--year", "fishin: --year needs a year after it, 1900 to 2099\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    // Starts at a value no case expects, so a status that was never set cannot pass.
    int status = -1;
    // No terminal at all: a program that started its presenter would fail differently.
    const std::string out =
        harness::runCommand(harness::shellQuote(binary) + " " + c.arguments + " </dev/null 2>&1", &status);
    EXPECT_EQ(status, 2);
    // Standard error is joined to the output, so an exact match also shows that nothing else was
    // printed.
    EXPECT_EQ(out, c.message);
  }
}

}  // namespace
