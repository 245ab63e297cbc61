// End-to-end tests of a print to COM1 that nobody reads: fishin in tmux, its /dev/ttyS0 a pseudo-terminal the test holds.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "harness/tmux_session.h"
#include "harness/waiting.h"
#include "hostile_session.h"
#include "program_screens.h"

namespace {

using harness::msSince;
using harness::TmuxSession;
using Clock = std::chrono::steady_clock;

// How long a device may take no bytes before the print ends, and how long Ctrl-C and
// SIGTERM may take to end the wait.
constexpr int STALL_LIMIT_MS = 10000;
constexpr int END_MS = 1000;
constexpr const char* FAILURE = "Printer is off or not connected to designated port.";

// A pseudo-terminal whose slave side stands for the serial line; the test holds the
// master and reads nothing from it.
class SerialLine {
 public:
  SerialLine() {
    master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master_ >= 0 && grantpt(master_) == 0 && unlockpt(master_) == 0) slave_ = ptsname(master_);
  }
  ~SerialLine() {
    if (master_ >= 0) close(master_);
  }
  const std::string& slave() const { return slave_; }
  // The bytes the program has written that nobody has read.
  int waiting() const {
    int n = 0;
    return ioctl(master_, FIONREAD, &n) == 0 ? n : -1;
  }

 private:
  int master_ = -1;
  std::string slave_;
};

// Why the program cannot be given a pseudo-terminal as its /dev/ttyS0 here, or empty.
std::string missingPrerequisite() {
  if (geteuid() != 0) return "a mount namespace of its own needs root";
  if (access("/dev/ttyS0", F_OK) != 0) return "there is no /dev/ttyS0 to stand in for";
  if (std::system("command -v unshare > /dev/null 2>&1") != 0) return "unshare is not installed";
  return "";
}

// fishin with the line mounted over /dev/ttyS0 in a mount namespace of its own (COM1 of
// this run only), on 10 September at the first town.
std::string program(const SerialLine& line) {
  return "unshare -m --propagation private sh -c " +
         harness::shellQuote("mount --bind " + line.slave() +
                             " /dev/ttyS0 && exec env HOME=\"$PWD\" TZ=EST5EDT "
                             "FISHIN_TODAY=1994-09-10 " +
                             harness::fishinBinary());
}

// "COM1" for the HP LaserJet (a print far larger than the line holds), the chart, P; then
// waits until the line is full: the bytes waiting stop growing. When they last grew.
Clock::time_point printUntilTheLineIsFull(const TmuxSession& session, const SerialLine& line) {
  [&] {
    ASSERT_NO_FATAL_FAILURE(e2e::openLaserJetPortWindow(session));
    session.keys("E");
    ASSERT_TRUE(session.waitForScreen("styled for HP LaserJet \u00bb COM1 \u25c4")) << session.screen();
    ASSERT_NO_FATAL_FAILURE(e2e::openChart(session));
    session.keys("P");
  }();
  Clock::time_point grew = Clock::now();
  int last = line.waiting();
  while (msSince(grew) < 500 || last == 0) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const int now = line.waiting();
    if (now != last) grew = Clock::now();
    last = now;
    if (msSince(grew) > 20000) break;
  }
  std::printf("[ measured ] the line holds %d bytes\n", last);
  return grew;
}

TEST(SerialPortE2e, ALineNobodyReadsEndsThePrintWithTheFailureMessage) {
  REQUIRE_TMUX();
  const std::string missing = missingPrerequisite();
  if (!missing.empty()) GTEST_SKIP() << missing;
  SerialLine line;
  ASSERT_FALSE(line.slave().empty());
  TmuxSession session(program(line));
  const Clock::time_point stalled = printUntilTheLineIsFull(session, line);
  if (HasFatalFailure()) return;
  const Clock::time_point end = stalled + std::chrono::milliseconds(STALL_LIMIT_MS + 3000);
  while (!e2e::shows(session, FAILURE) && Clock::now() < end)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  ASSERT_TRUE(e2e::shows(session, FAILURE)) << session.screen();
  const long long after = msSince(stalled);
  std::printf("[ measured ] failure message %lld ms after the line stopped taking bytes\n", after);
  EXPECT_LE(after, STALL_LIMIT_MS + 1000);
  ASSERT_NO_FATAL_FAILURE(e2e::leaveAfterAFailedPrint(session));
}

// Ctrl-C and SIGINT are the chart's break, back to the menu; SIGTERM and SIGHUP end the
// program, with the profile saved.
TEST(SerialPortE2e, CtrlCAndTheSignalsEndTheStalledPrintAtOnce) {
  REQUIRE_TMUX();
  const std::string missing = missingPrerequisite();
  if (!missing.empty()) GTEST_SKIP() << missing;
  struct Way {
    const char* name;
    int signal;  // 0: the key Ctrl-C
    bool ends;   // the program ends (else the menu is back)
  } ways[] = {{"Ctrl-C", 0, false}, {"SIGINT", SIGINT, false}, {"SIGTERM", SIGTERM, true},
              {"SIGHUP", SIGHUP, true}};
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    SerialLine line;
    ASSERT_FALSE(line.slave().empty());
    TmuxSession session(program(line));
    const int pid = session.programPid();
    ASSERT_GT(pid, 0);
    printUntilTheLineIsFull(session, line);
    if (HasFatalFailure()) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    ASSERT_FALSE(e2e::shows(session, FAILURE)) << session.screen();
    const Clock::time_point asked = Clock::now();
    if (way.signal != 0) {
      ASSERT_EQ(kill(pid, way.signal), 0);
    } else {
      session.keys("C-c");
    }
    session.waitFor(
        [&] { return way.ends ? !hostile::Session::processRunning(pid) : e2e::menuShown(session); },
        5000);
    const long long took = msSince(asked);
    std::printf("[ measured ] %s: %s %lld ms after it\n", way.name,
                way.ends ? "program gone" : "menu back", took);
    EXPECT_LE(took, END_MS) << session.screen();
    if (!way.ends) session.keys("Escape");
    ASSERT_TRUE(session.waitForScreen("PROGRAM ENDED 0")) << session.screen();
    harness::expectTerminalRestored(session);
    EXPECT_EQ(harness::readFile(session.directory() + "/userpro.fil").substr(0, 22),
              "A A A  56 COM1        ");
  }
}

}  // namespace
