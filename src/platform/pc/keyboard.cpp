// The BIOS keyboard queue and the Ctrl-Break hook.
#include "platform/pc/keyboard.h"

#include <atomic>
#include <deque>

#include "platform/pc/presenter.h"
#include "platform/pc/termination.h"

namespace pc {
namespace {

// The scan code counts only when character is 0; pushKey stores 0 there otherwise, so pushKey(65,
// 30) queues {65, 0}.
struct Key {
  uint8_t character;
  uint8_t scanCode;
};

struct KeyQueue {
  std::deque<Key> keys;
  // The scan code of an extended key whose 0 has been read already.
  int pendingScan = -1;
};

KeyQueue& queue() {
  static KeyQueue q;
  return q;
}

bool anyKey() { return queue().pendingScan >= 0 || !queue().keys.empty(); }

BreakHandler installedBreakHandler = nullptr;
// Requests raised before the pump takes one merge into a single break.
std::atomic<bool> breakPending{false};

}  // namespace

void pushKey(uint8_t character, uint8_t scanCode) {
  std::deque<Key>& keys = queue().keys;
  // A pendingScan survives this drop, so an extended key half read still yields its second byte.
  if (keys.size() >= KEY_QUEUE_LIMIT) keys.pop_front();
  keys.push_back({character, character == 0 ? scanCode : uint8_t{0}});
}


bool keyWaiting() {
  endIfTerminationRequested();
  if (anyKey()) return true;
  pumpInput(0);
  return anyKey();
}

int readKeyByte() {
  endIfTerminationRequested();
  KeyQueue& q = queue();
  // Zero counts as pending too, since only -1 means none.
  if (q.pendingScan >= 0) {
    int scan = q.pendingScan;
    q.pendingScan = -1;
    return scan;
  }
  while (q.keys.empty()) waitForInput(50);
  Key key = q.keys.front();
  q.keys.pop_front();
  // For pushKey(0, 59) this call returns 0 and the next returns 59.
  if (key.character == 0) q.pendingScan = key.scanCode;
  return key.character;
}

void flushKeys() {
  queue().keys.clear();
  // Without this, the next read would return the second half of a flushed key.
  queue().pendingScan = -1;
}

void setBreakHandler(BreakHandler handler) { installedBreakHandler = handler; }
void clearBreakHandler() { installedBreakHandler = nullptr; }
BreakHandler breakHandler() { return installedBreakHandler; }

void requestBreak() { breakPending = true; }

// Reading and clearing in one atomic step keeps a request that arrives in between from being lost.
bool takeBreakRequest() { return breakPending.exchange(false); }

}  // namespace pc
