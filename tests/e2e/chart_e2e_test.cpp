// End-to-end test of the chart in tmux: opened from the main menu, read, redrawn, left, broken off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/tmux_session.h"
#include "program_screens.h"

namespace {

using harness::TmuxSession;

using e2e::chartShown;
using e2e::menuShown;

TEST(ChartE2e, OpenReadRedrawLeaveAndBreak) {
  REQUIRE_TMUX();
  // 2 April: the chart's two days run into daylight time, which begins on the 3rd.
  TmuxSession session("env TZ=CST6CDT FISHIN_TODAY=1994-04-02 " + harness::fishinBinary());
  ASSERT_TRUE(session.waitFor([&] { return menuShown(session); })) << session.screen();
  std::string before = session.settledScreen();
  std::vector<std::string> colouredBefore = harness::screenLines(session.screenWithColours());

  // The highlight starts on "Graphically display the predictions".
  session.keys("Enter");
  ASSERT_TRUE(session.waitFor([&] { return chartShown(session); })) << session.screen();
  std::string chart = session.settledScreen();
  session.keys("Left C-Left");
  EXPECT_TRUE(session.waitFor([&] { return session.screen() != chart; })) << "the cursor did not move";
  session.keys("T");
  session.settledScreen();
  session.keys("T");
  session.settledScreen();
  EXPECT_TRUE(chartShown(session)) << session.screen();
  session.keys("Escape");
  ASSERT_TRUE(session.waitFor([&] { return menuShown(session); })) << session.screen();
  std::string after = session.settledScreen();
  EXPECT_EQ(after, before);
  // The status lines keep their colours too (the menu's highlight moves to its first item).
  std::vector<std::string> colouredAfter = harness::screenLines(session.screenWithColours());
  ASSERT_EQ(colouredAfter.size(), colouredBefore.size());
  for (size_t r : {0, 1, 2, 3, 4, 5, 6, 18, 19, 20, 21, 22, 23, 24}) {
    if (r < colouredAfter.size()) {
      EXPECT_EQ(colouredAfter[r], colouredBefore[r]) << "row " << r;
    }
  }

  // Ctrl-C inside the chart returns to the menu.
  session.keys("c");
  ASSERT_TRUE(session.waitFor([&] { return chartShown(session); })) << session.screen();
  session.keys("C-c");
  ASSERT_TRUE(session.waitFor([&] { return menuShown(session); })) << session.screen();
  EXPECT_EQ(session.settledScreen(), before);

  // A Ctrl-C on the menu is ignored; the program still quits normally.
  session.keys("C-c");
  EXPECT_EQ(session.settledScreen(), before);
  session.keys("Escape");
  EXPECT_TRUE(session.waitForExit())
      << session.screen();
}

}  // namespace
