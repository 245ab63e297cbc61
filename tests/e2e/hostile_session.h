// Test helpers for the hostile end-to-end tests: the real fishin in a tmux server of its own,
// in a working directory of its own.
#pragma once
#include <gtest/gtest.h>
#include <dirent.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "harness/temp_dir.h"
#include "harness/tmux_session.h"

namespace hostile {

inline const std::string FISHIN = harness::fishinBinary();
// The day every run starts on, so that screens of two runs compare alike: exported by the
// scripts that start the program.
inline const std::string PINNED_DAY = "FISHIN_TODAY=1994-05-15";

using harness::expectTerminalRestored;
using harness::readFile;
using harness::runCommand;
using harness::shellQuote;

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
      std::system(("rm -rf " + shellQuote(dir_)).c_str());
    }
  }
  bool ok() const { return !dir_.empty(); }
  bool mounted() const { return mounted_; }
  const std::string& dir() const { return dir_; }
  std::string path(const std::string& name) const { return dir_ + "/" + name; }
  void write(const std::string& name, const std::string& text) const {
    harness::writeFile(path(name), text);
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
class Session : public harness::TmuxServer {
 public:
  // Ends the server and waits for the program to be gone, so that a save it makes on its
  // way out is over before the working directory is removed.
  ~Session() {
    int pid = programPid();
    tmux("kill-server");
    for (int i = 0; pid > 0 && i < 250 && processRunning(pid); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const char* base = std::getenv("TMUX_TMPDIR");
    std::string socketDir = std::string(base && *base ? base : "/tmp") + "/tmux-" + std::to_string(getuid());
    unlink((socketDir + "/" + socket()).c_str());
  }

  // prefix goes before the program on its command line (environment, redirections come after).
  // Every run starts on the pinned day.
  void start(const Workspace& where, const std::string& prefix = "", const std::string& suffix = "",
             int columns = 80, int rows = 25) const {
    startScript("cd " + shellQuote(where.dir()) + " && export " + PINNED_DAY + " && " + prefix +
                    " " + shellQuote(FISHIN) + " " + suffix + "; echo PROGRAM ENDED $?; sleep 60",
                columns, rows);
  }
  void resize(int columns, int rows) const {
    tmux("resize-window -t t -x " + std::to_string(columns) + " -y " + std::to_string(rows));
  }
  // The program's process: the only child of the pane's shell.
  int programPid() const {
    return std::atoi(runCommand("ps -o pid= --ppid " + flag("pane_pid")).c_str());
  }

  // Whether a process exists and has not yet ended (a zombie has).
  static bool processRunning(int pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    if (!std::getline(stat, text)) return false;
    size_t close = text.rfind(')');
    return close != std::string::npos && close + 2 < text.size() && text[close + 2] != 'Z';
  }
};

// How long the screen must stand still to count as settled: longer than the program's pauses.
constexpr int SETTLED_MS = 600;

inline bool mainMenuShown(const Session& s) {
  return s.screen().find("H. \u2666 Quit/Exit/End/Abort/Stop/Escape \u2666") != std::string::npos;
}

}  // namespace hostile
