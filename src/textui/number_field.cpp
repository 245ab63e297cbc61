// The numeric field: digits over an initial value, calendar-mode arrows, and the range check around it.
#include "textui/number_field.h"

#include <string>

#include "platform/pc/key_codes.h"
#include "textui/calendar_day.h"
#include "textui/mouse_keys.h"
#include "textui/screen.h"
#include "textui/windows.h"

namespace textui {

namespace {

// Edits a number in a window field key by key, and repeats that entry until the result is in
// range. readNumber keeps the typed digits as a count and a running value, and stores a result
// only on Enter. In calendar mode the arrow codes become day moves here, and the calendar's shared
// record supplies the day moved to and the month's length for the check in readNumberInRange.
int arrowDirection(int code) {
  switch (code) {
    case pc::SCAN_UP:
      return DAY_WEEK_BACK;
    case pc::SCAN_RIGHT:
      return DAY_FORWARD;
    case pc::SCAN_DOWN:
      return DAY_WEEK_FORWARD;
    case pc::SCAN_LEFT:
      return DAY_BACK;
    default: return DAY_STAY;
  }
}

}  // namespace

int readNumber(int window, int row, int column, int width, int16_t& value, int initial,
               int calendarMode) {
  windowGoto(window, row, column);
  putCellRepeat(' ', fieldAttr, width);
  putString(std::to_string(initial).c_str(), fieldAttr);
  // Back to the first cell, so that typing starts over the initial value shown.
  windowGoto(window, row, column);

  int digits = 0;
  int16_t typed = 0;
  int lastArrow = DAY_STAY;
  if (calendarMode) {
    setDayField(window, row, column);
    moveDayCursor(DAY_STAY);
  }
  for (;;) {
    KeyEvent key;
    // Only the code counts: a plain "H" acts as Up, Alt-N (scan code 49) as the digit 1.
    int code = readKey(key, MouseMotion::ARROWS);
    if (code == pc::KEY_ESCAPE) return pc::KEY_ESCAPE;
    if (code == pc::KEY_ENTER) {
      // Typed digits win over a day reached by arrows, and that wins over initial. Erasing every
      // digit brings back the later choices.
      if (digits > 0) {
        value = typed;
      } else if (calendarMode && lastArrow != DAY_STAY) {
        value = *calendarDay().day;
      } else {
        value = static_cast<int16_t>(initial);
      }
      return 0;
    }
    if (code == pc::KEY_BACKSPACE) {
      if (digits > 0) {
        --digits;
        // Dropping the last digit turns 123 into 12; the blank goes in with putCell, so the next
        // digit lands on the same cell.
        typed = static_cast<int16_t>(typed / 10);
        int r, c;
        getCursor(r, c);
        setCursor(r, c - 1);
        putCell(' ', fieldAttr);
      }
      continue;
    }
    if (code >= '0' && code <= '9') {
      // The first digit wipes the initial value: 7 typed over 15 must not read 75.
      if (digits == 0) putCellRepeat(' ', fieldAttr, width);
      if (digits >= width) {
        errorTone();
        continue;
      }
      ++digits;
      // 12 followed by "5" gives 125. Widths up to 4 stay within int16_t, at most 9999.
      typed = static_cast<int16_t>(typed * 10 + (code - '0'));
      putCellAdvance(static_cast<uint8_t>(code), fieldAttr);
      continue;
    }
    if (calendarMode) {
      const CalendarDay& calendar = calendarDay();
      // A plain key that otherKey accepts goes no further, so it leaves lastArrow as it was.
      if (!key.extendedKey && calendar.otherKey && calendar.otherKey(code)) continue;
      lastArrow = arrowDirection(code);
      if (lastArrow != DAY_STAY) moveDayCursor(lastArrow);
    }
  }
}

int readNumberInRange(int window, int row, int column, int width, int16_t& value, int minimum,
                      int maximum, int initial, int calendarMode) {
  if (minimum == maximum) {
    value = static_cast<int16_t>(initial);
    return initial;
  }
  bool messageShown = false;
  for (;;) {
    int16_t entered = 0;
    // Each retry starts from initial again, not from the rejected entry.
    int result = readNumber(window, row, column, width, entered, initial, calendarMode);
    // The message stays in the border while the user rekeys, and goes when that entry ends.
    if (messageShown) {
      reframeWindow(window, 1);
      messageShown = false;
    }
    // 27 can itself be an accepted value, such as a day, so Escape gets a different code here.
    if (result == pc::KEY_ESCAPE) return RANGE_ESCAPE;
    bool acceptable;
    // The calendar's month is looked up after the entry, and minimum and maximum play no part in
    // this branch.
    if (calendarMode) {
      const CalendarDay& date = calendarDay();
      acceptable = entered >= 1 && entered <= date.monthLength[*date.month];
    } else {
      acceptable = entered >= minimum && entered <= maximum;
    }
    if (acceptable) {
      value = entered;
      return entered;
    }
    windowFooter(window, " Out of Range, Rekey ", BORDER_CENTRE);
    messageShown = true;
  }
}

}  // namespace textui
