// Signal handlers that only record requests (and restore the terminal on a fatal error or a stop).
#include "platform/terminal/signals.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

#include "platform/pc/clock.h"
#include "platform/pc/keyboard.h"
#include "platform/pc/termination.h"

namespace terminal {
namespace {

constexpr int REQUESTS[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int REPAINTS[] = {SIGWINCH, SIGCONT};
constexpr int FATAL[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
// A write past the file-size limit or into a pipe nobody reads then fails with an error
// the caller reports (a save that keeps the old profile, a print that failed), instead of
// killing the program with the terminal left in raw mode.
constexpr int IGNORED[] = {SIGXFSZ, SIGPIPE};
constexpr int SIGNAL_SLOTS = 65;

struct SignalState {
  bool installed = false;
  int wakeRead = -1;
  std::atomic<int> wakeWrite{-1};
  SignalHooks hooks;
  struct sigaction previous[SIGNAL_SLOTS];
};

SignalState state;
std::atomic<bool> resizePending{false};
volatile sig_atomic_t inFatal = 0;

void wake() {
  int saved = errno;
  int fd = state.wakeWrite.load();
  if (fd >= 0) {
    char byte = 1;
    ssize_t ignored = write(fd, &byte, 1);
    (void)ignored;
  }
  errno = saved;
}

void runHook(void (*hook)()) {
  if (hook) hook();
}

void onSignal(int signal) {
  switch (signal) {
    case SIGINT:
      pc::requestBreak();
      break;
    case SIGTERM:
    case SIGHUP:
      pc::requestTermination();
      runHook(state.hooks.abandon);
      break;
    default: resizePending.store(true); break;  // SIGWINCH, SIGCONT: repaint everything
  }
  wake();
}

// SIGTSTP: the terminal goes back to the shell, the process stops as it would have without
// us, and once continued the terminal is ours again and repainted whole.
void onStop(int) {
  int saved = errno;
  runHook(state.hooks.restore);
  struct sigaction standard {};
  standard.sa_handler = SIG_DFL;
  sigemptyset(&standard.sa_mask);
  struct sigaction ours {};
  sigaction(SIGTSTP, &standard, &ours);
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &stop, nullptr);
  raise(SIGTSTP);  // stops here until SIGCONT
  sigprocmask(SIG_BLOCK, &stop, nullptr);
  sigaction(SIGTSTP, &ours, nullptr);
  runHook(state.hooks.retake);
  resizePending.store(true);
  wake();
  errno = saved;
}

void onFatal(int signal) {
  if (!inFatal) {
    inFatal = 1;
    runHook(state.hooks.restore);
  }
  // Die of the same signal, as without us.
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  sigemptyset(&fallback.sa_mask);
  sigaction(signal, &fallback, nullptr);
  raise(signal);
}

// The pause's wait: up to timeoutMs, ended early by any signal through the wake-up pipe.
void waitForSignal(int timeoutMs) {
  pollfd wake{state.wakeRead, POLLIN, 0};
  if (poll(&wake, 1, timeoutMs) > 0) drainSignalWake();
}

bool makePipe() {
  int fds[2];
  if (pipe(fds) != 0) return false;
  for (int fd : fds) {
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    fcntl(fd, F_SETFD, FD_CLOEXEC);
  }
  state.wakeRead = fds[0];
  state.wakeWrite.store(fds[1]);
  return true;
}

}  // namespace

bool installSignalHandlers(const SignalHooks& hooks) {
  if (state.installed) return true;
  if (!makePipe()) return false;
  state.hooks = hooks;
  struct sigaction action {};
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  action.sa_handler = onSignal;
  // Never put back (see removeSignalHandlers), so what was there before is not kept.
  for (int s : REQUESTS) sigaction(s, &action, nullptr);
  for (int s : REPAINTS) sigaction(s, &action, &state.previous[s]);
  // A stop that whoever started us made ignored stays ignored.
  sigaction(SIGTSTP, nullptr, &state.previous[SIGTSTP]);
  if (state.previous[SIGTSTP].sa_handler != SIG_IGN) {
    action.sa_handler = onStop;
    sigaction(SIGTSTP, &action, nullptr);
  }
  action.sa_handler = onFatal;
  action.sa_flags = SA_RESETHAND;
  for (int s : FATAL) sigaction(s, &action, &state.previous[s]);
  action.sa_handler = SIG_IGN;
  action.sa_flags = 0;
  for (int s : IGNORED) sigaction(s, &action, &state.previous[s]);
  state.installed = true;
  pc::setPauseWait(waitForSignal);  // a signal ends a pause early
  return true;
}

void removeSignalHandlers() {
  if (!state.installed) return;
  // The hooks go first: a signal from here on touches no terminal.
  state.hooks = SignalHooks{};
  for (int s : REPAINTS) sigaction(s, &state.previous[s], nullptr);
  sigaction(SIGTSTP, &state.previous[SIGTSTP], nullptr);
  for (int s : FATAL) sigaction(s, &state.previous[s], nullptr);
  for (int s : IGNORED) sigaction(s, &state.previous[s], nullptr);
  int wakeWrite = state.wakeWrite.exchange(-1);
  close(wakeWrite);
  close(state.wakeRead);
  state.wakeRead = -1;
  state.installed = false;
  pc::setPauseWait(nullptr);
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
