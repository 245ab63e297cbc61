// End-to-end test of the real fishin in tmux: a place of the user's own added by miles, kept
// through a restart, picked from the place menus, and a town found by a misspelt name.
#include <gtest/gtest.h>

#include <string>

#include "harness/temp_dir.h"
#include "harness/tmux_session.h"

namespace {

using harness::readFile;
using harness::shellQuote;

TEST(SpecialPlacesE2e, AddedPlaceSurvivesARestartAndTheSearchFindsAMisspeltTown) {
  REQUIRE_TMUX();
  // Two runs of the program in the same directory, so that the second reads the profile
  // the first saved; the second starts on a line typed after the first has ended.
  std::string fishin = "TZ=EST5EDT FISHIN_TODAY=1994-05-15 " + shellQuote(harness::fishinBinary());
  harness::TmuxSession session("sh -c " + shellQuote(fishin + "; echo FIRST RUN ENDED; read go; " + fishin));
  ASSERT_TRUE(session.waitForScreen("Predictions for Absher on ")) << session.screen();

  // "Add or Remove a Special selection": a place 10 miles north of Absher (37 10' N, 85 16' W).
  session.keys("e");
  ASSERT_TRUE(session.waitForScreen("Type 'A' to add a fishin hole. Anything else leaves.")) << session.screen();
  session.keys("a");
  ASSERT_TRUE(session.waitForScreen("Please give this place a name: ....................")) << session.screen();
  session.literal("My pond");
  session.keys("Enter");
  ASSERT_TRUE(session.waitForScreen("Will input be in miles from Absher [Y/n]?")) << session.screen();
  session.keys("y");
  ASSERT_TRUE(session.waitForScreen("My pond is 0   miles N/S of Absher")) << session.screen();
  session.literal("10");
  session.keys("Enter");
  session.keys("n");
  ASSERT_TRUE(session.waitForScreen("miles E/W of Absher")) << session.screen();
  session.keys("Enter");
  session.keys("w");
  ASSERT_TRUE(session.waitForScreen("Care to add another? Y/n:")) << session.screen();
  EXPECT_NE(session.screen().find("Locations"), std::string::npos) << session.screen();
  EXPECT_NE(session.screen().find("A. My pond"), std::string::npos) << session.screen();
  session.keys("n");
  ASSERT_TRUE(session.waitForScreen("Do you wish to 'A'dd, 'D'elete or 'Q'uit?")) << session.screen();
  session.keys("q");
  ASSERT_TRUE(session.waitForScreenGone("Locations"))
      << session.screen();

  // Quit: the profile keeps the place.
  session.keys("Escape");
  ASSERT_TRUE(session.waitForScreen("FIRST RUN ENDED")) << session.screen();
  EXPECT_NE(readFile(session.directory() + "/userpro.fil").find("My pond              37,19  85,16  6\n"),
            std::string::npos)
      << readFile(session.directory() + "/userpro.fil");

  // The second run: the place menus open on Absher's town list; Left to the areas, Up to
  // their last entry, "'Special' Places", and Enter on the one place there.
  session.keys("Enter");
  ASSERT_TRUE(session.waitForScreen("Predictions for Absher on ")) << session.screen();
  session.keys("a");
  ASSERT_TRUE(session.waitForScreen("A. Absher")) << session.screen();
  session.keys("Left");
  ASSERT_TRUE(session.waitForScreen("Select an Area")) << session.screen();
  session.keys("Up Enter");
  ASSERT_TRUE(session.waitForScreen("A. My pond")) << session.screen();
  session.keys("Enter");
  ASSERT_TRUE(session.waitForScreen("Predictions for My pond on ")) << session.screen();
  EXPECT_TRUE(session.waitForScreen("'Special' Places, Kentucky")) << session.screen();
  EXPECT_TRUE(session.waitForScreen("Located 37\u00b019' N, 85\u00b016' W; Time Zone 6")) << session.screen();

  // "Search DataBase for a Specific name" with a misspelt Lexington.
  session.keys("d");
  ASSERT_TRUE(session.waitForScreen("Please input a name for searching: ")) << session.screen();
  session.literal("Lecsington");
  session.keys("Enter");
  ASSERT_TRUE(session.waitForScreen("ENT keeps ESC exits")) << session.screen();
  ASSERT_TRUE(session.waitForScreen("B. Lexington, Fayette I-M")) << session.screen();
  session.keys("Down Enter");
  ASSERT_TRUE(session.waitForScreen("Predictions for Lexington on ")) << session.screen();
  EXPECT_TRUE(session.waitForScreen("Located 38\u00b003' N, 84\u00b030' W; Time Zone 5")) << session.screen();

  session.keys("Escape");
  EXPECT_TRUE(session.waitForExit()) << session.screen();
}

}  // namespace
