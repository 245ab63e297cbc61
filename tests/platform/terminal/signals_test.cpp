// Tests of the signal set-up: writes that would kill the program fail with an error instead, termination
// requests are only recorded to the end, and one ends a pause at once.
#include "platform/terminal/signals.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "harness/child_process.h"
#include "platform/pc/clock.h"
#include "platform/pc/termination.h"

namespace {

using harness::inChild;

TEST(Signals, AWritePastTheFileSizeLimitFailsInsteadOfKilling) {
  std::string path = "/tmp/fishin-signals-test-" + std::to_string(getpid());
  int result = inChild([&] {
    terminal::installSignalHandlers({});
    rlimit limit{0, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
    FILE* f = std::fopen(path.c_str(), "w");
    if (!f) return 2;
    std::fputs("x", f);
    bool failed = std::fflush(f) != 0 && errno == EFBIG;
    std::fclose(f);
    terminal::removeSignalHandlers();
    return failed ? 0 : 3;
  });
  std::remove(path.c_str());
  EXPECT_EQ(result, 0);
}

TEST(Signals, AWriteIntoAClosedPipeFailsInsteadOfKilling) {
  int result = inChild([] {
    terminal::installSignalHandlers({});
    int fds[2];
    if (pipe(fds) != 0) return 2;
    close(fds[0]);
    char byte = 'x';
    bool failed = write(fds[1], &byte, 1) < 0 && errno == EPIPE;
    terminal::removeSignalHandlers();
    return failed ? 0 : 3;
  });
  EXPECT_EQ(result, 0);
}

TEST(Signals, TerminationAndHangUpAreOnlyRecordedUntilTheProcessEnds) {
  // After the terminal is put back, a late signal must neither kill the program nor change
  // its exit status.
  for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
    SCOPED_TRACE(signal);
    int result = inChild([&] {
      terminal::installSignalHandlers({});
      terminal::removeSignalHandlers();
      raise(signal);
      return 0;
    });
    EXPECT_EQ(result, 0);
  }
}

TEST(Signals, ATerminationRequestEndsAPauseAtOnce) {
  int result = inChild([] {
    pc::useSystemClock();
    terminal::installSignalHandlers({});
    pc::setTerminationHandler([] { _exit(7); });
    std::thread([] {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      kill(getpid(), SIGTERM);
    }).detach();
    // Longer than the child's alarm: only a request taken during the pause ends it in time.
    pc::pauseMs(60000);
    return 3;  // the pause ran to its end
  });
  EXPECT_EQ(result, 7) << "-14: the pause still went on 20 seconds after the signal";
}

}  // namespace
