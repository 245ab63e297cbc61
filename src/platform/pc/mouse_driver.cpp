// The mouse driver model: ranges, ratio, motion counters and the event callback.
#include "platform/pc/mouse_driver.h"

#include <algorithm>
#include <deque>

namespace pc {
namespace {

// Models a mouse driver in two halves joined by a queue. The feed functions only append events;
// mouseDeliverNextEvent takes one at a time and updates the counters, pointer and buttons before
// it calls the program's callback. Motion converts both ways through the ratio, with remainders
// kept so that slow movement is not lost. While no driver is installed, the feeds queue nothing
// and the settings calls change nothing.
struct QueuedEvent {
  int16_t conditions;
  int mickeysX;
  int mickeysY;
  bool positioned = false;  // the pointer goes to (x, y)
  int x = 0;
  int y = 0;
};

// One instance holds both the settings the program can change and the bookkeeping of the feeding
// side. The two pairs of remainders serve opposite conversions and must stay apart: remainderX and
// remainderY for mickeys to pixels, the feed ones for units to mickeys.
struct Driver {
  bool installed = false;
  MouseDriverState state{0, 639, 0, 199, 8, 16, 0, 0, 0, 0, 0, 0};
  MouseCallback callback = nullptr;
  int counterX = 0;
  int counterY = 0;
  int buttons = 0;
  int remainderX = 0;  // mickeys not yet turned into pixels
  int remainderY = 0;
  bool placed = false;     // a position has been reported
  int reportedX = 0;       // the last position reported, in driver units
  int reportedY = 0;
  int feedRemainderX = 0;  // units of reported motion not yet turned into mickeys
  int feedRemainderY = 0;
  bool positionReported = false;  // of the last motion delivered
  std::deque<QueuedEvent> events;
};

Driver& driver() {
  static Driver d;
  return d;
}

// Saturates instead of wrapping: a count of 40000 is reported as 32767, not as a negative motion.
int16_t clamp16(int value) { return static_cast<int16_t>(std::clamp(value, -32768, 32767)); }

void movePointer(Driver& d, int mickeysX, int mickeysY) {
  // Pixels = mickeys * 8 / ratio; the remainder carries over to the next motion.
  int ratioX = d.state.ratioX > 0 ? d.state.ratioX : 8;
  // The setter stores the ratio unchecked, so zero or less falls back to the default here, before
  // the divisions.
  int ratioY = d.state.ratioY > 0 ? d.state.ratioY : 16;
  d.remainderX += mickeysX * 8;
  d.remainderY += mickeysY * 8;
  // With ratio 16, 3 mickeys make 24 / 16 = 1 pixel and leave 8; one more mickey makes 8 + 8 = 16,
  // another pixel. Division truncates towards zero, so a negative motion behaves the same way in
  // reverse.
  int pixelsX = d.remainderX / ratioX;
  int pixelsY = d.remainderY / ratioY;
  d.remainderX -= pixelsX * ratioX;
  d.remainderY -= pixelsY * ratioY;
  // The upper bound is never below the lower one, as std::clamp requires.
  d.state.x = std::clamp(d.state.x + pixelsX, static_cast<int>(d.state.minX),
                         static_cast<int>(std::max(d.state.minX, d.state.maxX)));
  d.state.y = std::clamp(d.state.y + pixelsY, static_cast<int>(d.state.minY),
                         static_cast<int>(std::max(d.state.minY, d.state.maxY)));
}

// Units of motion as mickeys through the ratio (8 units are `ratio` mickeys); the remainder
// carries over to the next report.
int unitsToMickeys(int units, int ratio, int& remainder) {
  // The remainder counts eighths of a mickey. With ratio 5, 3 units give 15: 1 mickey and 7 left
  // over; the next unit gives 12: 1 mickey and 4 left over.
  remainder += units * (ratio > 0 ? ratio : 8);
  int mickeys = remainder / 8;
  remainder -= mickeys * 8;
  return mickeys;
}

}  // namespace

MouseDriverStatus mouseReset() {
  Driver& d = driver();
  if (!d.installed) return {0, 0};
  // The pointer goes to (320, 96), column 40 and row 12 at 8 units per cell. Queued events and the
  // last reported position are kept, so the next report is still measured from the one before it.
  d.state = MouseDriverState{0, 639, 0, 199, 8, 16, 0, 0, 0, 0, 320, 96};
  d.callback = nullptr;
  d.counterX = d.counterY = 0;
  d.remainderX = d.remainderY = 0;
  d.buttons = 0;
  // Minus one says that a driver answers, and 3 is its number of buttons.
  return {static_cast<int16_t>(-1), 3};
}

void mouseSetHorizontalRange(int16_t minimum, int16_t maximum) {
  Driver& d = driver();
  if (!d.installed) return;
  // Reversed limits are accepted and sorted, then the pointer is pulled inside the new range at
  // once.
  d.state.minX = std::min(minimum, maximum);
  d.state.maxX = std::max(minimum, maximum);
  d.state.x = std::clamp(d.state.x, static_cast<int>(d.state.minX), static_cast<int>(d.state.maxX));
}

void mouseSetVerticalRange(int16_t minimum, int16_t maximum) {
  Driver& d = driver();
  if (!d.installed) return;
  d.state.minY = std::min(minimum, maximum);
  d.state.maxY = std::max(minimum, maximum);
  d.state.y = std::clamp(d.state.y, static_cast<int>(d.state.minY), static_cast<int>(d.state.maxY));
}

void mouseSetTextPointer(int16_t type, uint16_t screenMask, uint16_t pointerMask) {
  Driver& d = driver();
  if (!d.installed) return;
  d.state.pointerType = type;
  d.state.screenMask = screenMask;
  d.state.pointerMask = pointerMask;
}

void mouseReadMotion(int16_t& horizontal, int16_t& vertical) {
  Driver& d = driver();
  if (!d.installed) {
    horizontal = vertical = 0;
    return;
  }
  horizontal = clamp16(d.counterX);
  vertical = clamp16(d.counterY);
  // Reading empties the counters, so each call gives only the motion delivered since the last one.
  d.counterX = d.counterY = 0;
}

void mouseSetEventCallback(int16_t conditionMask, MouseCallback callback) {
  Driver& d = driver();
  if (!d.installed) return;
  d.state.callbackMask = conditionMask;
  d.callback = callback;
}

void mouseSetMotionRatio(int16_t horizontal, int16_t vertical) {
  Driver& d = driver();
  if (!d.installed) return;
  d.state.ratioX = horizontal;
  d.state.ratioY = vertical;
}

void mouseSetInstalled(bool installed) {
  Driver& d = driver();
  d.installed = installed;
  if (!installed) {
    // Events still queued would otherwise be delivered after a later install. The settings
    // survive, but the callback has to be set again.
    d.events.clear();
    d.callback = nullptr;
  }
}

bool mouseInstalled() { return driver().installed; }

void resetMouseDriver() { driver() = Driver{}; }

void mouseFeedPosition(int x, int y) {
  Driver& d = driver();
  if (!d.installed) return;
  // The first report is a motion to where the pointer appears, without mickeys.
  if (!d.placed) {
    d.placed = true;
    d.reportedX = x;
    d.reportedY = y;
    d.events.push_back({MOUSE_MOVED, 0, 0, true, x, y});
    return;
  }
  // A repeated report queues nothing, so an idle pointer causes no callbacks.
  if (x == d.reportedX && y == d.reportedY) return;
  // The ratio is applied when the report is queued, not when it is delivered. With the default
  // ratios, 8 units across are 8 mickeys and 8 units down are 16.
  int mickeysX = unitsToMickeys(x - d.reportedX, d.state.ratioX, d.feedRemainderX);
  int mickeysY = unitsToMickeys(y - d.reportedY, d.state.ratioY, d.feedRemainderY);
  d.reportedX = x;
  d.reportedY = y;
  d.events.push_back({MOUSE_MOVED, mickeysX, mickeysY, true, x, y});
}

void mouseFeedMickeys(int horizontal, int vertical) {
  Driver& d = driver();
  if (!d.installed) return;
  // The event is left unpositioned, so delivery moves the pointer by the mickeys and holds it
  // within the ranges.
  d.events.push_back({MOUSE_MOVED, horizontal, vertical});
}

void mouseFeedButton(int button, bool pressed) {
  Driver& d = driver();
  if (!d.installed || button < 0 || button > 2) return;
  static const int16_t pressBits[3] = {MOUSE_LEFT_PRESSED, MOUSE_RIGHT_PRESSED, MOUSE_MIDDLE_PRESSED};
  static const int16_t releaseBits[3] = {MOUSE_LEFT_RELEASED, MOUSE_RIGHT_RELEASED,
                                         MOUSE_MIDDLE_RELEASED};
  d.events.push_back({pressed ? pressBits[button] : releaseBits[button], 0, 0});
}

void mouseFeedEvent(int16_t conditions, int horizontalMickeys, int verticalMickeys) {
  Driver& d = driver();
  if (!d.installed) return;
  d.events.push_back({conditions, horizontalMickeys, verticalMickeys});
}

void mouseDeliverNextEvent() {
  Driver& d = driver();
  if (!d.installed || d.events.empty()) return;
  // The event is copied and removed before the callback runs, so the callback may itself clear or
  // add to the queue.
  QueuedEvent event = d.events.front();
  d.events.pop_front();
  d.counterX += event.mickeysX;
  d.counterY += event.mickeysY;
  if (event.positioned) {
    d.state.x = event.x;
    d.state.y = event.y;
  } else {
    movePointer(d, event.mickeysX, event.mickeysY);
  }
  // Only motion decides this; a plain button event leaves the earlier answer standing.
  if (event.conditions & MOUSE_MOVED) d.positionReported = event.positioned;
  static const int16_t bits[3][2] = {{MOUSE_LEFT_PRESSED, MOUSE_LEFT_RELEASED},
                                     {MOUSE_RIGHT_PRESSED, MOUSE_RIGHT_RELEASED},
                                     {MOUSE_MIDDLE_PRESSED, MOUSE_MIDDLE_RELEASED}};
  // Bit 0 is left, bit 1 right and bit 2 middle, so left and middle held together give 5. If one
  // event both presses and releases a button, the release wins.
  for (int b = 0; b < 3; ++b) {
    if (event.conditions & bits[b][0]) d.buttons |= 1 << b;
    if (event.conditions & bits[b][1]) d.buttons &= ~(1 << b);
  }
  // One matching bit is enough, and the callback then gets all of the event's conditions,
  // including those outside the mask.
  if (d.callback && (event.conditions & d.state.callbackMask)) {
    d.callback(event.conditions, static_cast<int16_t>(d.buttons), static_cast<int16_t>(d.state.x),
               static_cast<int16_t>(d.state.y));
  }
}

bool mouseEventsPending() { return !driver().events.empty(); }

bool mousePositionReported() { return driver().positionReported; }

MouseDriverState mouseDriverState() { return driver().state; }

}  // namespace pc
