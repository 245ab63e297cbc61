// End-to-end tests of printing to print servers that misbehave: fishin in tmux keeps its deadline, and Ctrl-C and SIGTERM end the wait.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <ostream>
#include <string>
#include <thread>

#include "harness/fake_print_server.h"
#include "harness/tmux_session.h"
#include "harness/waiting.h"
#include "hostile_session.h"
#include "program_screens.h"

namespace {

using harness::FakePrintServer;
using harness::msSince;
using harness::PrintServerBehaviour;
using harness::TmuxSession;
using Clock = std::chrono::steady_clock;

// The program's deadline for a whole exchange with the print server.
constexpr int DEADLINE_MS = 10000;
// How long Ctrl-C and SIGTERM may take to end the wait.
constexpr int END_MS = 1000;

struct StuckServer {
  const char* name;
  PrintServerBehaviour behaviour;
  int answerDelayMs;    // the garbage comes after a while, so that there is a wait to end
  const char* message;  // what the chart then says
};

void PrintTo(const StuckServer& s, std::ostream* out) { *out << s.name; }

constexpr const char* NO_ANSWER = "The print server did not answer.";
constexpr const char* NOT_UNDERSTOOD = "The print server's answer was not understood.";

// The program on 10 September at the first town, with CUPS at the fake server.
std::string program(const std::string& server) {
  return "env -u PRINTER -u LPDEST HOME=\"$PWD\" CUPS_SERVER=" + harness::shellQuote(server) +
         " TZ=EST5EDT FISHIN_TODAY=1994-09-10 " + harness::fishinBinary();
}

class StuckServerE2e : public ::testing::TestWithParam<StuckServer> {
 protected:
  // Chooses "CUPS" for the HP LaserJet, opens the chart and presses P; the server has the
  // program's connection when this returns.
  void printOnTheChart() {
    ASSERT_NO_FATAL_FAILURE(e2e::openLaserJetPortWindow(session_));
    session_.keys("M");
    ASSERT_TRUE(session_.waitForScreen("styled for HP LaserJet \u00bb CUPS \u25c4"))
        << session_.screen();
    ASSERT_NO_FATAL_FAILURE(e2e::openChart(session_));
    pressed_ = Clock::now();
    session_.keys("P");
    ASSERT_TRUE(server_.waitForConnection(5000));
  }
  FakePrintServer server_{GetParam().behaviour, "", GetParam().answerDelayMs};
  TmuxSession session_{program(server_.socket())};
  Clock::time_point pressed_;
};

// Only the servers that never finish wait for the real deadline.
TEST_P(StuckServerE2e, TheMessageComesWithinTheDeadlineAndTheChartAnswersKeys) {
  REQUIRE_TMUX();
  ASSERT_FALSE(server_.socket().empty());
  ASSERT_NO_FATAL_FAILURE(printOnTheChart());
  ASSERT_TRUE(session_.waitFor([&] { return e2e::shows(session_, GetParam().message); },
                               DEADLINE_MS + 3000))
      << session_.screen();
  const long long shownAfter = msSince(pressed_);
  std::printf("[ measured ] %s: message %lld ms after P\n", GetParam().name, shownAfter);
  EXPECT_LE(shownAfter, DEADLINE_MS + 1000);
  // As after any failed print.
  ASSERT_NO_FATAL_FAILURE(e2e::leaveAfterAFailedPrint(session_));
}

TEST_P(StuckServerE2e, CtrlCDuringTheWaitReturnsToTheMenu) {
  REQUIRE_TMUX();
  ASSERT_FALSE(server_.socket().empty());
  ASSERT_NO_FATAL_FAILURE(printOnTheChart());
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  ASSERT_TRUE(e2e::chartShown(session_)) << session_.screen();
  const Clock::time_point pressed = Clock::now();
  session_.keys("C-c");
  ASSERT_TRUE(session_.waitFor([&] { return e2e::menuShown(session_); }, 5000))
      << session_.screen();
  const long long back = msSince(pressed);
  std::printf("[ measured ] %s: menu %lld ms after Ctrl-C\n", GetParam().name, back);
  EXPECT_LE(back, END_MS);
  // The program goes on as after any break.
  ASSERT_NO_FATAL_FAILURE(e2e::endFromMenu(session_));
}

TEST_P(StuckServerE2e, SigtermDuringTheWaitEndsTheProgramWithTheProfileSaved) {
  REQUIRE_TMUX();
  ASSERT_FALSE(server_.socket().empty());
  const int pid = session_.programPid();
  ASSERT_GT(pid, 0);
  ASSERT_NO_FATAL_FAILURE(printOnTheChart());
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const Clock::time_point signalled = Clock::now();
  ASSERT_EQ(kill(pid, SIGTERM), 0);
  ASSERT_TRUE(session_.waitFor([&] { return !hostile::Session::processRunning(pid); }, 5000));
  const long long gone = msSince(signalled);
  std::printf("[ measured ] %s: program gone %lld ms after SIGTERM\n", GetParam().name, gone);
  EXPECT_LE(gone, END_MS);
  ASSERT_TRUE(session_.waitForScreen("PROGRAM ENDED 0")) << session_.screen();
  harness::expectTerminalRestored(session_);
  // The port chosen in this run is in the saved profile.
  EXPECT_EQ(harness::readFile(session_.directory() + "/userpro.fil").substr(0, 22),
            "A A A  56 CUPS        ");
}

INSTANTIATE_TEST_SUITE_P(
    Servers, StuckServerE2e,
    ::testing::Values(StuckServer{"Trickle", PrintServerBehaviour::TRICKLE, 0, NO_ANSWER},
                      StuckServer{"Silent", PrintServerBehaviour::SILENT, 0, NO_ANSWER},
                      StuckServer{"HoldContinue", PrintServerBehaviour::HOLD_CONTINUE, 0, NO_ANSWER},
                      StuckServer{"Garbage", PrintServerBehaviour::GARBAGE, 3000, NOT_UNDERSTOOD}),
    [](const ::testing::TestParamInfo<StuckServer>& info) { return std::string(info.param.name); });

}  // namespace
