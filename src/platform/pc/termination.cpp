// The termination request flag and its handler.
#include "platform/pc/termination.h"

#include <atomic>
#include <cstdlib>

namespace pc {
namespace {
TerminationHandler installedHandler = nullptr;
std::atomic<bool> pending{false};
bool handlerRunning = false;

// Marks the handler as running for as long as it does (a test's handler may throw).
struct HandlerRun {
  HandlerRun() { handlerRunning = true; }
  ~HandlerRun() { handlerRunning = false; }
};
}  // namespace

void setTerminationHandler(TerminationHandler handler) { installedHandler = handler; }
void requestTermination() { pending.store(true); }

TerminationHandler terminationHandler() { return installedHandler; }

void endIfTerminationRequested() {
  if (!pending.exchange(false) || handlerRunning) return;
  if (installedHandler) {
    HandlerRun run;
    installedHandler();
  }
  std::exit(1);
}

void resetTermination() {
  installedHandler = nullptr;
  pending.store(false);
  handlerRunning = false;
}

}  // namespace pc
