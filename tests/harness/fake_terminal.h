// Test harness: the far side of a pseudo-terminal that the terminal presenter runs on, written and read by a test.
#pragma once
#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace harness {

// A pseudo-terminal of 80 columns: collects what the presenter writes and, when asked,
// answers the capability queries like a terminal would.
class FakeTerminal {
 public:
  // answer: sent once the presenter asks ESC [ c; rows: the height it starts with; grows:
  // it honours a request to grow to 80 x 25.
  explicit FakeTerminal(const std::string& answer = "", int rows = 25, bool grows = false);
  ~FakeTerminal();
  FakeTerminal(const FakeTerminal&) = delete;
  FakeTerminal& operator=(const FakeTerminal&) = delete;

  int slave() const { return slave_; }
  // Starts the terminal presenter on the pseudo-terminal (no signal handling).
  bool start(bool queryGraphics = false);
  // Everything written so far, once the output has been quiet for a moment.
  std::string output();
  // What present() writes.
  std::string presentAndCapture();
  // Bytes as typed on the terminal.
  void type(const std::string& bytes);
  // Types the bytes once the presenter has written the trigger (from the reader's thread,
  // while the program runs). Triggers are taken in the order given, each in what is written
  // after the one before it fired.
  void typeWhenSeen(const std::string& trigger, const std::string& bytes);

 private:
  void drain();
  int master_ = -1;
  int slave_ = -1;
  std::string answer_;
  bool grows_;
  std::vector<std::pair<std::string, std::string>> pending_;  // trigger, bytes
  size_t lookFrom_ = 0;  // where the next trigger is looked for
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::string written_;
  std::thread reader_;
};

}  // namespace harness
