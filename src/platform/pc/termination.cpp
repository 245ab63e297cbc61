// The termination request flag and its handler.
#include "platform/pc/termination.h"

#include <atomic>

namespace pc {
namespace {
TerminationHandler installedHandler = nullptr;
std::atomic<bool> pending{false};
}  // namespace

void setTerminationHandler(TerminationHandler handler) { installedHandler = handler; }
void requestTermination() { pending.store(true); }
bool terminationRequested() { return pending.load(); }
bool takeTerminationRequest() { return pending.exchange(false); }

TerminationHandler terminationHandler() { return installedHandler; }

}  // namespace pc
