// Test harness: the polling behind the waits of the tmux and kitty sessions.
#include "harness/waiting.h"

#include <thread>

namespace harness {

// Both waits count only the time slept, not what the condition or capture itself takes, so a slow
// one stretches the real wait; the condition is checked once even with a limit of 0.
bool pollUntil(const std::function<bool()>& condition, int milliseconds, int pollMs) {
  for (int waited = 0;; waited += pollMs) {
    if (condition()) return true;
    if (waited >= milliseconds) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(pollMs));
  }
}

std::string settledCapture(const std::function<std::string()>& capture, int stillMilliseconds,
                           int pollMs, int giveUpMs) {
  std::string last = capture();
  for (int still = 0, waited = 0; still < stillMilliseconds && waited < giveUpMs;
       waited += pollMs) {
    std::this_thread::sleep_for(std::chrono::milliseconds(pollMs));
    std::string now = capture();
    // Any change starts the count again: 800 ms at 50 ms polls needs 16 unchanged captures in a
    // row.
    still = now == last ? still + pollMs : 0;
    last = std::move(now);
  }
  return last;
}

}  // namespace harness
