// Tests of a call made within a limit: its result when it returns, the limit when it does not, and a break meanwhile.
#include "platform/pc/stall_limited_call.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "platform/pc/keyboard.h"

namespace {

using Clock = std::chrono::steady_clock;

long long msSince(Clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

// A pipe nobody writes into: a read from it does not return until the test lets it.
struct Blocked {
  int fds[2] = {-1, -1};
  Blocked() { EXPECT_EQ(pipe(fds), 0); }
  ~Blocked() {
    close(fds[1]);  // the read that was left waiting returns
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    close(fds[0]);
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

TEST(StallLimitedCall, ACallThatDoesNotReturnIsLeftAtTheLimit) {
  Blocked blocked;
  const int fd = blocked.fds[0];
  const Clock::time_point start = Clock::now();
  const auto result = pc::callWithinLimit([fd] {
    char byte;
    return static_cast<long>(read(fd, &byte, 1));
  }, 300);
  EXPECT_FALSE(result.has_value());
  EXPECT_GE(msSince(start), 250);
  EXPECT_LT(msSince(start), 1300);
}

struct Broken {};
void leave() { throw Broken{}; }

TEST(StallLimitedCall, ABreakEndsTheWaitAtOnce) {
  Blocked blocked;
  const int fd = blocked.fds[0];
  pc::setBreakHandler(leave);
  std::thread user([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    pc::requestBreak();
  });
  const Clock::time_point start = Clock::now();
  EXPECT_THROW(pc::callWithinLimit([fd] {
    char byte;
    return static_cast<long>(read(fd, &byte, 1));
  }, 10000), Broken);
  EXPECT_LT(msSince(start), 1000);
  user.join();
  pc::clearBreakHandler();
}

}  // namespace
