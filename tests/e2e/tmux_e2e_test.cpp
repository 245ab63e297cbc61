// End-to-end test of the program inside tmux: what it sends leaves nothing in tmux's titles.
#include <gtest/gtest.h>

#include <string>

#include "harness/tmux_session.h"
#include "program_screens.h"

namespace {

using harness::shellQuote;
using harness::TmuxSession;
using e2e::menuShown;

TEST(TmuxE2e, ThePaneTitleIsWhatItWasBeforeTheProgram) {
  REQUIRE_TMUX();
  const std::string title = "before the program";
  // The shell names the pane, then becomes the program (which queries the terminal at its start).
  const std::string script = "printf '\\033]2;" + title + "\\033\\\\'; exec env TZ=CST6CDT FISHIN_TODAY=1994-04-02 " +
                             shellQuote(harness::fishinBinary());
  TmuxSession session("sh -c " + shellQuote(script));
  ASSERT_TRUE(session.waitFor([&] { return menuShown(session); })) << session.screen();
  session.settledScreen();
  EXPECT_EQ(session.flag("pane_title"), title);
  // The chart, the pointer over it, a click that ends it, and the end of the program.
  session.keys("Enter");
  ASSERT_TRUE(session.waitForScreenGone("Pick a location for predictions")) << session.screen();
  session.settledScreen();
  session.literal("\x1b[<35;30;12M\x1b[<35;31;12M");
  session.settledScreen();
  session.literal("\x1b[<0;31;12M\x1b[<0;31;12m");
  ASSERT_TRUE(session.waitFor([&] { return menuShown(session); })) << session.screen();
  session.keys("Escape");
  ASSERT_TRUE(session.waitForExit()) << session.screen();
  EXPECT_EQ(session.flag("pane_title"), title);
}

}  // namespace
