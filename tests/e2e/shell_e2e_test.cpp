// End-to-end tests of the real fishin in tmux at 80 x 25: the main screen, the information
// window, the ways the program ends, and what each leaves of the terminal and the profile.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "harness/temp_dir.h"
#include "harness/tmux_session.h"
#include "program_screens.h"

namespace {

using harness::expectTerminalRestored;
using harness::readFile;
using harness::shellQuote;
using harness::TmuxSession;

const std::string HEADING = "........NAME........ ##,## ###,## ##\n";
// A profile on region D, area K (Fayette I-M), town I, with one special place.
const std::string FAYETTE_PROFILE = "D K I  46 COM2        LAT    LON  TimeZone \n" + HEADING +
                                    "My pond              37,05  84,38  5\n";

// The day every run here starts on; the tests of the day's own setting name theirs.
const std::string TODAY = "FISHIN_TODAY=1994-05-15";

std::string fishin() { return "env " + TODAY + " " + shellQuote(harness::fishinBinary()); }

// fishin, after a shell command run in its directory first.
std::string fishinAfter(const std::string& setup) {
  const std::string script = setup + " && exec " + shellQuote(harness::fishinBinary());
  return "env " + TODAY + " sh -c " + shellQuote(script);
}

// fishin started on a profile with this text.
std::string fishinOnProfile(const std::string& profile) {
  std::string source = "/tmp/shell_e2e_profile_" + std::to_string(getpid());
  harness::writeFile(source, profile);
  return fishinAfter("cp " + shellQuote(source) + " userpro.fil && rm " + shellQuote(source));
}

TEST(ShellE2e, MainScreenInformationAndEscape) {
  REQUIRE_TMUX();
  TmuxSession session(fishin());
  ASSERT_TRUE(session.waitForScreen("H. \u2666 Quit/Exit/End/Abort/Stop/Escape \u2666"))
      << session.screen();
  std::string screen = session.screen();
  EXPECT_EQ(screen.rfind("\u2554\u2550\u2550", 0), 0u) << screen;
  EXPECT_NE(screen.find("\u2563 Brindlemar's Fishin' Predictions \u2560"), std::string::npos);
  EXPECT_NE(screen.find("C. Graphically display the predictions"), std::string::npos);
  EXPECT_NE(screen.find("\u25ba Predictions for Absher on May 15, 1994 \u25c4"), std::string::npos);
  EXPECT_NE(screen.find("\u2502 Adair A-F, Kentucky \u2502"), std::string::npos);
  EXPECT_NE(screen.find("Located 37\u00b010' N, 85\u00b016' W; Time Zone 6"), std::string::npos);
  EXPECT_NE(screen.find("\u25ba Printer output styled for Epson MX-80 \u00bb LPT1 \u25c4"),
            std::string::npos);
  EXPECT_NE(screen.find("Version:"), std::string::npos);

  session.keys("g");
  ASSERT_TRUE(session.waitForScreen("Welcome to Brindlemar's Fishin' Prediction")) << session.screen();
  EXPECT_NE(session.screen().find("<<< Strike a key when ready to proceed >>>"), std::string::npos);
  session.keys("Space");
  ASSERT_TRUE(session.waitForScreenGone("Welcome to Brindlemar's")) << session.screen();
  EXPECT_NE(session.screen().find("Adair A-F, Kentucky"), std::string::npos);

  // Ctrl-C outside the chart is a break nobody asked for: the menu stays.
  session.keys("C-c");
  EXPECT_NE(session.settledScreen(300).find("C. Graphically display the predictions"),
            std::string::npos);
  EXPECT_EQ(session.screen().find("PROGRAM ENDED"), std::string::npos);

  session.keys("Escape");
  ASSERT_TRUE(session.waitForScreen("PROGRAM ENDED 0")) << session.screen();
  expectTerminalRestored(session);
  EXPECT_EQ(readFile(session.directory() + "/userpro.fil"),
            "A A A  46 LPT1        LAT    LON  TimeZone \n" + HEADING);
}

TEST(ShellE2e, KilledProgramLeavesThePreviousProfileIntact) {
  REQUIRE_TMUX();
  TmuxSession session(fishinOnProfile(FAYETTE_PROFILE));
  ASSERT_TRUE(session.waitForScreen("Fayette I-M, Kentucky")) << session.screen();
  int pid = session.programPid();
  ASSERT_GT(pid, 0);
  ASSERT_EQ(kill(pid, SIGKILL), 0);
  ASSERT_TRUE(session.waitForExit()) << session.screen();
  EXPECT_EQ(readFile(session.directory() + "/userpro.fil"), FAYETTE_PROFILE);
}

class ShellE2eSignal : public ::testing::TestWithParam<int> {};

TEST_P(ShellE2eSignal, WritesTheProfileAndRestoresTheTerminal) {
  REQUIRE_TMUX();
  TmuxSession session(fishinOnProfile(FAYETTE_PROFILE));
  ASSERT_TRUE(session.waitForScreen("Fayette I-M, Kentucky")) << session.screen();
  int pid = session.programPid();
  ASSERT_GT(pid, 0);
  ASSERT_EQ(kill(pid, GetParam()), 0);
  ASSERT_TRUE(session.waitForScreen("PROGRAM ENDED 0")) << session.screen();
  expectTerminalRestored(session);
  EXPECT_EQ(readFile(session.directory() + "/userpro.fil"), FAYETTE_PROFILE);
}

INSTANTIATE_TEST_SUITE_P(Signals, ShellE2eSignal, ::testing::Values(SIGTERM, SIGHUP),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::string(info.param == SIGTERM ? "SIGTERM" : "SIGHUP");
                         });

