// The call's thread reports through a pipe, which the answering wait polls.
#include "platform/pc/stall_limited_call.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <memory>
#include <system_error>
#include <thread>

#include "platform/pc/answering_wait.h"

namespace pc {
namespace {

// Where a call stands: the one of the waiting program and the call's thread that moves it
// on from RUNNING first decides whether its result is taken or left.
enum CallState { RUNNING, DONE, LEFT };

// Shared by the waiting program and the call's thread, which keeps it as long as it runs.
struct PendingCall {
  std::function<long()> call;
  LeftCall whenLeft;
  LimitedCallResult result;
  std::atomic<int> state{RUNNING};
  int doneRead = -1, doneWrite = -1;
  ~PendingCall() {
    if (doneRead >= 0) close(doneRead);
    if (doneWrite >= 0) close(doneWrite);
  }
};

LimitedCallResult callHere(const std::function<long()>& call) {
  errno = 0;
  LimitedCallResult result;
  result.result = call();
  result.error = errno;
  return result;
}

// Leaves the call, unless it has just returned; true when it was left.
bool leave(PendingCall& pending) {
  int running = RUNNING;
  return pending.state.compare_exchange_strong(running, LEFT);
}

}  // namespace

std::optional<LimitedCallResult> callWithinLimit(std::function<long()> call, int limitMs,
                                                 LeftCall whenLeft) {
  auto pending = std::make_shared<PendingCall>();
  int fds[2];
  if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) return callHere(call);
  pending->doneRead = fds[0];
  pending->doneWrite = fds[1];
  pending->call = std::move(call);
  pending->whenLeft = std::move(whenLeft);
  try {
    std::thread([pending] {
      pending->result = callHere(pending->call);
      int running = RUNNING;
      if (!pending->state.compare_exchange_strong(running, DONE)) {
        if (pending->whenLeft) pending->whenLeft(pending->result);
        return;
      }
      const char byte = 1;
      const ssize_t ignored = write(pending->doneWrite, &byte, 1);
      (void)ignored;
    }).detach();
  } catch (const std::system_error&) {
    return callHere(pending->call);
  }
  // Left by a break or the end of the program as well as by the limit.
  struct LeaveUnlessDone {
    PendingCall& pending;
    bool done = false;
    ~LeaveUnlessDone() {
      if (!done) leave(pending);
    }
  } guard{*pending};
  const bool ready = waitForDescriptor(pending->doneRead, POLLIN, limitMs);
  guard.done = true;
  if (!ready && leave(*pending)) return std::nullopt;
  // It returned: its thread marked it done, result and all, before writing into the pipe.
  pending->state.load(std::memory_order_acquire);
  return pending->result;
}

}  // namespace pc
