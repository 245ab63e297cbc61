// Tests of a call made within a limit: its result when it returns, the limit when it does not, a break meanwhile, and the undoing of a call left.
#include "platform/pc/stall_limited_call.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <thread>

#include "platform/pc/keyboard.h"

namespace {

using Clock = std::chrono::steady_clock;

long long msSince(Clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

// A read from a pipe nobody writes into: it does not return until the test closes the
// pipe's other end. A call of it that is left closes the read end when it returns, on its
// own thread, and hands over what it gave; the test never closes a descriptor the call
// may still read.
struct BlockedRead {
  int writeEnd = -1;
  std::shared_ptr<std::promise<pc::LimitedCallResult>> undone =
      std::make_shared<std::promise<pc::LimitedCallResult>>();
  std::function<long()> call;
  pc::LeftCall whenLeft;
  BlockedRead() {
    int fds[2] = {-1, -1};
    EXPECT_EQ(pipe(fds), 0);
    writeEnd = fds[1];
    const int readEnd = fds[0];
    call = [readEnd] {
      char byte;
      return static_cast<long>(read(readEnd, &byte, 1));
    };
    whenLeft = [readEnd, undone = undone](const pc::LimitedCallResult& result) {
      close(readEnd);
      undone->set_value(result);
    };
  }
  ~BlockedRead() { release(); }
  // Lets the read return (at the end of the pipe).
  void release() {
    if (writeEnd >= 0) close(writeEnd);
    writeEnd = -1;
  }
  // Releases the read and gives what the left call gave once it returned, or nothing when
  // it was not undone within a few seconds.
  std::optional<pc::LimitedCallResult> releaseAndUndo() {
    std::future<pc::LimitedCallResult> result = undone->get_future();
    release();
    if (result.wait_for(std::chrono::seconds(5)) != std::future_status::ready) return std::nullopt;
    return result.get();
  }
};

TEST(StallLimitedCall, ACallThatReturnsGivesItsResultAndErrno) {
  const auto result = pc::callWithinLimit([] {
    errno = ENOSPC;
    return -1L;
  }, 1000);
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(result->result, -1);
  EXPECT_EQ(result->error, ENOSPC);
}

// Left at the limit; when the call returns after all, what it gave goes to its undoing.
TEST(StallLimitedCall, ACallThatDoesNotReturnIsLeftAtTheLimitAndUndoneWhenItReturns) {
  BlockedRead blocked;
  const Clock::time_point start = Clock::now();
  const auto result = pc::callWithinLimit(blocked.call, 300, blocked.whenLeft);
  EXPECT_FALSE(result.has_value());
  EXPECT_GE(msSince(start), 250);
  EXPECT_LT(msSince(start), 1300);
  const auto undone = blocked.releaseAndUndo();
  ASSERT_TRUE(undone.has_value());
  EXPECT_EQ(undone->result, 0);  // the end of the pipe
}

struct Broken {};
void leave() { throw Broken{}; }

// A break ends the wait at once; the call it leaves is undone when it returns.
TEST(StallLimitedCall, ABreakEndsTheWaitAtOnce) {
  BlockedRead blocked;
  pc::setBreakHandler(leave);
  std::thread user([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    pc::requestBreak();
  });
  const Clock::time_point start = Clock::now();
  EXPECT_THROW(pc::callWithinLimit(blocked.call, 10000, blocked.whenLeft), Broken);
  EXPECT_LT(msSince(start), 1000);
  user.join();
  pc::clearBreakHandler();
  EXPECT_TRUE(blocked.releaseAndUndo().has_value());
}

}  // namespace
