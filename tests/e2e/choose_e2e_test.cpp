// End-to-end test of the real fishin in tmux: a town picked through the place menus and a day
// set on the calendar, both read back from the status lines.
#include <gtest/gtest.h>

#include <string>

#include "harness/tmux_session.h"

namespace {

using harness::TmuxSession;

TEST(ChooseE2e, PicksATownAndADayAndShowsThemOnTheStatusLines) {
  REQUIRE_TMUX();
  // A fresh directory, so no profile: the place starts on Absher. The day starts on the
  // 31st, so that the walk in January below must meet the year's edge.
  TmuxSession session("env TZ=EST5EDT FISHIN_TODAY=1994-10-31 " + harness::fishinBinary());
  ASSERT_TRUE(session.waitForScreen("\u25ba Predictions for Absher on October 31, 1994 \u25c4"))
      << session.screen();

  // The place menus open on Absher; back to the regions, region D by letter, the area
  // "Fayette I-M" (K) by letter, then the town (the ninth) with the arrows.
  session.keys("a");
  ASSERT_TRUE(session.waitForScreen("ENT keeps ESC exits")) << session.screen();
  ASSERT_TRUE(session.waitForScreen("A. Absher")) << session.screen();
  session.keys("Left Left");
  ASSERT_TRUE(session.waitForScreenGone("ENT keeps ESC exits")) << session.screen();
  ASSERT_TRUE(session.waitForScreen("Select a Region")) << session.screen();
  session.keys("d");
  ASSERT_TRUE(session.waitForScreen("Select an Area")) << session.screen();
  session.keys("k");
  ASSERT_TRUE(session.waitForScreen("I. Lexington")) << session.screen();
  session.keys("Down Down Down Down Down Down Down Down Down Up Enter");
  ASSERT_TRUE(session.waitForScreen("Predictions for Lexington on ")) << session.screen();
  EXPECT_TRUE(session.waitForScreen("\u2502 Fayette I-M, Kentucky \u2502")) << session.screen();
  EXPECT_NE(session.screen().find("Located 38\u00b003' N, 84\u00b030' W; Time Zone 5"), std::string::npos)
      << session.screen();
  EXPECT_EQ(session.screen().find("Select a Region"), std::string::npos) << session.screen();

  // The date: the calendar of the day's month comes up at once; back to the month menu,
  // January, up from the 31st to its 1st (the year's edge holds it there), then across
  // into February.
  session.keys("b");
  ASSERT_TRUE(session.waitForScreen(" Su Mo Tu We Th Fr Sa ")) << session.screen();
  EXPECT_TRUE(session.waitForScreen("\u2502       October        \u2502")) << session.screen();
  ASSERT_TRUE(session.waitForScreen("Enter the beginning day:")) << session.screen();
  session.keys("Escape");
  ASSERT_TRUE(session.waitForScreenGone(" Su Mo Tu We Th Fr Sa ")) << session.screen();
  session.keys("a");
  ASSERT_TRUE(session.waitForScreen("\u2502       January        \u2502")) << session.screen();
  session.keys("Up Up Up Up Up Down Down Right");
  session.keys("Down Down Down");
  ASSERT_TRUE(session.waitForScreen("\u2502       February       \u2502")) << session.screen();
  session.keys("Enter");
  ASSERT_TRUE(session.waitForScreen("Predictions for Lexington on February 6, 1994")) << session.screen();
  EXPECT_EQ(session.screen().find(" Su Mo Tu We Th Fr Sa "), std::string::npos) << session.screen();
  EXPECT_NE(session.screen().find("Printer output styled for"), std::string::npos) << session.screen();

  session.keys("Escape");
  EXPECT_TRUE(session.waitForScreen("PROGRAM ENDED 0")) << session.screen();
}

}  // namespace
