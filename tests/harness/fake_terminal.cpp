// The fake terminal: a pseudo-terminal whose far side collects output and answers or types on cue.
#include "harness/fake_terminal.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <chrono>

#include "platform/pc/presenter.h"
#include "platform/terminal/terminal.h"

namespace harness {

// Plays the terminal at the master end of a pseudo-terminal while the presenter runs on the slave
// end. A reader thread, started once both ends are open, collects the output in written_ and
// reacts to it by resizing, answering the query or typing pending bytes; mutex_ guards what it
// shares with the test's calls. The destructor stops the presenter first, while the thread still
// drains its output, then joins the thread and only then closes both ends.
FakeTerminal::FakeTerminal(const std::string& answer, int rows, bool grows) : answer_(answer), grows_(grows) {
  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows);
  size.ws_col = 80;
  EXPECT_EQ(openpty(&master_, &slave_, nullptr, nullptr, &size), 0);
  reader_ = std::thread([this] { drain(); });
}

FakeTerminal::~FakeTerminal() {
  terminal::stopTerminal();
  stop_ = true;
  reader_.join();
  close(master_);
  close(slave_);
}

bool FakeTerminal::start(bool queryGraphics) {
  terminal::TerminalOptions options;
  options.inputFd = slave_;
  options.outputFd = slave_;
  options.queryGraphics = queryGraphics;
  options.handleSignals = false;
  return terminal::startTerminal(options);
}

std::string FakeTerminal::output() {
  // No real size equals SIZE_MAX, so there are at least two looks, 30 ms apart; the sleep is
  // outside the lock so the reader can go on.
  size_t last = SIZE_MAX;
  for (;;) {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    std::lock_guard<std::mutex> lock(mutex_);
    if (written_.size() == last) return written_;
    last = written_.size();
  }
}

std::string FakeTerminal::presentAndCapture() {
  // Waits for earlier output to settle, so that the part cut off below holds only what came after
  // this point.
  size_t before = output().size();
  pc::currentPresenter()->present();
  return output().substr(before);
}

void FakeTerminal::type(const std::string& bytes) {
  ASSERT_EQ(write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
}

void FakeTerminal::typeWhenSeen(const std::string& trigger, const std::string& bytes) {
  std::lock_guard<std::mutex> lock(mutex_);
  pending_.emplace_back(trigger, bytes);
}

void FakeTerminal::drain() {
  while (!stop_) {
    pollfd p{master_, POLLIN, 0};
    // The 10 ms limit lets the loop notice stop_ even when nothing is written.
    if (poll(&p, 1, 10) <= 0) continue;
    char buffer[4096];
    ssize_t got = read(master_, buffer, sizeof buffer);
    if (got <= 0) continue;
    std::lock_guard<std::mutex> lock(mutex_);
    written_.append(buffer, static_cast<size_t>(got));
    // Searches all the output, so a request split over two reads is found. It stays in written_,
    // so grows_ is cleared to act on it once; answer_ is emptied below for the same reason.
    if (grows_ && written_.find("\x1b[8;25;80t") != std::string::npos) {
      winsize size{};
      size.ws_row = 25;
      size.ws_col = 80;
      ioctl(master_, TIOCSWINSZ, &size);
      grows_ = false;
    }
    if (!answer_.empty() && written_.find("\x1b[c") != std::string::npos) {
      ssize_t sent = write(master_, answer_.data(), answer_.size());
      (void)sent;
      answer_.clear();
    }
    // One read may hold several triggers, so this goes on until the front one is not found.
    while (!pending_.empty()) {
      const size_t at = written_.find(pending_.front().first, lookFrom_);
      if (at == std::string::npos) break;
      ssize_t sent = write(master_, pending_.front().second.data(), pending_.front().second.size());
      (void)sent;
      // The next search starts after this trigger: one of 3 bytes found at 10 moves it to 13, so
      // the same text cannot fire two entries.
      lookFrom_ = at + pending_.front().first.size();
      pending_.erase(pending_.begin());
    }
  }
}

}  // namespace harness
