// The real fishin in tmux on odd terminals: too small at the start, resized inside a menu and
// the chart, no usable terminal type, standard input or output not a terminal.
#include <gtest/gtest.h>

#include <string>

#include "hostile_session.h"

namespace {

using namespace hostile;

const std::string TOO_SMALL = "This program needs a terminal of at least 80 x 25.";

// The main screen of a program started at 80 x 25 in a directory without a profile.
std::string referenceMainScreen() {
  Workspace work;
  Session session;
  session.start(work);
  session.waitFor([&] { return mainMenuShown(session); });
  return session.settledScreenWithColours(SETTLED_MS);
}

TEST(HostileTerminal, TooSmallAtTheStartThenTheWholeScreenOnceLargeEnough) {
  REQUIRE_TMUX();
  const std::string reference = referenceMainScreen();
  ASSERT_NE(reference.find("Brindlemar's Fishin' Predictions"), std::string::npos) << reference;
  Workspace work;
  ASSERT_TRUE(work.ok());
  Session session;
  session.start(work, "", "", 60, 20);
  ASSERT_TRUE(session.waitForScreen(TOO_SMALL)) << session.screen();
  EXPECT_NE(session.screen().find("Now 60 x 20: please make it larger."), std::string::npos);
  EXPECT_EQ(session.screen().find("Brindlemar"), std::string::npos) << session.screen();
  session.resize(80, 25);
  ASSERT_TRUE(session.waitFor([&] { return mainMenuShown(session); })) << session.screen();
  EXPECT_EQ(session.settledScreenWithColours(SETTLED_MS), reference);
}

TEST(HostileTerminal, ResizedInsideAMenuShowsTheMessageThenRedrawsEverything) {
  REQUIRE_TMUX();
  Workspace work;
  ASSERT_TRUE(work.ok());
  Session session;
  session.start(work);
  ASSERT_TRUE(session.waitFor([&] { return mainMenuShown(session); })) << session.screen();
  session.keys("a");  // the region, area and town menus over the main menu
  ASSERT_TRUE(session.waitForScreen("ENT keeps ESC exits")) << session.screen();
  const std::string before = session.settledScreenWithColours(SETTLED_MS);

  for (auto [columns, rows] : {std::pair{79, 25}, std::pair{80, 24}, std::pair{40, 10}, std::pair{1, 1}}) {
    SCOPED_TRACE(std::to_string(columns) + " x " + std::to_string(rows));
    session.resize(columns, rows);
    if (columns >= 40) {
      ASSERT_TRUE(session.waitForScreen(TOO_SMALL.substr(0, columns))) << session.screen();
    } else {
      ASSERT_TRUE(session.waitForScreenGone("Brindlemar")) << session.screen();
    }
    session.resize(80, 25);
    ASSERT_TRUE(session.waitForScreenGone(TOO_SMALL.substr(0, 40))) << session.screen();
    EXPECT_EQ(session.settledScreenWithColours(SETTLED_MS), before);
  }
  // The menu still answers its keys, and the program ends as usual.
  session.keys("Escape");
  ASSERT_TRUE(session.waitForScreenGone("ENT keeps ESC exits")) << session.screen();
  ASSERT_TRUE(session.waitFor([&] { return mainMenuShown(session); })) << session.screen();
  session.keys("Escape");
  ASSERT_TRUE(session.waitForScreen("PROGRAM ENDED 0")) << session.screen();
  expectTerminalRestored(session);
}

TEST(HostileTerminal, ResizedWhileTheChartRunsShowsTheMessageThenTheWholeChart) {
  REQUIRE_TMUX();
  Workspace work;
  ASSERT_TRUE(work.ok());
  Session session;
  session.start(work, "env TZ=EST5EDT");
  ASSERT_TRUE(session.waitFor([&] { return mainMenuShown(session); })) << session.screen();
  const std::string menu = session.settledScreen(SETTLED_MS);
  session.keys("c");
  auto chartShown = [&] {
    std::string s = session.screen();
    return s.find("Pick a location") == std::string::npos && s.find("\u2580") != std::string::npos;
  };
  ASSERT_TRUE(session.waitFor(chartShown)) << session.screen();
  const std::string chart = session.settledScreenWithColours(SETTLED_MS);

  session.resize(70, 20);
  ASSERT_TRUE(session.waitForScreen(TOO_SMALL.substr(0, 40))) << session.screen();
  EXPECT_EQ(session.screen().find("\u2580"), std::string::npos) << "the chart stayed:\n" << session.screen();
  session.resize(80, 25);
  ASSERT_TRUE(session.waitFor(chartShown)) << session.screen();
  EXPECT_EQ(session.settledScreenWithColours(SETTLED_MS), chart);

  // The chart still answers its keys: Escape gives the menu back as it was.
  session.keys("Escape");
  ASSERT_TRUE(session.waitFor([&] { return mainMenuShown(session); })) << session.screen();
  EXPECT_EQ(session.settledScreen(SETTLED_MS), menu);
}

// No usable terminal: one clear line of message, status 1, nothing else on the screen, and
// the profile left exactly as it was.
TEST(HostileTerminal, RefusesToRunWithoutAUsableTerminal) {
  REQUIRE_TMUX();
  struct Case {
    const char* what;
    const char* prefix;
    const char* suffix;
    const char* says;
  };
  const Case cases[] = {
      {"TERM unset", "env -u TERM", "", "TERM is unset or \"dumb\""},
      {"TERM dumb", "env TERM=dumb", "", "TERM is unset or \"dumb\""},
      {"TERM unknown", "env TERM=no-such-terminal", "", "terminal type is unknown"},
      {"input from /dev/null", "", "< /dev/null", "interactive terminal"},
      {"input from a pipe", "echo x |", "", "interactive terminal"},
      {"output to a file", "", "> out.txt", "interactive terminal"},
  };
  const std::string profile = "D K A  46 COM2        LAT    LON  TimeZone \n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Workspace work;
    ASSERT_TRUE(work.ok());
    work.write("userpro.fil", profile);
    // ncurses loses a small allocation of its own when it cannot set up an unknown terminal
    // type; the program ends straight after, so a leak check must not count it.
    work.write("leaks.supp", "leak:new_prescr\n");
    Session session;
    session.start(work, "export LSAN_OPTIONS=suppressions=" + shellQuote(work.path("leaks.supp")) + "; " + c.prefix,
                  c.suffix);
    ASSERT_TRUE(session.waitForScreen("PROGRAM ENDED")) << session.screen();
    // The message, wrapped at 80 columns, then the shell's line; nothing before or after.
    std::string screen = session.screen();
    std::string joined;
    for (char ch : screen.substr(0, screen.find("PROGRAM ENDED")))
      if (ch != '\n') joined += ch;
    EXPECT_EQ(joined.rfind("Brindlemar's Fishin' Predictions: ", 0), 0u) << screen;
    EXPECT_NE(joined.find(c.says), std::string::npos) << screen;
    EXPECT_NE(screen.find("\nPROGRAM ENDED 1\n"), std::string::npos) << screen;
    std::string coloured = session.screenWithColours();
    EXPECT_EQ(coloured.find('\x1b'), std::string::npos) << coloured;
    EXPECT_EQ(session.flag("alternate_on"), "0");
    EXPECT_EQ(session.flag("mouse_any_flag"), "0");
    EXPECT_EQ(readFile(work.path("userpro.fil")), profile);
    if (std::string(c.suffix) == "> out.txt") {
      EXPECT_EQ(readFile(work.path("out.txt")), "");
    }
  }
}

}  // namespace
