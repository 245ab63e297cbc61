// Signal handlers that only record requests (and restore the terminal on a fatal error).
#include "platform/terminal/signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

#include "platform/pc/keyboard.h"
#include "platform/pc/termination.h"

namespace terminal {
namespace {

constexpr int HANDLED[] = {SIGINT, SIGTERM, SIGHUP, SIGWINCH, SIGCONT};
constexpr int FATAL[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
// A write past the file-size limit or into a pipe nobody reads then fails with an error
// the caller reports (a save that keeps the old profile, a print that failed), instead of
// killing the program with the terminal left in raw mode.
constexpr int IGNORED[] = {SIGXFSZ, SIGPIPE};
constexpr int SIGNAL_SLOTS = 65;

struct SignalState {
  bool installed = false;
  int wakeRead = -1;
  int wakeWrite = -1;
  EmergencyRestore restore = nullptr;
  struct sigaction previous[SIGNAL_SLOTS];
};

SignalState state;
std::atomic<bool> resizePending{false};
volatile sig_atomic_t inFatal = 0;

void wake() {
  int saved = errno;
  if (state.wakeWrite >= 0) {
    char byte = 1;
    ssize_t ignored = write(state.wakeWrite, &byte, 1);
    (void)ignored;
  }
  errno = saved;
}

void onSignal(int signal) {
  switch (signal) {
    case SIGINT:
      pc::requestBreak();
      break;
    case SIGTERM:
    case SIGHUP:
      pc::requestTermination();
      break;
    default: resizePending.store(true); break;  // SIGWINCH, SIGCONT: repaint everything
  }
  wake();
}

void onFatal(int signal) {
  if (!inFatal) {
    inFatal = 1;
    if (state.restore) state.restore();
  }
  // Die of the same signal, as without us.
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  sigemptyset(&fallback.sa_mask);
  sigaction(signal, &fallback, nullptr);
  raise(signal);
}

bool makePipe() {
  int fds[2];
  if (pipe(fds) != 0) return false;
  for (int fd : fds) {
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    fcntl(fd, F_SETFD, FD_CLOEXEC);
  }
  state.wakeRead = fds[0];
  state.wakeWrite = fds[1];
  return true;
}

}  // namespace

bool installSignalHandlers(EmergencyRestore restore) {
  if (state.installed) return true;
  if (!makePipe()) return false;
  state.restore = restore;
  struct sigaction action {};
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  action.sa_handler = onSignal;
  for (int s : HANDLED) sigaction(s, &action, &state.previous[s]);
  action.sa_handler = onFatal;
  action.sa_flags = SA_RESETHAND;
  for (int s : FATAL) sigaction(s, &action, &state.previous[s]);
  action.sa_handler = SIG_IGN;
  action.sa_flags = 0;
  for (int s : IGNORED) sigaction(s, &action, &state.previous[s]);
  state.installed = true;
  return true;
}

void removeSignalHandlers() {
  if (!state.installed) return;
  for (int s : HANDLED) sigaction(s, &state.previous[s], nullptr);
  for (int s : FATAL) sigaction(s, &state.previous[s], nullptr);
  for (int s : IGNORED) sigaction(s, &state.previous[s], nullptr);
  close(state.wakeRead);
  close(state.wakeWrite);
  state.wakeRead = state.wakeWrite = -1;
  state.restore = nullptr;
  state.installed = false;
}

int signalWakeFd() { return state.wakeRead; }

void drainSignalWake() {
  if (state.wakeRead < 0) return;
  char buffer[64];
  while (read(state.wakeRead, buffer, sizeof buffer) > 0) {
  }
}

bool takeResizeRequest() { return resizePending.exchange(false); }

}  // namespace terminal
