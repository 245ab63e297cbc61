// End-to-end tests of printing through CUPS in tmux: a private cupsd takes the chart's picture, or no server answers.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "harness/cups_server.h"
#include "harness/fake_print_server.h"
#include "harness/png_image.h"
#include "harness/temp_dir.h"
#include "harness/tmux_session.h"
#include "program_screens.h"

namespace {

using harness::TmuxSession;

using e2e::chartShown;
using e2e::shows;

// How long a print may take from P to its message: the exchange's deadline and a margin
// for a loaded machine; and how long the server may then take to hand the job on.
constexpr int PRINT_MS = 15000;
constexpr int JOB_MS = 30000;

// The program on 10 September at the first town of the gazetteer (no profile), with CUPS
// at the given server and no destination of the machine's user in the way, or the one the
// variables given name.
std::string program(const std::string& cupsServer, const std::string& variables = "") {
  return "env -u PRINTER -u LPDEST HOME=\"$PWD\" CUPS_SERVER=" + harness::shellQuote(cupsServer) +
         " TZ=EST5EDT FISHIN_TODAY=1994-09-10 " + variables + " " + harness::fishinBinary();
}

// "Assign a printer and output port": the HP LaserJet (page 2, item M), then "CUPS" (M).
void chooseCups(const TmuxSession& session) {
  ASSERT_NO_FATAL_FAILURE(e2e::openLaserJetPortWindow(session));
  EXPECT_TRUE(shows(session, "L. F0910.PNG")) << session.screen();
  session.keys("M");
  ASSERT_TRUE(session.waitForScreen("styled for HP LaserJet \u00bb CUPS \u25c4"))
      << session.screen();
}

// The chart of the day on paper, from fishin-almanac --chart --paper.
harness::RgbImage paperChartOfTheDay(const harness::TempDir& dir) {
  const std::string file = dir.file("chart.png");
  harness::runCommand(
      "env TZ=EST5EDT " + harness::shellQuote(harness::binaryPath("fishin-almanac")) +
      " --chart --paper " + harness::shellQuote(file) + " " + e2e::firstTownPlace() + " 9 10");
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
  ASSERT_NO_FATAL_FAILURE(e2e::openChart(session));
  session.keys("P");
  // The chart says where the picture went (for 2 seconds, so it is looked for before the
  // job, which the server may hand its backend later), and goes on. A failed print stops
  // the wait at its retry prompt, with its message on the screen shown.
  session.waitFor([&] { return shows(session, "Sent to cap") || shows(session, "Please correct"); },
                  PRINT_MS);
  EXPECT_TRUE(shows(session, "Sent to cap")) << session.screen();
  EXPECT_TRUE(chartShown(session)) << session.screen();
  const std::string job = server.waitForJob(1, JOB_MS);
  ASSERT_NO_FATAL_FAILURE(e2e::leaveChart(session));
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

TEST(CupsE2e, ADestinationTheUserNamesThatDoesNotExistIsNamed) {
  REQUIRE_TMUX();
  const std::string missing = harness::CupsServer::missingPrerequisite();
  if (!missing.empty()) GTEST_SKIP() << missing;
  harness::CupsServer server;
  ASSERT_TRUE(server.ready()) << server.unavailable();
  for (const char* variable : {"PRINTER", "LPDEST"}) {
    SCOPED_TRACE(variable);
    TmuxSession session(program(server.socket(), std::string(variable) + "=NoSuchPrinter"));
    ASSERT_NO_FATAL_FAILURE(chooseCups(session));
    ASSERT_NO_FATAL_FAILURE(e2e::openChart(session));
    session.keys("P");
    EXPECT_TRUE(session.waitForScreen("No printer named NoSuchPrinter")) << session.screen();
    ASSERT_NO_FATAL_FAILURE(e2e::leaveAfterAFailedPrint(session));
  }
  EXPECT_EQ(server.waitForJob(1, 100), "");
}

// A reason of 403 characters is shown from its start as far as the status band holds it.
TEST(CupsE2e, ALongReasonIsCutToTheStatusBandFromItsStart) {
  REQUIRE_TMUX();
  const std::string reason = "Refused by the queue: " + std::string(381, 'M');
  harness::FakePrintServer server(harness::PrintServerBehaviour::REFUSE_JOB, reason);
  ASSERT_FALSE(server.socket().empty());
  // A terminal wide enough for the symbols chart to write the band's whole text.
  TmuxSession session(program(server.socket()), 200, 60);
  ASSERT_NO_FATAL_FAILURE(chooseCups(session));
  ASSERT_NO_FATAL_FAILURE(e2e::openChart(session));
  session.keys("P");
  std::string line;
  ASSERT_TRUE(session.waitFor([&] {
    for (const std::string& row : harness::screenLines(session.screen()))
      if (row.find("Refused by the queue: MMM") != std::string::npos) line = row;
    return !line.empty();
  })) << session.screen();
  // 79 characters of 8 pixels fill the band's 637.
  const size_t start = line.find("Refused");
  EXPECT_EQ(line.substr(start, 79), reason.substr(0, 79)) << line;
  EXPECT_EQ(line.find('M', start + 79), std::string::npos) << line;
  ASSERT_NO_FATAL_FAILURE(e2e::leaveAfterAFailedPrint(session));
}

TEST(CupsE2e, WithoutAServerTheMessageComesWithinFiveSecondsAndTheChartAnswers) {
  REQUIRE_TMUX();
  TmuxSession session(program("/nonexistent/cups.sock"));
  ASSERT_NO_FATAL_FAILURE(chooseCups(session));
  ASSERT_NO_FATAL_FAILURE(e2e::openChart(session));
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
  ASSERT_NO_FATAL_FAILURE(e2e::leaveChart(session));
}

}  // namespace
