// The mouse set-up, its event record and motion keys, and the key reader over mouse and keyboard.
#include "textui/mouse_keys.h"

#include "platform/pc/key_codes.h"
#include "platform/pc/keyboard.h"
#include "platform/pc/mouse_driver.h"
#include "platform/pc/presenter.h"

namespace textui {

// Turns mouse events and keyboard bytes into one stream of key codes. The driver's callback
// overwrites mouseEvent, and the reader polls it in a loop, translates what it finds and sets
// conditions to 0 so that no event counts twice. One event is held at a time, so a newer one
// replaces an unread one. readKey and readKeyOrPointer share that loop and differ in whether a
// pointer record is passed.
MouseEvent mouseEvent{0, 0, 0, 0};
int16_t extendedKey = 0;

MouseStatus mouseSetup(int conditionMask) {
  pc::MouseDriverStatus driver = pc::mouseReset();
  MouseStatus status{driver.installed, driver.buttons};
  if (status.installed != 0) {
    // Cleared before the callback is registered, so a condition left from earlier is not read as
    // new input.
    mouseEvent.conditions = 0;
    pc::mouseSetEventCallback(static_cast<int16_t>(conditionMask), mouseEventCallback);
  }
  pc::mouseSetMotionRatio(48, 48);
  return status;
}

void mouseEventCallback(int16_t conditions, int16_t buttons, int16_t x, int16_t y) {
  mouseEvent.conditions = conditions;
  mouseEvent.buttons = buttons;
  mouseEvent.x = x;
  mouseEvent.y = y;
}

void readMotion(int16_t& horizontal, int16_t& vertical) { pc::mouseReadMotion(horizontal, vertical); }

int mouseMotionKey(int& horizontal, int& vertical) {
  // An exact match, not a bit test: motion reported together with a button gives 0 and leaves the
  // counts unread.
  if (mouseEvent.conditions != pc::MOUSE_MOVED) return 0;
  int16_t dx, dy;
  readMotion(dx, dy);
  horizontal += dx;
  vertical += dy;
  int key = 0;
  // Strict comparisons on the caller's totals: 20 mickeys right and then 11 more make 31 and give
  // Right, while 30 gives nothing yet.
  if (horizontal < -MOTION_THRESHOLD) {
    key = pc::SCAN_LEFT;
  } else if (horizontal > MOTION_THRESHOLD) {
    key = pc::SCAN_RIGHT;
  } else if (vertical < -MOTION_THRESHOLD) {
    key = pc::SCAN_UP;
  } else if (vertical > MOTION_THRESHOLD) {
    key = pc::SCAN_DOWN;
  }
  extendedKey = key != 0 ? 1 : 0;
  return key;
}

namespace {

// The reader of both: with pointer, events of a positioned pointer go there.
int readKeyFollowing(KeyEvent& key, MouseMotion motion, PointerEvent* pointer) {
  // These totals last for one call: slow motion adds up over the passes, and what is left is
  // dropped on return.
  int horizontal = 0, vertical = 0;
  int code = 0;
  bool pointed = false;
  while (code == 0 && !pointed) {
    if (pointer && pc::mousePositionReported() &&
        (mouseEvent.conditions == pc::MOUSE_MOVED || mouseEvent.conditions == pc::MOUSE_LEFT_RELEASED)) {
      int16_t dx, dy;
      readMotion(dx, dy);  // where the pointer is counts, not how far it went
      pointer->row = mouseEvent.y / 8;
      pointer->column = mouseEvent.x / 8;
      pointer->released = mouseEvent.conditions == pc::MOUSE_LEFT_RELEASED;
      // With the event used up here, the tests below find neither motion nor release, so it yields
      // no arrow or Enter.
      mouseEvent.conditions = 0;
      pointed = true;
    }
    if (motion == MouseMotion::ARROWS) code = mouseMotionKey(horizontal, vertical);
    if (mouseEvent.conditions == pc::MOUSE_LEFT_RELEASED) {
      code = pc::KEY_ENTER;
      extendedKey = 0;
    } else if (mouseEvent.conditions == pc::MOUSE_RIGHT_RELEASED) {
      code = pc::KEY_ESCAPE;
      extendedKey = 0;
    }
    mouseEvent.conditions = 0;
    // Where the pointer went is given first; a key waits for the next call.
    if (!pointed && pc::keyWaiting()) {
      // A zero byte announces an extended key, whose scan code is the next byte.
      int byte = pc::readKeyByte();
      if (byte == 0) {
        code = pc::readKeyByte();
        extendedKey = 1;
      } else {
        code = byte;
        extendedKey = 0;
      }
    }
    if (code == 0 && !pointed) pc::waitForInput(10);
  }
  key.code = static_cast<int16_t>(code);
  key.extendedKey = extendedKey;
  return code;
}

}  // namespace

int readKey(KeyEvent& key, MouseMotion motion) { return readKeyFollowing(key, motion, nullptr); }

int readKeyOrPointer(KeyEvent& key, PointerEvent& pointer) {
  pointer = PointerEvent{};
  return readKeyFollowing(key, MouseMotion::ARROWS, &pointer);
}

}  // namespace textui
