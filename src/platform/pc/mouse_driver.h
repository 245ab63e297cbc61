// The mouse driver of our PC: the int 33h functions the program uses, fed by the presenter.
#pragma once
#include <cstdint>

namespace pc {

struct MouseDriverStatus {
  int16_t installed;  // 0 when no driver answers
  int16_t buttons;
};

// Condition bits passed to the event callback.
constexpr int16_t MOUSE_MOVED = 0x01;
constexpr int16_t MOUSE_LEFT_PRESSED = 0x02;
constexpr int16_t MOUSE_LEFT_RELEASED = 0x04;
constexpr int16_t MOUSE_RIGHT_PRESSED = 0x08;
constexpr int16_t MOUSE_RIGHT_RELEASED = 0x10;
constexpr int16_t MOUSE_MIDDLE_PRESSED = 0x20;
constexpr int16_t MOUSE_MIDDLE_RELEASED = 0x40;

using MouseCallback = void (*)(int16_t conditions, int16_t buttons, int16_t x, int16_t y);

// Function 0x00: reset and status. Resets ranges (0-639, 0-199), the ratio (8, 16), the
// counters and the callback. Every function does nothing harmful without a driver.
MouseDriverStatus mouseReset();
// Functions 0x07 and 0x08: the pointer's ranges in driver units (8 per text cell).
void mouseSetHorizontalRange(int16_t minimum, int16_t maximum);
void mouseSetVerticalRange(int16_t minimum, int16_t maximum);
// Function 0x0A: the text pointer (never shown here; kept for the record).
void mouseSetTextPointer(int16_t type, uint16_t screenMask, uint16_t pointerMask);
// Function 0x0B: mickeys counted since the previous call.
void mouseReadMotion(int16_t& horizontal, int16_t& vertical);
// Function 0x0C: the event callback and the conditions it is called for.
void mouseSetEventCallback(int16_t conditionMask, MouseCallback callback);
// Function 0x0F: mickeys per 8 pixels.
void mouseSetMotionRatio(int16_t horizontal, int16_t vertical);

// ---- The driver's own side, for the presenter and for tests. ----

// Whether a driver is installed (the terminal reports the mouse).
void mouseSetInstalled(bool installed);
bool mouseInstalled();
// Back to the start of the program: no driver, nothing queued, the pointer's first report
// still to come.
void resetMouseDriver();

// Queues the pointer's position as the terminal reports it, in driver units (8 per text
// cell in text mode, the framebuffer's pixels while graphics is shown). The pointer goes
// there, whatever the ranges say (nothing holds a terminal's pointer back), in one event,
// and the motion counts as mickeys through the ratio (none for the first report, which
// tells where the pointer appears).
void mouseFeedPosition(int x, int y);
// Queues a raw motion of the given mickeys (the position follows through the ratio).
void mouseFeedMickeys(int horizontal, int vertical);
// Queues a press or release: button 0 left, 1 right, 2 middle.
void mouseFeedButton(int button, bool pressed);
// Queues an event with any conditions at once (for tests of combined events).
void mouseFeedEvent(int16_t conditions, int horizontalMickeys, int verticalMickeys);

// Whether the pointer's position comes from reports (mouseFeedPosition), not from mickeys
// alone (the last motion delivered had no position): readers that follow the pointer take
// mouseEvent's x and y then, and the motion counters otherwise.
bool mousePositionReported();

// Delivers one queued event: counts its mickeys, moves the pointer and calls the callback
// when the conditions meet the mask. Called once per input pump.
void mouseDeliverNextEvent();
bool mouseEventsPending();

// The driver's current settings, for tests.
struct MouseDriverState {
  int16_t minX, maxX, minY, maxY;
  int16_t ratioX, ratioY;
  int16_t callbackMask;
  int16_t pointerType;
  uint16_t screenMask, pointerMask;
  int x, y;  // pointer position in driver units
};
MouseDriverState mouseDriverState();

}  // namespace pc
