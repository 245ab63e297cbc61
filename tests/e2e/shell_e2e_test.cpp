// End-to-end tests of the real fishin in tmux at 80 x 25: the main screen, the information
// window, the ways the program ends, and what each leaves of the terminal and the profile.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace {

const std::string FISHIN = std::string(FISHIN_BINARY_DIR) + "/fishin";
const std::string HEADING = "........NAME........ ##,## ###,## ##\n";

std::string run(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return out;
  char buffer[4096];
  size_t got;
  while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, got);
  pclose(pipe);
  return out;
}

std::string quote(const std::string& text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// fishin in a directory of its own, inside a shell that stays after it to show the
// terminal it left behind.
class FishinSession {
 public:
  FishinSession() {
    char pattern[] = "/tmp/shell_e2e_XXXXXX";
    if (mkdtemp(pattern)) dir_ = pattern;
    socket_ = "fishin-shell-e2e-" + std::to_string(getpid());
  }
  ~FishinSession() {
    tmux("kill-server");
    std::system(("rm -rf " + dir_).c_str());
  }

  void start() {
    std::string script = "cd " + quote(dir_) + " && " + quote(FISHIN) +
                         "; echo PROGRAM ENDED $?; sleep 60";
    tmux("new-session -d -s t -x 80 -y 25 " + quote("sh -c " + quote(script)));
  }

  std::string tmux(const std::string& arguments) const {
    return run("tmux -L " + socket_ + " -f /dev/null " + arguments + " 2>/dev/null");
  }
  std::string screen() const { return tmux("capture-pane -t t -p -N"); }
  std::string flag(const std::string& name) const {
    std::string value = tmux("display -p -t t '#{" + name + "}'");
    while (!value.empty() && value.back() == '\n') value.pop_back();
    return value;
  }
  void keys(const std::string& keys) const { tmux("send-keys -t t " + keys); }

  // The program's process: the only child of the pane's shell.
  int programPid() const {
    std::string shell = flag("pane_pid");
    std::string child = run("ps -o pid= --ppid " + shell);
    return std::atoi(child.c_str());
  }

  bool waitForScreen(const std::string& text, bool present = true) const {
    for (int i = 0; i < 500; ++i) {
      if ((screen().find(text) != std::string::npos) == present) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }

  std::string path(const std::string& name) const { return dir_ + "/" + name; }
  bool ok() const { return !dir_.empty(); }

 private:
  std::string dir_;
  std::string socket_;
};

#define REQUIRE_TMUX() \
  if (std::system("tmux -V > /dev/null 2>&1") != 0) GTEST_SKIP() << "tmux is not installed"

// The terminal as the program found it: the main screen back, the cursor shown, no mouse
// reporting, and the program's own screen gone.
void expectTerminalRestored(const FishinSession& session) {
  EXPECT_EQ(session.flag("alternate_on"), "0");
  EXPECT_EQ(session.flag("cursor_flag"), "1");
  EXPECT_EQ(session.flag("mouse_any_flag"), "0");
  EXPECT_EQ(session.screen().find("Brindlemar's Fishin' Predictions"), std::string::npos)
      << session.screen();
}

TEST(ShellE2e, MainScreenInformationAndEscape) {
  REQUIRE_TMUX();
  FishinSession session;
  ASSERT_TRUE(session.ok());
  session.start();
  ASSERT_TRUE(session.waitForScreen("H. \u2666 Quit/Exit/End/Abort/Stop/Escape \u2666"))
      << session.screen();
  std::string screen = session.screen();
  EXPECT_EQ(screen.rfind("\u2554\u2550\u2550", 0), 0u) << screen;
  EXPECT_NE(screen.find("\u2563 Brindlemar's Fishin' Predictions \u2560"), std::string::npos);
  EXPECT_NE(screen.find("C. Graphically display the predictions"), std::string::npos);
  EXPECT_NE(screen.find("\u25ba Predictions for Absher on "), std::string::npos);
  EXPECT_NE(screen.find("\u2502 Adair A-F, Kentucky \u2502"), std::string::npos);
  EXPECT_NE(screen.find("Located 37\u00b010' N, 85\u00b016' W; Time Zone 6"), std::string::npos);
  EXPECT_NE(screen.find("\u25ba Printer output styled for Epson MX-80 \u00bb LPT1 \u25c4"),
            std::string::npos);
  EXPECT_NE(screen.find("Version:"), std::string::npos);

  session.keys("g");
  ASSERT_TRUE(session.waitForScreen("Welcome to Brindlemar's Fishin' Prediction")) << session.screen();
  EXPECT_NE(session.screen().find("<<< Strike a key when ready to proceed >>>"), std::string::npos);
  session.keys("Space");
  ASSERT_TRUE(session.waitForScreen("Welcome to Brindlemar's", false)) << session.screen();
  EXPECT_NE(session.screen().find("Adair A-F, Kentucky"), std::string::npos);

  session.keys("Escape");
  ASSERT_TRUE(session.waitForScreen("PROGRAM ENDED 0")) << session.screen();
  expectTerminalRestored(session);
  EXPECT_EQ(readFile(session.path("userpro.fil")),
            "A A A  46 LPT1        LAT    LON  TimeZone \n" + HEADING);
}

TEST(ShellE2e, KilledProgramLeavesThePreviousProfileIntact) {
  REQUIRE_TMUX();
  FishinSession session;
  ASSERT_TRUE(session.ok());
  const std::string profile = "D K I  46 COM2        LAT    LON  TimeZone \n" + HEADING +
                              "My pond              37,05  84,38  5\n";
  std::ofstream(session.path("userpro.fil"), std::ios::binary) << profile;
  session.start();
  ASSERT_TRUE(session.waitForScreen("Fayette I-M, Kentucky")) << session.screen();
  int pid = session.programPid();
  ASSERT_GT(pid, 0);
  ASSERT_EQ(kill(pid, SIGKILL), 0);
  ASSERT_TRUE(session.waitForScreen("PROGRAM ENDED")) << session.screen();
  EXPECT_EQ(readFile(session.path("userpro.fil")), profile);
}

class ShellE2eSignal : public ::testing::TestWithParam<int> {};

TEST_P(ShellE2eSignal, WritesTheProfileAndRestoresTheTerminal) {
  REQUIRE_TMUX();
  FishinSession session;
  ASSERT_TRUE(session.ok());
  // Town "I" is beyond our Fayette I-M, so the saved profile names town "A" instead.
  std::ofstream(session.path("userpro.fil"), std::ios::binary)
      << "D K I  46 COM2        LAT    LON  TimeZone \n" + HEADING +
             "My pond              37,05  84,38  5\n";
  session.start();
  ASSERT_TRUE(session.waitForScreen("Fayette I-M, Kentucky")) << session.screen();
  int pid = session.programPid();
  ASSERT_GT(pid, 0);
  ASSERT_EQ(kill(pid, GetParam()), 0);
  ASSERT_TRUE(session.waitForScreen("PROGRAM ENDED 0")) << session.screen();
  expectTerminalRestored(session);
  EXPECT_EQ(readFile(session.path("userpro.fil")),
            "D K A  46 COM2        LAT    LON  TimeZone \n" + HEADING +
                "My pond              37,05  84,38  5\n");
}

INSTANTIATE_TEST_SUITE_P(Signals, ShellE2eSignal, ::testing::Values(SIGTERM, SIGHUP),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::string(info.param == SIGTERM ? "SIGTERM" : "SIGHUP");
                         });

TEST(ShellE2e, WithoutRoomForTheProfileTheMessageFollowsTheRestoredScreen) {
  REQUIRE_TMUX();
  FishinSession session;
  ASSERT_TRUE(session.ok());
  ASSERT_EQ(mkdir(session.path("userpro.fil").c_str(), 0777), 0);
  session.start();
  ASSERT_TRUE(session.waitForScreen("PROGRAM ENDED 1")) << session.screen();
  std::string screen = session.screen();
  EXPECT_NE(screen.find("Sorry, couldn't create a file named \"USERPRO.FIL\"!\nPROGRAM ENDED 1"),
            std::string::npos)
      << screen;
  expectTerminalRestored(session);
}

}  // namespace
