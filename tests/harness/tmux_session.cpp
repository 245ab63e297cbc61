// The tmux session of the end-to-end tests.
#include "harness/tmux_session.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "harness/waiting.h"

namespace harness {
namespace {

// Drives programs in tmux by building shell command lines, running them through popen and reading
// back what tmux prints. Keys, captures and flags all pass through TmuxServer::tmux, which picks
// the server by its socket name, and the waits poll those captures. TmuxSession adds a working
// directory and a pid file, and its script prints an end marker that waitForExit looks for. A
// session has to be started before keys or captures mean anything.
constexpr int WAIT_POLL_MS = 20;
// A capture stands still when it comes out the same a while at this pace; past 15 seconds
// the last one is taken.
constexpr int SETTLE_POLL_MS = 50;
constexpr int SETTLE_GIVE_UP_MS = 15000;

}  // namespace

std::string runCommand(const std::string& command, int* exitStatus) {
  std::string out;
  // Set before anything can fail, so a failed popen or pclose, or a shell ended by a signal,
  // leaves -1.
  if (exitStatus) *exitStatus = -1;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return out;
  char buffer[4096];
  size_t got;
  while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, got);
  const int status = pclose(pipe);
  if (exitStatus && status != -1 && WIFEXITED(status)) *exitStatus = WEXITSTATUS(status);
  return out;
}

std::string shellQuote(const std::string& text) {
  std::string out = "'";
  // A single quote cannot be escaped inside single quotes, so each one closes the string, adds an
  // escaped quote and opens it again: it's becomes 'it'\''s'.
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

bool tmuxAvailable() { return std::system("tmux -V > /dev/null 2>&1") == 0; }

std::vector<std::string> screenLines(const std::string& screen) {
  std::vector<std::string> lines;
  std::istringstream in(screen);
  // Empty rows in the middle are kept, but the final newline adds no extra row: "a\n\nb\n" gives
  // three.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string binaryPath(const std::string& relative) {
  return std::string(FISHIN_BINARY_DIR) + "/" + relative;
}

std::string fishinBinary() { return binaryPath("fishin"); }

TmuxServer::TmuxServer() {
  static int servers = 0;
  // The process id separates test programs running at once, the counter the servers within one.
  socket_ = "fishin-e2e-" + std::to_string(getpid()) + "-" + std::to_string(++servers);
}

TmuxServer::~TmuxServer() { tmux("kill-server"); }

void TmuxServer::startScript(const std::string& script, int columns, int rows) const {
  // Quoted twice because two shells read it: the one popen starts, then the one tmux runs its
  // command with.
  tmux("new-session -d -s t -x " + std::to_string(columns) + " -y " + std::to_string(rows) + " " +
       shellQuote("sh -c " + shellQuote(script)));
}

std::string TmuxServer::tmux(const std::string& arguments) const {
  // The empty configuration keeps the user's own tmux settings out. Errors are dropped, so a
  // failed call looks like empty output.
  return runCommand("tmux -L " + socket_ + " -f /dev/null " + arguments + " 2>/dev/null");
}

// The names go in unquoted, so "Up Enter" sends two keys; a character special to the shell must
// come already quoted.
void TmuxServer::keys(const std::string& names) const { tmux("send-keys -t t " + names); }

void TmuxServer::literal(const std::string& bytes) const {
  tmux("send-keys -t t -l " + shellQuote(bytes));
}

std::string TmuxServer::screen() const { return tmux("capture-pane -t t -p -N"); }

std::string TmuxServer::screenWithColours() const { return tmux("capture-pane -t t -p -e -N"); }

std::string TmuxServer::flag(const std::string& name) const {
  std::string value = tmux("display -p -t t '#{" + name + "}'");
  while (!value.empty() && value.back() == '\n') value.pop_back();
  return value;
}

bool TmuxServer::waitFor(const std::function<bool()>& condition, int milliseconds) const {
  return pollUntil(condition, milliseconds, WAIT_POLL_MS);
}

bool TmuxServer::waitForScreen(const std::string& text, int milliseconds) const {
  return waitFor([&] { return screen().find(text) != std::string::npos; }, milliseconds);
}

bool TmuxServer::waitForScreenGone(const std::string& text, int milliseconds) const {
  // An empty capture, as when the server has gone, also counts as the text being gone.
  return waitFor([&] { return screen().find(text) == std::string::npos; }, milliseconds);
}

bool TmuxServer::waitForExit(int milliseconds) const {
  return waitForScreen("PROGRAM ENDED", milliseconds);
}

std::string TmuxServer::settledScreen(int stillMilliseconds) const {
  return settledCapture([&] { return screen(); }, stillMilliseconds, SETTLE_POLL_MS,
                        SETTLE_GIVE_UP_MS);
}

std::string TmuxServer::settledScreenWithColours(int stillMilliseconds) const {
  return settledCapture([&] { return screenWithColours(); }, stillMilliseconds, SETTLE_POLL_MS,
                        SETTLE_GIVE_UP_MS);
}

TmuxSession::TmuxSession(const std::string& command, int columns, int rows) {
  directory_ = "/tmp/" + socket();
  runCommand("rm -rf " + shellQuote(directory_) + " && mkdir -p " + shellQuote(directory_));
  // Beside the directory rather than in it, so the program starts in an empty one.
  pidFile_ = directory_ + ".pid";
  // The inner shell writes its own process id and becomes the program.
  std::string program = "echo $$ > " + shellQuote(pidFile_) + "; exec " + command;
  // The sleep keeps the session, and so its last screen, readable for two minutes after the
  // program ends.
  startScript("cd " + shellQuote(directory_) + " && sh -c " + shellQuote(program) +
                  "; echo PROGRAM ENDED $?; sleep 120",
              columns, rows);
}

// The server goes first, so that the program is not writing into the directory as it goes.
TmuxSession::~TmuxSession() {
  // The base destructor runs only after this body, too late for the removal below.
  tmux("kill-server");
  runCommand("rm -rf " + shellQuote(directory_) + " " + shellQuote(pidFile_));
}

int TmuxSession::programPid() const {
  std::string pid;
  waitFor([&] {
    // The shell creates the file before echo fills it, so the wait is for content, not for
    // existence.
    pid = runCommand("cat " + shellQuote(pidFile_) + " 2>/dev/null");
    return !pid.empty();
  });
  return pid.empty() ? -1 : std::atoi(pid.c_str());
}

void expectTerminalRestored(const TmuxServer& session) {
  // A flag reads as empty once the server is gone, which fails these checks, so the session must
  // still be up.
  EXPECT_EQ(session.flag("alternate_on"), "0");
  EXPECT_EQ(session.flag("cursor_flag"), "1");
  // Each of the mouse modes the program turns on: buttons, every motion, SGR reports.
  EXPECT_EQ(session.flag("mouse_standard_flag"), "0");
  EXPECT_EQ(session.flag("mouse_any_flag"), "0");
  EXPECT_EQ(session.flag("mouse_sgr_flag"), "0");
  EXPECT_EQ(session.screen().find("Brindlemar's Fishin' Predictions"), std::string::npos)
      << session.screen();
}

}  // namespace harness
