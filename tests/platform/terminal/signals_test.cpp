// Tests of the signal set-up: writes that would kill the program fail with an error instead.
#include "platform/terminal/signals.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

namespace {

// Runs the body in a child process and gives its exit status, or -signal when a signal
// ended it.
template <typename Body>
int inChild(Body body) {
  pid_t pid = fork();
  if (pid == 0) _exit(body());
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFSIGNALED(status) ? -WTERMSIG(status) : WEXITSTATUS(status);
}

TEST(Signals, AWritePastTheFileSizeLimitFailsInsteadOfKilling) {
  std::string path = "/tmp/fishin-signals-test-" + std::to_string(getpid());
  int result = inChild([&] {
    terminal::installSignalHandlers(nullptr);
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
    terminal::installSignalHandlers(nullptr);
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

}  // namespace
