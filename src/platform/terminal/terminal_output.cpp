// Drawing cut off or caught on the way out, and time-limited writes to the terminal.
#include "platform/terminal/terminal_output.h"

#include <fcntl.h>
#include <poll.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <string>

namespace terminal {
namespace {

struct Output {
  // The descriptor drawn through, while the signal handlers may redirect it; -1 once the
  // way out has taken it over.
  std::atomic<int> drawFd{-1};
  int nullFd = -1;
  // The way out's descriptor: a file description of its own, non-blocking. Without one (the
  // terminal cannot be opened again) a copy of drawFd, made non-blocking for each write.
  int exitFd = -1;
  bool exitFdShared = false;
  int caughtFd = -1;  // the read end of the pipe that catches the drawing
};

Output output;

int64_t nowMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<int64_t>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

int openExitFd(int drawFd) {
  char path[40];
  std::snprintf(path, sizeof path, "/proc/self/fd/%d", drawFd);
  int fd = open(path, O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd >= 0 && isatty(fd)) return fd;
  if (fd >= 0) close(fd);
  char name[256];
  if (ttyname_r(drawFd, name, sizeof name) == 0) fd = open(name, O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  return fd;
}

void closeFd(int& fd) {
  if (fd >= 0) close(fd);
  fd = -1;
}

}  // namespace

void openTerminalOutput(int drawFd) {
  output.nullFd = open("/dev/null", O_WRONLY | O_CLOEXEC);
  output.exitFd = openExitFd(drawFd);
  output.exitFdShared = output.exitFd < 0;
  if (output.exitFdShared) output.exitFd = fcntl(drawFd, F_DUPFD_CLOEXEC, 0);
  output.caughtFd = -1;
  output.drawFd.store(drawFd);
}

void abandonTerminalDrawing() {
  int fd = output.drawFd.load();
  // A write blocked on the terminal is interrupted by the signal and, restarted, now
  // finds /dev/null under its descriptor.
  if (fd >= 0 && output.nullFd >= 0) dup2(output.nullFd, fd);
}

void catchTerminalDrawing() {
  int fd = output.drawFd.exchange(-1);
  if (fd < 0) return;
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) {
    if (output.nullFd >= 0) dup2(output.nullFd, fd);
    return;
  }
  fcntl(fds[0], F_SETFL, O_NONBLOCK);
  // Room to spare: nobody reads the pipe until the drawing is over.
  fcntl(fds[1], F_SETPIPE_SZ, 1 << 20);
  dup2(fds[1], fd);
  close(fds[1]);
  output.caughtFd = fds[0];
}

bool sendCaughtDrawing() {
  if (output.caughtFd < 0) return false;
  std::string caught;
  char buffer[4096];
  ssize_t got;
  while ((got = read(output.caughtFd, buffer, sizeof buffer)) > 0) caught.append(buffer, static_cast<size_t>(got));
  writeToTerminal(caught.data(), caught.size(), RESTORE_WRITE_TIMEOUT_MS);
  return true;
}

void closeTerminalOutput() {
  output.drawFd.store(-1);
  closeFd(output.caughtFd);
  closeFd(output.exitFd);
  closeFd(output.nullFd);
}

bool writeToTerminal(const char* bytes, size_t length, int timeoutMs) {
  const int fd = output.exitFd;
  if (fd < 0) return false;
  const int saved = errno;
  const int flags = output.exitFdShared ? fcntl(fd, F_GETFL) : -1;
  if (flags >= 0 && !(flags & O_NONBLOCK)) fcntl(fd, F_SETFL, flags | O_NONBLOCK);
  const int64_t deadline = nowMs() + timeoutMs;
  while (length > 0) {
    ssize_t wrote = write(fd, bytes, length);
    if (wrote > 0) {
      bytes += wrote;
      length -= static_cast<size_t>(wrote);
      continue;
    }
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote < 0 && errno != EAGAIN) break;
    const int64_t left = deadline - nowMs();
    if (left <= 0) break;
    pollfd ready{fd, POLLOUT, 0};
    poll(&ready, 1, static_cast<int>(left));
  }
  if (flags >= 0 && !(flags & O_NONBLOCK)) fcntl(fd, F_SETFL, flags);
  errno = saved;
  return length == 0;
}

}  // namespace terminal
