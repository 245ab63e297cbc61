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

// Shared by the waiting program and the call's thread, which keeps it as long as it runs.
struct PendingCall {
  std::function<long()> call;
  LimitedCallResult result;
  std::atomic<bool> done{false};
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

}  // namespace

std::optional<LimitedCallResult> callWithinLimit(std::function<long()> call, int limitMs) {
  auto pending = std::make_shared<PendingCall>();
  int fds[2];
  if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) return callHere(call);
  pending->doneRead = fds[0];
  pending->doneWrite = fds[1];
  pending->call = std::move(call);
  try {
    std::thread([pending] {
      pending->result = callHere(pending->call);
      pending->done.store(true, std::memory_order_release);
      const char byte = 1;
      const ssize_t ignored = write(pending->doneWrite, &byte, 1);
      (void)ignored;
    }).detach();
  } catch (const std::system_error&) {
    return callHere(pending->call);
  }
  if (!waitForDescriptor(pending->doneRead, POLLIN, limitMs) ||
      !pending->done.load(std::memory_order_acquire))
    return std::nullopt;
  return pending->result;
}

}  // namespace pc
