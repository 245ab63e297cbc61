// Test harness: a real program inside a tmux server of its own, for end-to-end tests.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace harness {

// Runs a shell command and gives back what it printed on standard output; its exit status
// goes to exitStatus when given (-1 when it did not exit normally or could not start).
std::string runCommand(const std::string& command, int* exitStatus = nullptr);
// The text in single quotes for the shell.
std::string shellQuote(const std::string& text);
bool tmuxAvailable();
// The rows of a captured screen.
std::vector<std::string> screenLines(const std::string& screen);

// The binaries under test.
std::string fishinBinary();
std::string binaryPath(const std::string& relative);

#define REQUIRE_TMUX() \
  if (!::harness::tmuxAvailable()) GTEST_SKIP() << "tmux is not installed"

// A tmux server with its own socket and the reads and keys of its session "t". The session
// is started by startScript; the server goes on destruction.
class TmuxServer {
 public:
  TmuxServer();
  ~TmuxServer();
  TmuxServer(const TmuxServer&) = delete;
  TmuxServer& operator=(const TmuxServer&) = delete;

  // Starts session "t" of the given size running a shell script under sh -c.
  void startScript(const std::string& script, int columns, int rows) const;
  std::string tmux(const std::string& arguments) const;
  // Key names as tmux's send-keys knows them ("Up", "C-c", "Enter", "a").
  void keys(const std::string& names) const;
  // Bytes sent as they are.
  void literal(const std::string& bytes) const;
  std::string screen() const;
  std::string screenWithColours() const;
  std::string flag(const std::string& name) const;

  bool waitFor(const std::function<bool()>& condition, int milliseconds = 8000) const;
  bool waitForScreen(const std::string& text, int milliseconds = 8000) const;
  // Waits until the text is no longer on the screen.
  bool waitForScreenGone(const std::string& text, int milliseconds = 8000) const;
  // Waits for the line "PROGRAM ENDED" that the scripts print after the program.
  bool waitForExit(int milliseconds = 8000) const;
  // Waits until the screen has stood still for the given time, and gives it.
  std::string settledScreen(int stillMilliseconds = 800) const;
  std::string settledScreenWithColours(int stillMilliseconds = 800) const;

  const std::string& socket() const { return socket_; }

 private:
  std::string socket_;
};

// A session of the given size running the command in a fresh working directory. The shell
// stays after the command and prints "PROGRAM ENDED" and its exit status, so the restored
// terminal can be read. Everything goes on destruction.
class TmuxSession : public TmuxServer {
 public:
  explicit TmuxSession(const std::string& command, int columns = 80, int rows = 25);
  ~TmuxSession();

  // The working directory the command runs in.
  const std::string& directory() const { return directory_; }
  // The process id of the command, or -1.
  int programPid() const;

 private:
  std::string directory_;
  std::string pidFile_;
};

// The terminal as the program found it: the main screen back, the cursor shown, no mouse
// reporting, and nothing of the program's screen left.
void expectTerminalRestored(const TmuxServer& session);

}  // namespace harness
