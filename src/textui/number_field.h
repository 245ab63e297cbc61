// The numeric input field in a window, and its range-checked form.
#pragma once
#include <cstdint>

namespace textui {

// White on brown: numeric fields (and the status text).
constexpr int fieldAttr = 0x6F;

constexpr int RANGE_ESCAPE = 127;

// Shows initial until a digit is typed; takes at most width digits. 0 after Enter with
// the value stored, 27 after Escape (value untouched). In calendar mode the arrows (and
// the codes 72, 77, 80, 75 however they come) move the day over the month calendar, and
// Enter without digits takes the day moved to.
int readNumber(int window, int row, int column, int width, int16_t& value, int initial,
               int calendarMode);
// readNumber until the value lies in minimum..maximum (in calendar mode 1..the month's
// length), showing " Out of Range, Rekey " in the bottom border meanwhile. The value
// accepted (also stored), or 127 after Escape. minimum == maximum gives initial at once.
int readNumberInRange(int window, int row, int column, int width, int16_t& value, int minimum,
                      int maximum, int initial, int calendarMode);

}  // namespace textui
