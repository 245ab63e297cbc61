// End-to-end tests of printing through CUPS in tmux: a private cupsd takes the chart's picture, or no server answers.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "harness/cups_server.h"
#include "harness/png_image.h"
#include "harness/temp_dir.h"
#include "harness/tmux_session.h"
#include "program_screens.h"
#include "places/gazetteer.h"

namespace {

using harness::TmuxSession;

using e2e::chartShown;
using e2e::menuShown;
using e2e::shows;

// The program on 10 September at the first town of the gazetteer (no profile), with CUPS
// at the given server and no destination of the machine's user in the way.
std::string program(const std::string& cupsServer) {
  return "env -u PRINTER -u LPDEST HOME=\"$PWD\" CUPS_SERVER=" + harness::shellQuote(cupsServer) +
         " TZ=EST5EDT FISHIN_TODAY=1994-09-10 " + harness::fishinBinary();
}

// "Assign a printer and output port": the HP LaserJet (page 2, item M), then "CUPS" (M).
void chooseCups(const TmuxSession& session) {
  ASSERT_NO_FATAL_FAILURE(e2e::openLaserJetPortWindow(session));
  EXPECT_TRUE(shows(session, "L. F0910.PNG")) << session.screen();
  session.keys("M");
  ASSERT_TRUE(session.waitForScreen("styled for HP LaserJet \u00bb CUPS \u25c4"))
      << session.screen();
}

void openChart(const TmuxSession& session) {
  session.keys("C");
  ASSERT_TRUE(session.waitFor([&] { return chartShown(session); })) << session.screen();
  session.settledScreen();
}

void leave(const TmuxSession& session) {
  session.keys("Escape");
  ASSERT_TRUE(session.waitFor([&] { return menuShown(session); })) << session.screen();
  session.keys("Escape");
  ASSERT_TRUE(session.waitForExit()) << session.screen();
  EXPECT_TRUE(shows(session, "PROGRAM ENDED 0")) << session.screen();
}

// The chart of the day on paper, from fishin-almanac --chart --paper.
harness::RgbImage paperChartOfTheDay(const harness::TempDir& dir) {
  const std::string file = dir.file("chart.png");
  const std::string place = std::to_string(places::townLatitude(0, 0, 0)) + " " +
                            std::to_string(places::townLongitude(0, 0, 0)) + " " +
                            std::to_string(places::areaTimeZone(0, 0));
  harness::runCommand("env TZ=EST5EDT " +
                      harness::shellQuote(harness::binaryPath("fishin-almanac")) + " --chart --paper " +
                      harness::shellQuote(file) + " " + place + " 9 10");
  return harness::decodePng(harness::readFile(file));
}

TEST(CupsE2e, TheChartsPictureArrivesAtTheDefaultQueue) {
  REQUIRE_TMUX();
  const std::string missing = harness::CupsServer::missingPrerequisite();
  if (!missing.empty()) GTEST_SKIP() << missing;
  harness::CupsServer server;
  ASSERT_TRUE(server.ready()) << server.unavailable();

  TmuxSession session(program(server.socket()));
  ASSERT_NO_FATAL_FAILURE(chooseCups(session));
  ASSERT_NO_FATAL_FAILURE(openChart(session));
  session.keys("P");
  const std::string job = server.waitForJob(1, 15000);
  session.settledScreen();
  EXPECT_TRUE(chartShown(session)) << session.screen();
  leave(session);
  // The job is titled like the chart (its attributes are kept in the spool).
  EXPECT_NE(
      harness::readFile(server.spool() + "/c00001").find("Chart of Absher Predictions (1994)"),
      std::string::npos);
  // The choice is kept in the profile's 9-character port field.
  EXPECT_EQ(harness::readFile(session.directory() + "/userpro.fil").substr(0, 22),
            "A A A  56 CUPS        ");

  // The picture of the chart on paper, as fishin-almanac draws it for that day.
  const harness::RgbImage picture = harness::decodePng(job);
  ASSERT_EQ(picture.width, 2560);
  ASSERT_EQ(picture.height, 1920);
  const harness::TempDir dir("cups_e2e");
  const harness::RgbImage paper = paperChartOfTheDay(dir);
  ASSERT_EQ(paper.width, 2560);
  ASSERT_EQ(paper.height, 1920);
  int differing = 0;
  for (int y = 0; y < 1920; ++y)
    for (int x = 0; x < 2560; ++x) differing += picture.at(x, y) != paper.at(x, y);
  EXPECT_EQ(differing, 0);
}

TEST(CupsE2e, WithoutAServerTheMessageComesWithinFiveSecondsAndTheChartAnswers) {
  REQUIRE_TMUX();
  TmuxSession session(program("/nonexistent/cups.sock"));
  ASSERT_NO_FATAL_FAILURE(chooseCups(session));
  ASSERT_NO_FATAL_FAILURE(openChart(session));
  for (int attempt = 0; attempt < 2; ++attempt) {
    // 'P', and after the first round 'P' again to retry: the status band shows the message.
    const std::string before = session.screen();
    const auto start = std::chrono::steady_clock::now();
    session.keys("P");
    ASSERT_TRUE(session.waitFor([&] { return session.screen() != before; }, 5000))
        << "attempt " << attempt;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    session.settledScreen(1500);  // the blinking, "Please correct and try again.", the wait
    EXPECT_TRUE(chartShown(session)) << session.screen();
  }
  leave(session);
}

}  // namespace
