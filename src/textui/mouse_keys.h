// The mouse driver's use by the program, and the key reader that merges mouse and keyboard.
#pragma once
#include <cstdint>

namespace textui {

// The last event the driver reported. conditions: 0x01 moved, 0x02/0x04 left pressed/
// released, 0x08/0x10 right, 0x20/0x40 middle. Readers set conditions to 0 once they
// have looked at it.
struct MouseEvent {
  int16_t conditions;
  int16_t buttons;
  int16_t x, y;  // driver units, 8 per text cell
};
extern MouseEvent mouseEvent;

struct MouseStatus {
  int16_t installed;  // 0 when no driver answers
  int16_t buttons;
};

// A key as readKey gives it: a plain character, or the scan code of an extended key.
struct KeyEvent {
  int16_t code;
  int16_t extendedKey;  // 1 for a scan code
};
// Describes the key last returned by readKey (and set by mouseMotionKey).
extern int16_t extendedKey;

// The conditions the program asks the driver for: motion and the three releases.
constexpr int MOUSE_EVENT_MASK = 0x55;
// Mickeys of motion in one readKey call beyond which an arrow key is produced.
constexpr int MOTION_THRESHOLD = 30;

// Resets the driver; with one installed, clears mouseEvent's conditions and registers
// mouseEventCallback for the mask; then sets the motion ratio 48, 48 in any case.
MouseStatus mouseSetup(int conditionMask);
// Entered by the driver: stores the four values into mouseEvent, nothing else.
void mouseEventCallback(int16_t conditions, int16_t buttons, int16_t x, int16_t y);
// The mickeys counted since the last reading.
void readMotion(int16_t& horizontal, int16_t& vertical);
// For a pure motion event, adds the motion to the accumulators and gives Left, Right,
// Up or Down (in that order of preference) once beyond the threshold, else 0.
int mouseMotionKey(int& horizontal, int& vertical);
// Whether the mouse's motion gives arrow keys in readKey. Its button releases give Enter
// (left) and Escape (right) either way.
enum class MouseMotion { IGNORED, ARROWS };

// Waits for one key from the keyboard or the mouse (left release as Enter, right release
// as Escape, and with MouseMotion::ARROWS motion as arrows); a keyboard key wins over the
// mouse in the same look. Fills key, sets extendedKey and gives the code.
int readKey(KeyEvent& key, MouseMotion motion);

// Where the pointer went, for a reader that follows it: the text cell under it, and whether
// the left button was released there.
struct PointerEvent {
  int row = 0;
  int column = 0;
  bool released = false;
};
// readKey with the mouse, except where the driver reports the pointer's position: there a
// motion gives no arrow, and a motion or a left-button release ends the wait with the code
// 0 and the pointer in pointer (a key typed meanwhile is read by the next call).
int readKeyOrPointer(KeyEvent& key, PointerEvent& pointer);

}  // namespace textui
