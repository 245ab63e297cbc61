// The calendar mode's day highlight: its cell on the month calendar and its moves across months.
#include "textui/calendar_day.h"

#include <cstdio>

#include "textui/number_field.h"
#include "textui/screen.h"
#include "textui/windows.h"

namespace textui {

namespace {

// The date used until the date screen installs its own.
struct OwnDate {
  int16_t month = 0;
  int16_t day = 1;
  // 1 January 1994 was a Saturday, which is 6 when Sunday is 0.
  int16_t firstWeekday = 6;
};
OwnDate own;
const int16_t OWN_MONTH_LENGTH[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

constexpr CalendarDay ownLink() {
  return {&own.month, &own.day, &own.firstWeekday, OWN_MONTH_LENGTH, nullptr};
}

// Holds pointers, not a date: moving the highlight writes straight into the month and day of
// whoever installed the link.
CalendarDay link = ownLink();

struct DayField {
  int window = -1;
  int row = 0;
  int column = 0;
};
DayField dayField;

}  // namespace

void setCalendarDay(const CalendarDay& newLink) { link = newLink; }

const CalendarDay& calendarDay() { return link; }

void setDayField(int window, int row, int column) { dayField = {window, row, column}; }

void resetCalendarDay() {
  own = OwnDate{};
  link = ownLink();
  dayField = DayField{};
}

void drawDayCell(int attribute, char* dayText) {
  char text[12];
  std::snprintf(text, sizeof text, "%2d", *link.day);
  // With firstWeekday 6, day 1 is cell 6 (row 14, column 68) and day 31 is cell 36 (row 19, column
  // 53).
  int cell = *link.firstWeekday + *link.day - 1;
  // Days outside the month's six week rows are not drawn.
  if (cell >= 0 && cell < 42) {
    setCursor(14 + cell / 7, 50 + 3 * (cell % 7));
    putString(text, attribute);
  }
  if (dayText) {
    dayText[0] = text[0];
    dayText[1] = text[1];
    dayText[2] = '\0';
  }
}

void moveDayCursor(int direction) {
  // This must come before the move, because drawDayCell finds the old cell from the current day
  // and firstWeekday.
  drawDayCell(link.plainDayAttribute ? link.plainDayAttribute(*link.month, *link.day) : CALENDAR_ATTR,
              nullptr);
  int16_t& month = *link.month;
  int16_t& day = *link.day;
  const int16_t* length = link.monthLength;
  int oldMonth = month;
  switch (direction) {
    case DAY_WEEK_BACK:
      if (day > 7) {
        day = static_cast<int16_t>(day - 7);
      } else if (month == 0) {
        day = 1;
      } else {
        // The month steps back first so that length is the earlier month's: 3 March becomes 3 + 28
        // - 7 = 24 February.
        --month;
        day = static_cast<int16_t>(day + length[month] - 7);
      }
      break;
    case DAY_FORWARD:
      if (day < length[month]) {
        ++day;
      } else if (month == 11) {
        day = 31;
      } else {
        ++month;
        day = 1;
      }
      break;
    case DAY_WEEK_FORWARD:
      if (day < length[month] - 6) {
        day = static_cast<int16_t>(day + 7);
      } else if (month == 11) {
        day = 31;
      } else {
        // Here the month steps on last, since the length needed is that of the month being left:
        // 28 January becomes 28 + 7 - 31 = 4 February.
        day = static_cast<int16_t>(day + 7 - length[month]);
        ++month;
      }
      break;
    case DAY_BACK:
      if (day > 1) {
        --day;
      } else if (month == 0) {
        day = 1;
      } else {
        --month;
        day = length[month];
      }
      break;
    // DAY_STAY lands here, so the unchanged day is just highlighted again and rewritten in the
    // field.
    default:
      break;
  }
  // The redraw has to precede the highlight: it updates firstWeekday, which places the new cell,
  // and would otherwise paint over it.
  if (month != oldMonth && link.drawCalendar) link.drawCalendar();
  char text[3];
  drawDayCell(DAY_HIGHLIGHT_ATTR, text);
  // A negative window means no day field is set. The second windowGoto brings the cursor back to
  // the field's start after the text has moved it.
  if (dayField.window >= 0) {
    windowGoto(dayField.window, dayField.row, dayField.column);
    putString(text, fieldAttr);
    windowGoto(dayField.window, dayField.row, dayField.column);
  }
}

}  // namespace textui
