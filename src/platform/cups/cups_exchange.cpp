// The CUPS exchange in a child process: set apart from the terminal, ended by its deadline, its outcome sent back in one record.
#include "platform/cups/cups_exchange.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <vector>

#include "platform/cups/cups_job.h"
#include "platform/pc/answering_wait.h"

namespace cups {
namespace {

using pc::PrintJobOutcome;
using pc::PrintJobResult;
using Clock = std::chrono::steady_clock;

// After its deadline the child has this long to report before it is killed.
constexpr int REPORT_GRACE_MS = 800;
// How long the child may spend cancelling a job left half way, after it has reported.
constexpr int CANCEL_BUDGET_MS = 1000;
// The longest text an outcome carries (a server's reason is cut there).
constexpr size_t MAX_TEXT = 1024;
// The report's descriptor in the child.
constexpr int REPORT_FD = 3;

int deadlineMs = EXCHANGE_DEADLINE_MS;
// Children that may still be cancelling a job; reaped when they have ended.
std::vector<pid_t> childrenToReap;

// ---- The child.

// Whether the child has reported and now only cancels the job.
volatile sig_atomic_t cancelling = 0;

// The deadline (SIGALRM), a break (SIGTERM from the parent) or the parent's end (SIGTERM
// from the system): the connection is shut, and a second signal ends the child. While it
// cancels, only its own time limit ends it.
void onChildSignal(int signal) {
  if (cancelling) {
    if (signal == SIGALRM) _exit(0);
    return;
  }
  if (cupsExchangeStopped()) _exit(0);
  stopCupsExchange();
  alarm(1);  // libcups gets a second to come back from the shut connection
}

void armTimer(int milliseconds) {
  itimerval timer{};
  timer.it_value.tv_sec = milliseconds / 1000;
  timer.it_value.tv_usec = (milliseconds % 1000) * 1000;
  setitimer(ITIMER_REAL, &timer, nullptr);
}

// Leaves the child nothing of the program's: default signal handling, standard input and
// output on /dev/null (the terminal is the parent's), no descriptor but the report's.
void setApart(int reportFd) {
  for (int s = 1; s < NSIG; ++s)
    if (s != SIGKILL && s != SIGSTOP) signal(s, SIG_DFL);
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  signal(SIGPIPE, SIG_IGN);
  const int report = fcntl(reportFd, F_DUPFD, 10);
  const int null = open("/dev/null", O_RDWR);
  for (int fd = 0; fd < 3; ++fd) dup2(null, fd);
  dup2(report, REPORT_FD);
  close_range(REPORT_FD + 1, ~0U, 0);
  struct sigaction action {};
  action.sa_handler = onChildSignal;
  sigemptyset(&action.sa_mask);
  for (int s : {SIGALRM, SIGTERM, SIGHUP, SIGINT}) sigaction(s, &action, nullptr);
}

// The outcome as one record: its result, the text's length in two bytes, the text.
void report(const PrintJobOutcome& outcome) {
  const std::string text = outcome.text.substr(0, MAX_TEXT);
  std::string record;
  record += static_cast<char>(outcome.result);
  record += static_cast<char>(text.size() & 0xFF);
  record += static_cast<char>(text.size() >> 8);
  record += text;
  for (size_t sent = 0; sent < record.size();) {
    const ssize_t n = write(REPORT_FD, record.data() + sent, record.size() - sent);
    if (n > 0) {
      sent += static_cast<size_t>(n);
    } else if (n < 0 && errno != EINTR) {
      return;
    }
  }
}

[[noreturn]] void runChild(int reportFd, pid_t parent, const std::string& document,
                           const char* format, const char* title) {
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  if (getppid() != parent) _exit(0);
  setApart(reportFd);
  armTimer(deadlineMs);
  CupsJobRun run = runCupsJob(document, format, title);
  if (cupsExchangeStopped() && run.outcome.result != PrintJobResult::SENT)
    run.outcome = PrintJobOutcome{PrintJobResult::NO_ANSWER, ""};
  cancelling = 1;
  armTimer(CANCEL_BUDGET_MS);
  report(run.outcome);
  cancelCupsJob(run, CANCEL_BUDGET_MS);
  _exit(0);
}

// ---- The parent.

void reapChildren() {
  std::erase_if(childrenToReap, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

// Reads a whole record; false while it is not complete.
bool decode(const std::string& record, PrintJobOutcome& outcome) {
  if (record.size() < 3) return false;
  const size_t length = static_cast<uint8_t>(record[1]) | static_cast<uint8_t>(record[2]) << 8;
  if (record.size() < 3 + length) return false;
  const int result = static_cast<uint8_t>(record[0]);
  outcome.result = result <= static_cast<int>(PrintJobResult::NO_ANSWER)
                       ? static_cast<PrintJobResult>(result)
                       : PrintJobResult::NOT_UNDERSTOOD;
  outcome.text = record.substr(3, length);
  return true;
}

// The child of one exchange, seen from the parent. Left before the child reported (a
// break leaves by an exception), it tells the child to stop; either way the child is
// reaped once it has ended.
class ExchangeChild {
 public:
  ExchangeChild(pid_t pid, int reportFd) : pid_(pid), fd_(reportFd) {}
  ~ExchangeChild() {
    if (!over_) kill(pid_, SIGTERM);
    close(fd_);
    childrenToReap.push_back(pid_);
    reapChildren();
  }
  ExchangeChild(const ExchangeChild&) = delete;
  ExchangeChild& operator=(const ExchangeChild&) = delete;

  PrintJobOutcome awaitOutcome() {
    const Clock::time_point start = Clock::now();
    const Clock::time_point end = start + std::chrono::milliseconds(deadlineMs + REPORT_GRACE_MS);
    std::string record;
    PrintJobOutcome outcome;
    for (;;) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
      if (left.count() <= 0) {
        kill(pid_, SIGKILL);
        return finish(PrintJobResult::NO_ANSWER);
      }
      if (!pc::waitForDescriptor(fd_, POLLIN, static_cast<int>(left.count()))) continue;
      char buffer[2048];
      const ssize_t n = read(fd_, buffer, sizeof buffer);
      if (n > 0) {
        record.append(buffer, static_cast<size_t>(n));
        if (decode(record, outcome)) {
          over_ = true;
          return outcome;
        }
      } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
        // The child ended without a whole report: past the deadline it gave up on a
        // server that did not answer, before it something in the exchange broke it.
        const bool late = Clock::now() - start >= std::chrono::milliseconds(deadlineMs);
        return finish(late ? PrintJobResult::NO_ANSWER : PrintJobResult::NOT_UNDERSTOOD);
      }
    }
  }

 private:
  PrintJobOutcome finish(PrintJobResult result) {
    over_ = true;
    return PrintJobOutcome{result, ""};
  }

  pid_t pid_;
  int fd_;
  bool over_ = false;
};

}  // namespace

PrintJobOutcome sendThroughCups(const std::string& document, const char* format,
                                const char* title) {
  reapChildren();
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return PrintJobOutcome{PrintJobResult::NO_ANSWER, ""};
  const pid_t parent = getpid();
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    runChild(fds[1], parent, document, format, title);
  }
  close(fds[1]);
  if (pid < 0) {
    close(fds[0]);
    return PrintJobOutcome{PrintJobResult::NO_ANSWER, ""};
  }
  ExchangeChild child(pid, fds[0]);
  return child.awaitOutcome();
}

void useCupsPrintServer() { pc::setPrintServer(sendThroughCups); }

void setExchangeDeadline(int milliseconds) {
  deadlineMs = milliseconds > 0 ? milliseconds : EXCHANGE_DEADLINE_MS;
}

}  // namespace cups
