// The day highlight that the numeric field's calendar mode moves over the date screen's month calendar.
#pragma once
#include <cstdint>

namespace textui {

// The date the calendar mode works on, and the date screen's redraw, installed by the
// date screen. drawCalendar recomputes firstWeekday for *month and draws that month's
// calendar; it is called whenever the day moves into another month.
struct CalendarDay {
  int16_t* month;               // 0-11
  int16_t* day;                 // 1-31
  int16_t* firstWeekday;        // weekday of the 1st, 0 = Sunday
  const int16_t* monthLength;   // 12 entries
  void (*drawCalendar)();
  // The attribute a day's cell has without the highlight; null: CALENDAR_ATTR for every day.
  int (*plainDayAttribute)(int month, int day) = nullptr;
  // Offered the plain keys the day field does not take (letters and the like); true when it
  // took the key. Null: the field passes them over, as before.
  bool (*otherKey)(int code) = nullptr;
};
// Until one is installed the calendar mode works on a date of its own (1 January 1994)
// and redraws nothing.
void setCalendarDay(const CalendarDay& link);
const CalendarDay& calendarDay();

// Calendar colours: a plain day and the highlighted day.
constexpr int CALENDAR_ATTR = 0x70;
constexpr int DAY_HIGHLIGHT_ATTR = 0x4E;

// Directions of moveDayCursor.
constexpr int DAY_STAY = 0;
constexpr int DAY_WEEK_BACK = 1;
constexpr int DAY_FORWARD = 2;
constexpr int DAY_WEEK_FORWARD = 3;
constexpr int DAY_BACK = 4;

// Writes the day in its calendar cell (row 14 + i / 7, column 50 + 3 * (i % 7) for
// i = firstWeekday + day - 1), right-aligned in two characters; dayText (3 characters,
// may be null) receives that text.
void drawDayCell(int attribute, char* dayText);
// Unhighlights the day, moves it (across months, stopping at 1 January and 31 December),
// highlights it and writes it into the day field of the window, leaving the cursor there.
void moveDayCursor(int direction);
// The window and inner cell of that day field; readNumber in calendar mode sets them.
void setDayField(int window, int row, int column);

// Back to the start of the program: the calendar mode's own date, 1 January 1994, and
// no day field.
void resetCalendarDay();

}  // namespace textui
