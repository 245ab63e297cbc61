// The month calendar of the date screen and the weekday of the 1st that places its days.
#pragma once

namespace date {

// The calendar window: rows 11-20, columns 48-71, single frame, black on light grey.
constexpr int CALENDAR_TOP = 11;
constexpr int CALENDAR_LEFT = 48;
constexpr int CALENDAR_BOTTOM = 20;
constexpr int CALENDAR_RIGHT = 71;
constexpr int CALENDAR_TEXT_ATTR = 0x70;

constexpr const char* CALENDAR_HEADING = " Su Mo Tu We Th Fr Sa ";

// Sets the Selection's firstWeekday from its month.
void computeFirstWeekday();

// computeFirstWeekday, then the month's name centred on row 12, the heading on row 13
// and six week rows on rows 14-19, all from column 49 to 70; each day in the attribute
// plainDayAttribute gives it (the calendar's own unless the ratings are shown).
void drawCalendar();

// Points the day field's calendar mode at the Selection's month, day and firstWeekday
// and at drawCalendar, so that arrows moving into another month redraw it.
void linkCalendarToSelection();

}  // namespace date
