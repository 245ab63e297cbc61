// The BIOS keyboard queue and the Ctrl-Break hook.
#include "platform/pc/keyboard.h"

#include <atomic>
#include <deque>

#include "platform/pc/presenter.h"

namespace pc {
namespace {

std::deque<uint8_t>& queue() {
  static std::deque<uint8_t> bytes;
  return bytes;
}

BreakHandler installedBreakHandler = nullptr;
std::atomic<bool> breakPending{false};

}  // namespace

void pushKey(uint8_t character, uint8_t scanCode) {
  queue().push_back(character);
  if (character == 0) queue().push_back(scanCode);
}

void pushExtendedKey(uint8_t scanCode) { pushKey(0, scanCode); }

bool keyWaiting() {
  if (!queue().empty()) return true;
  pumpInput(0);
  return !queue().empty();
}

int readKeyByte() {
  while (queue().empty()) waitForInput(50);
  uint8_t byte = queue().front();
  queue().pop_front();
  return byte;
}

void flushKeys() { queue().clear(); }

void setBreakHandler(BreakHandler handler) { installedBreakHandler = handler; }
void clearBreakHandler() { installedBreakHandler = nullptr; }
BreakHandler breakHandler() { return installedBreakHandler; }

void requestBreak() { breakPending = true; }

bool takeBreakRequest() { return breakPending.exchange(false); }

}  // namespace pc
