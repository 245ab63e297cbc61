// End-to-end tests of the whole state's towns in tmux: a full town menu on the 25-row screen, and towns the name search finds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/tmux_session.h"
#include "program_screens.h"

namespace {

using harness::screenLines;
using harness::shellQuote;
using harness::TmuxSession;

// Drives the real program in tmux through the place menus and the name search, and reads the
// chosen town back from the status lines. Both tests start from the main menu on a fixed day, wait
// for each screen before typing the next key, and leave with Escape. Letters are typed directly
// where the menu's order is known; after a search, letterOf reads the letter off the screen.
std::string fishin() {
  return "env TZ=EST5EDT FISHIN_TODAY=1994-05-15 " + shellQuote(harness::fishinBinary());
}

// The letter of the menu entry that reads "X. entry" on the screen, or 0.
char letterOf(const std::string& screen, const std::string& entry) {
  // The match begins at the dot, so the letter is one place before it: in "C. Sawyer" the dot is
  // at 1 and the letter at 0. A dot at the very start has no letter, hence the 0.
  const size_t at = screen.find(". " + entry);
  return at == std::string::npos || at == 0 ? 0 : screen[at - 1];
}

TEST(GazetteerE2e, AnAreaOfTwentyThreeTownsFillsTheScreenFromTopToBottom) {
  REQUIRE_TMUX();
  TmuxSession session(fishin());
  ASSERT_TRUE(session.waitFor([&] { return e2e::menuShown(session); })) << session.screen();
  session.settledScreen();
  // Region "Trigg - Woodford" (M), its area "Warren A-G" (F): 23 towns, Alvaton to Guy.
  session.keys("a");
  ASSERT_TRUE(session.waitForScreen("A. Absher")) << session.screen();
  // The menus open on the current town, so two steps left lead from towns to areas to regions.
  session.keys("Left Left");
  ASSERT_TRUE(session.waitForScreen("Select a Region")) << session.screen();
  session.keys("m");
  ASSERT_TRUE(session.waitForScreen("Warren A-G")) << session.screen();
  session.keys("f");
  // The wait for the last town matters because "f" is typed twice with different meanings: first
  // the area, later Bowling Green.
  ASSERT_TRUE(session.waitForScreen("W. Guy")) << session.screen();
  const std::vector<std::string> rows = screenLines(session.settledScreen());
  // The count is asserted before rows up to 24 are indexed. With the top frame on row 0, a town's
  // row is its letter's place in the alphabet: F on 6, W on 23. The bottom frame takes row 24, so
  // 23 towns fill the screen exactly.
  ASSERT_EQ(rows.size(), 25u) << session.screen();
  EXPECT_NE(rows[0].find("ENT keeps ESC exits"), std::string::npos) << session.screen();
  EXPECT_NE(rows[1].find("A. Alvaton"), std::string::npos) << session.screen();
  EXPECT_NE(rows[6].find("F. Bowling Green"), std::string::npos) << session.screen();
  EXPECT_NE(rows[23].find("W. Guy"), std::string::npos) << session.screen();
  EXPECT_NE(rows[24].find("More"), std::string::npos) << session.screen();
  EXPECT_NE(rows[24].find("\u2518"), std::string::npos) << session.screen();  // the bottom frame

  session.keys("f");  // Bowling Green
  ASSERT_TRUE(session.waitForScreen("Predictions for Bowling Green on May 15, 1994")) << session.screen();
  EXPECT_TRUE(session.waitForScreen("Located 36\u00b059' N, 86\u00b027' W; Time Zone 6")) << session.screen();
  session.keys("Escape");
  EXPECT_TRUE(session.waitForExit()) << session.screen();
}

TEST(GazetteerE2e, TheNameSearchFindsTownsOfTheWholeState) {
  REQUIRE_TMUX();
  TmuxSession session(fishin());
  ASSERT_TRUE(session.waitFor([&] { return e2e::menuShown(session); })) << session.screen();
  session.settledScreen();
  struct Case {
    const char* typed;
    const char* entry;
    const char* status;
    const char* located;
  };
  const Case cases[] = {
      {"Crow Valley", "Crow Valley, Madison A-H", "Madison A-H, Kentucky",
       "Located 37\u00b044' N, 84\u00b025' W; Time Zone 5"},
      {"Sawyer", "Sawyer, McCreary M-Y", "McCreary M-Y, Kentucky",
       "Located 36\u00b054' N, 84\u00b021' W; Time Zone 5"},
  };
  // Both searches run in one session, so the second starts with the first one's town still
  // selected.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    session.keys("d");
    ASSERT_TRUE(session.waitForScreen("Please input a name for searching: ")) << session.screen();
    // The name is sent as text, because keys takes key names separated by blanks and "Crow Valley"
    // holds a blank.
    session.literal(c.typed);
    session.keys("Enter");
    ASSERT_TRUE(session.waitForScreen(c.entry)) << session.screen();
    const char letter = letterOf(session.settledScreen(), c.entry);
    // The range also rejects the 0 of an entry that was not found, before it is turned into a key:
    // 'C' becomes 'c'.
    ASSERT_TRUE(letter >= 'A' && letter <= 'W') << session.screen();
    session.keys(std::string(1, static_cast<char>(letter - 'A' + 'a')));
    ASSERT_TRUE(session.waitForScreen(std::string("Predictions for ") + c.typed + " on ")) << session.screen();
    EXPECT_TRUE(session.waitForScreen(c.status)) << session.screen();
    EXPECT_TRUE(session.waitForScreen(c.located)) << session.screen();
  }
  session.keys("Escape");
  EXPECT_TRUE(session.waitForExit()) << session.screen();
}

}  // namespace
