// The real fishin in tmux, ended by signals in bad moments: behind typed-ahead keys and a paste, on a
// terminal that stopped reading, in a flood that goes on past the save; and stopped and continued.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>
#include <thread>

#include "hostile_session.h"
#include "program_screens.h"

namespace {

using namespace hostile;
using Clock = std::chrono::steady_clock;

// The profile a run that changed nothing saves.
const std::string DEFAULT_PROFILE =
    "A A A  46 LPT1        LAT    LON  TimeZone \n........NAME........ ##,## ###,## ##\n";

int64_t msSince(Clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

bool fileHasBytes(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && info.st_size > 0;
}

// When, after the signal, the profile was there and the program gone (-1: not within the
// bound).
struct Ended {
  int64_t savedMs = -1;
  int64_t goneMs = -1;
  bool within() const { return savedMs >= 0 && goneMs >= 0; }
};

Ended watchTheEnd(const Workspace& work, int pid, Clock::time_point signalled, int boundMs) {
  Ended ended;
  for (int64_t now = msSince(signalled); now <= boundMs && !ended.within(); now = msSince(signalled)) {
    if (ended.savedMs < 0 && fileHasBytes(work.path("userpro.fil"))) ended.savedMs = now;
    if (ended.goneMs < 0 && !Session::processRunning(pid)) ended.goneMs = now;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return ended;
}

// Notes the measured times in the test's output and its XML record.
void report(const std::string& what, const Ended& ended) {
  std::printf("[ measured ] %s: profile saved %lld ms and program gone %lld ms after the signal\n",
              what.c_str(), static_cast<long long>(ended.savedMs), static_cast<long long>(ended.goneMs));
  ::testing::Test::RecordProperty("saved_ms", std::to_string(ended.savedMs));
  ::testing::Test::RecordProperty("gone_ms", std::to_string(ended.goneMs));
}

// The bound the tests allow; the program aims at a tenth of it.
constexpr int END_BOUND_MS = 8000;

struct TypeAhead {
  const char* name;
  int signal;
  size_t keys;  // 't' keys (each redraws the chart), typed or pasted
  bool paste;
};

void PrintTo(const TypeAhead& t, std::ostream* out) { *out << t.name; }

class HostileTypeAhead : public ::testing::TestWithParam<TypeAhead> {};

TEST_P(HostileTypeAhead, TheSignalEndsTheProgramBeforeTheQueuedKeys) {
  REQUIRE_TMUX();
  const TypeAhead& t = GetParam();
  Workspace work;
  ASSERT_TRUE(work.ok());
  Session session;
  session.start(work);
  ASSERT_TRUE(session.waitFor([&] { return mainMenuShown(session); })) << session.screen();
  session.keys("c");
  ASSERT_TRUE(session.waitFor([&] { return e2e::chartShown(session); })) << session.screen();
  const int pid = session.programPid();
  ASSERT_GT(pid, 0);
  const std::string keys(t.keys, 't');
  if (t.paste) {
    work.write("paste.txt", keys);
    session.tmux("load-buffer " + shellQuote(work.path("paste.txt")));
    session.tmux("paste-buffer -t t");
  } else {
    session.literal(keys);
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the keys are in

  const Clock::time_point signalled = Clock::now();
  ASSERT_EQ(kill(pid, t.signal), 0);
  const Ended ended = watchTheEnd(work, pid, signalled, END_BOUND_MS);
  report(t.name, ended);
  EXPECT_TRUE(ended.within()) << session.screen();
  ASSERT_TRUE(session.waitForScreen("PROGRAM ENDED 0")) << session.screen();
  expectTerminalRestored(session);
  EXPECT_EQ(readFile(work.path("userpro.fil")), DEFAULT_PROFILE);
}

INSTANTIATE_TEST_SUITE_P(Ways, HostileTypeAhead,
                         ::testing::Values(TypeAhead{"ThirtyKeys", SIGTERM, 30, false},
                                           TypeAhead{"PasteOf100KB", SIGTERM, 100 * 1024, true},
                                           TypeAhead{"PasteOf100KBThenHangUp", SIGHUP, 100 * 1024, true}),
                         [](const ::testing::TestParamInfo<TypeAhead>& info) { return std::string(info.param.name); });

// Stops the tmux server, so that nothing reads the program's terminal; continues it on
// destruction, whatever the test did meanwhile.
class StoppedServer {
 public:
  explicit StoppedServer(int pid) : pid_(pid) { kill(pid_, SIGSTOP); }
  ~StoppedServer() { resume(); }
  void resume() {
    if (pid_ > 0) kill(pid_, SIGCONT);
    pid_ = -1;
  }

 private:
  int pid_;
};

TEST(HostileSignals, ATerminalThatStopsReadingDoesNotHoldOffTheEnd) {
  REQUIRE_TMUX();
  Workspace work;
  ASSERT_TRUE(work.ok());
  Session session;
  session.start(work);
  ASSERT_TRUE(session.waitFor([&] { return mainMenuShown(session); })) << session.screen();
  const int pid = session.programPid();
  const int server = std::atoi(session.flag("pid").c_str());
  ASSERT_GT(pid, 0);
  ASSERT_GT(server, 0);
  Ended ended;
  std::string waitingIn;
  {
    StoppedServer stopped(server);
    // Every resize signal repaints the whole screen, until the terminal takes no more and
    // the program waits in its write.
    for (int i = 0; i < 300; ++i) {
      kill(pid, SIGWINCH);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    waitingIn = readFile("/proc/" + std::to_string(pid) + "/wchan");
    const Clock::time_point signalled = Clock::now();
    ASSERT_EQ(kill(pid, SIGTERM), 0);
    ended = watchTheEnd(work, pid, signalled, END_BOUND_MS);
  }
  report("terminal not reading (program waiting in " + waitingIn + ")", ended);
  EXPECT_TRUE(ended.within());
  EXPECT_TRUE(session.waitForScreen("PROGRAM ENDED 0")) << session.screen();
  EXPECT_EQ(readFile(work.path("userpro.fil")), DEFAULT_PROFILE);
}

class HostileFlood : public ::testing::TestWithParam<int> {};

// The signal comes again and again, before, during and after the save, until the program
// is gone: the first takes the normal shutdown, the others change nothing.
TEST_P(HostileFlood, SignalsDuringAndAfterTheSaveAreIgnored) {
  REQUIRE_TMUX();
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    Workspace work;
    ASSERT_TRUE(work.ok());
    Session session;
    session.start(work);
    ASSERT_TRUE(session.waitFor([&] { return mainMenuShown(session); })) << session.screen();
    const int pid = session.programPid();
    ASSERT_GT(pid, 0);
    const Clock::time_point start = Clock::now();
    while (Session::processRunning(pid) && msSince(start) < END_BOUND_MS) kill(pid, GetParam());
    ASSERT_TRUE(session.waitForScreen("PROGRAM ENDED")) << session.screen();
    EXPECT_NE(session.screen().find("PROGRAM ENDED 0"), std::string::npos) << session.screen();
    expectTerminalRestored(session);
    EXPECT_EQ(readFile(work.path("userpro.fil")), DEFAULT_PROFILE);
  }
}

INSTANTIATE_TEST_SUITE_P(Signals, HostileFlood, ::testing::Values(SIGTERM, SIGHUP),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::string(info.param == SIGTERM ? "SIGTERM" : "SIGHUP");
                         });

bool terminalIsTheShells(const Session& s) {
  return s.flag("alternate_on") == "0" && s.flag("mouse_any_flag") == "0" && s.flag("cursor_flag") == "1" &&
         s.flag("keypad_cursor_flag") == "0";
}

bool terminalIsTheProgramsAgain(const Session& s) {
  return s.flag("alternate_on") == "1" && s.flag("mouse_any_flag") == "1" && mainMenuShown(s);
}

// A stop (kill -TSTP) under a shell with job control: the shell gets its terminal back as it
// was, and "fg" gives the program its screen and modes again.
TEST(HostileSignals, AStopGivesTheTerminalBackAndFgTakesItAgain) {
  REQUIRE_TMUX();
  if (std::system("command -v bash > /dev/null 2>&1") != 0) GTEST_SKIP() << "bash is not installed";
  Workspace work;
  ASSERT_TRUE(work.ok());
  Session session;
  session.startScript("cd " + shellQuote(work.dir()) + " && export " + PINNED_DAY +
                          " && PS1='$ ' exec bash --norc --noprofile -i",
                      80, 25);
  ASSERT_TRUE(session.waitForScreen("$")) << session.screen();
  session.literal(shellQuote(FISHIN));
  session.keys("Enter");
  ASSERT_TRUE(session.waitFor([&] { return mainMenuShown(session); })) << session.screen();
  const std::string menu = session.settledScreenWithColours(SETTLED_MS);
  ASSERT_EQ(session.flag("mouse_any_flag"), "1");
  const int pid = session.programPid();
  ASSERT_GT(pid, 0);

  ASSERT_EQ(kill(pid, SIGTSTP), 0);
  ASSERT_TRUE(session.waitForScreen("Stopped")) << session.screen();
  EXPECT_TRUE(session.waitFor([&] { return terminalIsTheShells(session); }))
      << "alternate screen " << session.flag("alternate_on") << ", mouse reporting "
      << session.flag("mouse_any_flag") << ", cursor " << session.flag("cursor_flag") << ", keypad mode "
      << session.flag("keypad_cursor_flag");

  session.literal("fg");
  session.keys("Enter");
  ASSERT_TRUE(session.waitFor([&] { return terminalIsTheProgramsAgain(session); }))
      << "alternate screen " << session.flag("alternate_on") << ", mouse reporting "
      << session.flag("mouse_any_flag") << "\n"
      << session.screen();
  EXPECT_EQ(session.settledScreenWithColours(SETTLED_MS), menu);

  // The program still answers, and ends as usual.
  session.keys("Escape");
  ASSERT_TRUE(session.waitForScreenGone("Quit/Exit/End")) << session.screen();
  session.literal("echo PROGRAM ENDED $?");
  session.keys("Enter");
  ASSERT_TRUE(session.waitForScreen("PROGRAM ENDED 0")) << session.screen();
  expectTerminalRestored(session);
  EXPECT_EQ(readFile(work.path("userpro.fil")), DEFAULT_PROFILE);
}

}  // namespace