TEST(ShellE2e, TerminationWhileTheChartIsShownTakesTheNormalShutdown) {
  REQUIRE_TMUX();
  TmuxSession session(fishin());
  ASSERT_TRUE(session.waitForScreen("C. Graphically display the predictions")) << session.screen();
  session.keys("c");
  ASSERT_TRUE(session.waitForScreenGone("Graphically display")) << session.screen();
  ASSERT_EQ(kill(session.programPid(), SIGTERM), 0);
  ASSERT_TRUE(session.waitForScreen("PROGRAM ENDED 0")) << session.screen();
  expectTerminalRestored(session);
  EXPECT_EQ(readFile(session.directory() + "/userpro.fil"),
            "A A A  46 LPT1        LAT    LON  TimeZone \n" + HEADING);
}

TEST(ShellE2e, WithoutRoomForTheProfileTheMessageFollowsTheRestoredScreen) {
  REQUIRE_TMUX();
  TmuxSession session(fishinAfter("mkdir userpro.fil"));  // a name the profile cannot take
  ASSERT_TRUE(session.waitForScreen("PROGRAM ENDED 1")) << session.screen();
  std::string screen = session.screen();
  EXPECT_NE(screen.find("Sorry, couldn't create a file named \"USERPRO.FIL\"!\nPROGRAM ENDED 1"),
            std::string::npos)
      << screen;
  expectTerminalRestored(session);
}

// Two copies in one folder, each changing something else: the first takes another printer
// and ends; the second, which picked another place meanwhile, ends after it. The profile
// keeps both changes.
TEST(ShellE2e, TwoCopiesInOneFolderKeepEachOthersChanges) {
  REQUIRE_TMUX();
  TmuxSession first(fishin());
  ASSERT_TRUE(first.waitFor([&] { return e2e::menuShown(first); })) << first.screen();
  TmuxSession second(fishinAfter("cd " + shellQuote(first.directory())));
  ASSERT_TRUE(second.waitFor([&] { return e2e::menuShown(second); })) << second.screen();

  // The first: the HP LaserJet on COM1 (E).
  ASSERT_NO_FATAL_FAILURE(e2e::openLaserJetPortWindow(first));
  first.keys("e");
  ASSERT_TRUE(first.waitForScreen("styled for HP LaserJet \u00bb COM1 \u25c4")) << first.screen();
  // The second: Lexington, through the region D and the area Fayette I-M (K).
  second.keys("a");
  ASSERT_TRUE(second.waitForScreen("A. Absher")) << second.screen();
  second.keys("Left Left");
  ASSERT_TRUE(second.waitForScreen("Select a Region")) << second.screen();
  second.keys("d");
  ASSERT_TRUE(second.waitForScreen("Select an Area")) << second.screen();
  second.keys("k");
  ASSERT_TRUE(second.waitForScreen("I. Lexington")) << second.screen();
  second.keys("i");
  ASSERT_TRUE(second.waitForScreen("Predictions for Lexington on ")) << second.screen();

  first.keys("Escape");
  ASSERT_TRUE(first.waitForScreen("PROGRAM ENDED 0")) << first.screen();
  second.keys("Escape");
  ASSERT_TRUE(second.waitForScreen("PROGRAM ENDED 0")) << second.screen();
  EXPECT_EQ(readFile(first.directory() + "/userpro.fil"),
            "D K I  56 COM1        LAT    LON  TimeZone \n" + HEADING);
}

// TZ naming a FIFO no one writes holds neither the start nor the end: the program comes up,
// and SIGTERM ends it through the normal shutdown within a second.
TEST(ShellE2e, ATzNamingAFifoHoldsNeitherTheStartNorTheEnd) {
  REQUIRE_TMUX();
  TmuxSession session(fishinAfter("mkfifo zone && export TZ=\":$PWD/zone\""));
  ASSERT_TRUE(session.waitForScreen("Predictions for Absher on May 15, 1994")) << session.screen();
  const auto sent = std::chrono::steady_clock::now();
  ASSERT_EQ(kill(session.programPid(), SIGTERM), 0);
  ASSERT_TRUE(session.waitForScreen("PROGRAM ENDED 0")) << session.screen();
  EXPECT_LT(std::chrono::steady_clock::now() - sent, std::chrono::seconds(1));
  expectTerminalRestored(session);
}

}  // namespace
