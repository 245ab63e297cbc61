// Tests of the terminal's output on the way out, on a pseudo-terminal nobody reads: a termination
// signal ends a write that waits for it, and the restore gives up instead of waiting.
#include "platform/terminal/terminal_output.h"

#include <gtest/gtest.h>
#include <pty.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "harness/child_process.h"
#include "platform/terminal/signals.h"

namespace {

using harness::inChild;

// Writes 4 MB, far more than a pseudo-terminal holds, to fd.
void drawALot(int fd) {
  const std::string screen(1 << 16, 'x');
  for (int i = 0; i < 64; ++i) {
    size_t left = screen.size();
    while (left > 0) {
      ssize_t wrote = write(fd, screen.data() + (screen.size() - left), left);
      if (wrote > 0) left -= static_cast<size_t>(wrote);
    }
  }
}

TEST(TerminalOutput, ATerminationSignalEndsADrawingTheTerminalDoesNotTake) {
  int result = inChild([] {
    int master = -1, slave = -1;
    if (openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) return 2;
    const int drawFd = dup(slave);
    terminal::SignalHooks hooks;
    hooks.abandon = terminal::abandonTerminalDrawing;
    terminal::installSignalHandlers(hooks);
    terminal::openTerminalOutput(drawFd);
    std::thread([] {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      kill(getpid(), SIGTERM);
    }).detach();
    drawALot(drawFd);  // blocks once the terminal is full, until the signal
    return 0;
  });
  EXPECT_EQ(result, 0) << "the drawing did not end (-14: still waiting after 20 seconds)";
}

TEST(TerminalOutput, TheWayOutGivesUpOnATerminalThatDoesNotRead) {
  int result = inChild([] {
    int master = -1, slave = -1;
    if (openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) return 2;
    terminal::openTerminalOutput(dup(slave));
    const std::string restore(4 << 20, 'r');
    if (terminal::writeToTerminal(restore.data(), restore.size(), 100)) return 3;
    // A terminal that reads takes a short restore whole.
    std::thread reader([master] {
      char buffer[4096];
      while (read(master, buffer, sizeof buffer) > 0) {
      }
    });
    reader.detach();
    return terminal::writeToTerminal("back", 4, 5000) ? 0 : 4;
  });
  EXPECT_EQ(result, 0);
}

}  // namespace
