// The real fishin in tmux under hostile conditions: every way it can end while a new place is
// unsaved, a full disk or read-only directory at the end, odd terminal sizes and unusable terminals.
#include <gtest/gtest.h>
#include <dirent.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

const std::string FISHIN = std::string(FISHIN_BINARY_DIR) + "/fishin";
const std::string HEADING = "........NAME........ ##,## ###,## ##\n";
const std::string OLD_PROFILE = "D K A  46 COM2        LAT    LON  TimeZone \n" + HEADING +
                                "My pond              37,05  84,38  5\n";
// The place the tests add: direct entry with every field's default.
const std::string NEW_PLACE = "Hostile hole         38,30  86,30  5\n";
const std::string PROFILE_MESSAGE = "Sorry, couldn't create a file named \"USERPRO.FIL\"!";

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

bool tmuxAvailable() { return std::system("tmux -V > /dev/null 2>&1") == 0; }

#define REQUIRE_TMUX() \
  if (!tmuxAvailable()) GTEST_SKIP() << "tmux is not installed"

// A working directory of the program's own; as root it can be a small file system of its own,
// which the tests can fill or turn read-only.
class Workspace {
 public:
  explicit Workspace(bool ownFileSystem = false) {
    char pattern[] = "/tmp/fishin_hostile_XXXXXX";
    if (mkdtemp(pattern)) dir_ = pattern;
    if (ownFileSystem && !dir_.empty() && geteuid() == 0)
      mounted_ = mount("tmpfs", dir_.c_str(), "tmpfs", 0, "size=64k,mode=0777") == 0;
  }
  ~Workspace() {
    if (mounted_) umount2(dir_.c_str(), MNT_DETACH);
    if (!dir_.empty()) {
      chmod(dir_.c_str(), 0700);
      std::system(("rm -rf " + quote(dir_)).c_str());
    }
  }
  bool ok() const { return !dir_.empty(); }
  bool mounted() const { return mounted_; }
  const std::string& dir() const { return dir_; }
  std::string path(const std::string& name) const { return dir_ + "/" + name; }
  void write(const std::string& name, const std::string& text) const {
    std::ofstream(path(name), std::ios::binary) << text;
  }
  // The names in the directory, sorted, leaving out those given.
  std::vector<std::string> entries(const std::vector<std::string>& leaveOut = {}) const {
    std::vector<std::string> names;
    if (DIR* d = opendir(dir_.c_str())) {
      while (dirent* e = readdir(d)) {
        std::string name = e->d_name;
        if (name == "." || name == "..") continue;
        if (std::find(leaveOut.begin(), leaveOut.end(), name) == leaveOut.end()) names.push_back(name);
      }
      closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  std::string dir_;
  bool mounted_ = false;
};

// fishin in its own tmux server, inside a shell that stays after it and prints its status.
class Session {
 public:
  Session() {
    static int sessions = 0;
    socket_ = "fishin-hostile-" + std::to_string(getpid()) + "-" + std::to_string(++sessions);
  }
  ~Session() { tmux("kill-server"); }

  // prefix goes before the program on its command line (environment, redirections come after).
  void start(const Workspace& where, const std::string& prefix = "", const std::string& suffix = "",
             int columns = 80, int rows = 25) {
    std::string script = "cd " + quote(where.dir()) + " && " + prefix + " " + quote(FISHIN) + " " +
                         suffix + "; echo PROGRAM ENDED $?; sleep 60";
    tmux("new-session -d -s t -x " + std::to_string(columns) + " -y " + std::to_string(rows) + " " +
         quote("sh -c " + quote(script)));
  }
  std::string tmux(const std::string& arguments) const {
    return run("tmux -L " + socket_ + " -f /dev/null " + arguments + " 2>/dev/null");
  }
  std::string screen() const { return tmux("capture-pane -t t -p -N"); }
  std::string screenWithColours() const { return tmux("capture-pane -t t -p -e -N"); }
  std::string flag(const std::string& name) const {
    std::string value = tmux("display -p -t t '#{" + name + "}'");
    while (!value.empty() && value.back() == '\n') value.pop_back();
    return value;
  }
  void keys(const std::string& names) const { tmux("send-keys -t t " + names); }
  void text(const std::string& literal) const { tmux("send-keys -t t -l " + quote(literal)); }
  void resize(int columns, int rows) const {
    tmux("resize-window -t t -x " + std::to_string(columns) + " -y " + std::to_string(rows));
  }
  // The program's process: the only child of the pane's shell.
  int programPid() const {
    return std::atoi(run("ps -o pid= --ppid " + flag("pane_pid")).c_str());
  }

  template <typename Condition>
  bool waitFor(Condition condition, int milliseconds = 8000) const {
    for (int waited = 0; waited < milliseconds; waited += 20) {
      if (condition()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }
  bool waitForScreen(const std::string& text, bool present = true) const {
    return waitFor([&] { return (screen().find(text) != std::string::npos) == present; });
  }
  // The screen once it has stood still for 600 ms (longer than the program's pauses).
  std::string settledScreen(bool colours = false) const {
    std::string last = colours ? screenWithColours() : screen();
    for (int still = 0, i = 0; i < 150 && still < 6; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      std::string now = colours ? screenWithColours() : screen();
      still = now == last ? still + 1 : 0;
      last = now;
    }
    return last;
  }

 private:
  std::string socket_;
};

bool mainMenuShown(const Session& s) {
  return s.screen().find("H. \u2666 Quit/Exit/End/Abort/Stop/Escape \u2666") != std::string::npos;
}

// The terminal as the shell had it: the main screen back, the cursor shown, no mouse reports,
// and nothing of the program's screen left.
void expectTerminalRestored(const Session& session) {
  EXPECT_EQ(session.flag("alternate_on"), "0");
  EXPECT_EQ(session.flag("cursor_flag"), "1");
  EXPECT_EQ(session.flag("mouse_any_flag"), "0");
  EXPECT_EQ(session.screen().find("Brindlemar's Fishin' Predictions"), std::string::npos)
      << session.screen();
}

// Adds "Hostile hole" by direct entry through the special places editor, which already holds
// a place; leaves the editor's question "Do you wish to..." open.
::testing::AssertionResult addPlace(const Session& s) {
  struct Step {
    const char* keys;   // tmux key names, or literal text when typed is set
    bool typed;
    const char* shows;  // what the screen shows once the step is taken
  };
  const Step steps[] = {
      {"e", false, "Do you wish to 'A'dd, 'D'elete or 'Q'uit?"},
      {"a", false, "Please give this place a name:"},
      {"Hostile hole", true, "Hostile hole"},
      {"Enter", false, "[Y/n]?"},
      {"n", false, "Time Zone for this area"},
      {"Enter", false, "DEGREES of Latitude"},
      {"Enter", false, "MINUTES of Latitude"},
      {"Enter", false, "DEGREES of Longitude"},
      {"Enter", false, "MINUTES of Longitude"},
      {"Enter", false, "Care to add another? Y/n:"},
      {"n", false, "Do you wish to 'A'dd, 'D'elete or 'Q'uit?"},
  };
  for (const Step& step : steps) {
    if (step.typed)
      s.text(step.keys);
    else
      s.keys(step.keys);
    if (!s.waitForScreen(step.shows))
      return ::testing::AssertionFailure() << "after " << step.keys << " no \"" << step.shows
                                           << "\":\n" << s.screen();
  }
  if (s.screen().find("A. My pond") == std::string::npos || s.screen().find("B. Hostile hole") == std::string::npos)
    return ::testing::AssertionFailure() << "the new place is not in the list:\n" << s.screen();
  return ::testing::AssertionSuccess();
}

// Back from the editor to the main menu.
::testing::AssertionResult leaveEditor(const Session& s) {
  s.keys("q");
  if (!s.waitForScreen("Do you wish to", false) || !s.waitFor([&] { return mainMenuShown(s); }))
    return ::testing::AssertionFailure() << "the main menu did not come back:\n" << s.screen();
  return ::testing::AssertionSuccess();
}

struct Ending {
  const char* name;
  const char* keys;    // keys that end the program, or nullptr
  int signal;          // the signal that ends it, or 0
  bool fromEditor;     // ended while the editor still asks its question
  bool saved;          // the new place reaches the profile
};

class HostileEnding : public ::testing::TestWithParam<Ending> {};

TEST_P(HostileEnding, TheNewPlaceIsSavedOrTheOldProfileKept) {
  REQUIRE_TMUX();
  const Ending& ending = GetParam();
  Workspace work;
  ASSERT_TRUE(work.ok());
  work.write("userpro.fil", OLD_PROFILE);
  {
    Session session;
    session.start(work);
    ASSERT_TRUE(session.waitForScreen("Fayette I-M, Kentucky")) << session.screen();
    ASSERT_TRUE(addPlace(session));
    if (!ending.fromEditor) {
      ASSERT_TRUE(leaveEditor(session));
    }
    // While the program runs, the file on disk is the one it started with.
    EXPECT_EQ(readFile(work.path("userpro.fil")), OLD_PROFILE);

    if (ending.keys) session.keys(ending.keys);
    if (ending.signal) {
      int pid = session.programPid();
      ASSERT_GT(pid, 0);
      ASSERT_EQ(kill(pid, ending.signal), 0);
    }
    ASSERT_TRUE(session.waitForScreen("PROGRAM ENDED")) << session.screen();
    if (ending.saved) {
      EXPECT_TRUE(session.waitForScreen("PROGRAM ENDED 0")) << session.screen();
      expectTerminalRestored(session);
    }
  }
  EXPECT_EQ(readFile(work.path("userpro.fil")), ending.saved ? OLD_PROFILE + NEW_PLACE : OLD_PROFILE);
  // No half-written file is left beside the profile.
  EXPECT_EQ(work.entries(), std::vector<std::string>{"userpro.fil"});
}

INSTANTIATE_TEST_SUITE_P(
    Ways, HostileEnding,
    ::testing::Values(Ending{"Escape", "Escape", 0, false, true}, Ending{"Quit", "h", 0, false, true},
                      Ending{"SIGTERM", nullptr, SIGTERM, false, true},
                      Ending{"SIGHUP", nullptr, SIGHUP, false, true},
                      Ending{"SIGTERMInTheEditor", nullptr, SIGTERM, true, true},
                      Ending{"SIGHUPInTheEditor", nullptr, SIGHUP, true, true},
                      Ending{"SIGKILL", nullptr, SIGKILL, false, false}),
    [](const ::testing::TestParamInfo<Ending>& info) { return std::string(info.param.name); });

// What goes wrong with the disk just before the program saves.
enum class DiskTrouble { Full, ReadOnly };

class HostileDisk : public ::testing::TestWithParam<DiskTrouble> {};

TEST_P(HostileDisk, AFailedSaveKeepsTheOldProfileAndSaysSo) {
  REQUIRE_TMUX();
  const DiskTrouble trouble = GetParam();
  Workspace work(/*ownFileSystem=*/true);
  ASSERT_TRUE(work.ok());
  // Without a file system of our own, a full disk is a file size limit of 0 (its signal
  // ignored, so that writes fail as on a full disk) and a read-only directory is one
  // without write permission, which only holds for a user other than root.
  const bool useLimit = trouble == DiskTrouble::Full && !work.mounted();
  if (trouble == DiskTrouble::ReadOnly && !work.mounted() && geteuid() == 0)
    GTEST_SKIP() << "root ignores permissions and no file system can be mounted here";
  work.write("userpro.fil", OLD_PROFILE);
  {
    Session session;
    session.start(work, useLimit ? "trap '' XFSZ;" : "");
    ASSERT_TRUE(session.waitForScreen("Fayette I-M, Kentucky")) << session.screen();
    ASSERT_TRUE(addPlace(session));
    ASSERT_TRUE(leaveEditor(session));

    if (trouble == DiskTrouble::Full) {
      if (useLimit) {
        ASSERT_EQ(std::system(("prlimit --fsize=0 --pid " + std::to_string(session.programPid())).c_str()), 0);
      } else {
        std::system(("dd if=/dev/zero of=" + quote(work.path("filler")) + " bs=4096 2>/dev/null").c_str());
        ASSERT_NE(std::system(("echo x > " + quote(work.path("probe")) + " 2>/dev/null").c_str()), 0)
            << "the file system did not fill";
        std::remove(work.path("probe").c_str());
      }
    } else if (work.mounted()) {
      ASSERT_EQ(mount(nullptr, work.dir().c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
    } else {
      ASSERT_EQ(chmod(work.dir().c_str(), 0555), 0);
    }

    session.keys("Escape");
    ASSERT_TRUE(session.waitForScreen("PROGRAM ENDED")) << session.screen();
    std::string screen = session.screen();
    // The message stands after the restored screen, right before the shell's line.
    EXPECT_NE(screen.find(PROFILE_MESSAGE + "\nPROGRAM ENDED 1"), std::string::npos) << screen;
    expectTerminalRestored(session);
  }
  EXPECT_EQ(readFile(work.path("userpro.fil")), OLD_PROFILE);
  EXPECT_EQ(work.entries({"filler"}), std::vector<std::string>{"userpro.fil"});
}

INSTANTIATE_TEST_SUITE_P(Troubles, HostileDisk, ::testing::Values(DiskTrouble::Full, DiskTrouble::ReadOnly),
                         [](const ::testing::TestParamInfo<DiskTrouble>& info) {
                           return std::string(info.param == DiskTrouble::Full ? "DiskFull" : "ReadOnly");
                         });

}  // namespace
