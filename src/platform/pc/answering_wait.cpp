// A poll in short slices with the input pump between them.
#include "platform/pc/answering_wait.h"

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

#include "platform/pc/presenter.h"

namespace pc {
namespace {

// How often the pump runs: Ctrl-C and signals are taken within this time.
constexpr int PUMP_INTERVAL_MS = 20;

}  // namespace

bool waitForDescriptor(int fd, short events, int timeoutMs) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point end = Clock::now() + std::chrono::milliseconds(std::max(0, timeoutMs));
  for (;;) {
    const long long left =
        std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
    const int slice = static_cast<int>(std::clamp(left, 0LL, static_cast<long long>(PUMP_INTERVAL_MS)));
    pollfd p{fd, events, 0};
    const int ready = poll(fd >= 0 ? &p : nullptr, fd >= 0 ? 1 : 0, slice);
    if (fd >= 0 && (ready > 0 || (ready < 0 && errno != EINTR))) return true;
    pumpInput(0);
    if (left <= 0) return false;
  }
}

}  // namespace pc
