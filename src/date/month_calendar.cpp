// Drawing the month calendar from the Selection's month, and linking it to the day field.
#include "date/month_calendar.h"

#include <cstdio>

#include "date/month_ratings.h"
#include "selection/selection.h"
#include "textui/calendar_day.h"
#include "textui/screen.h"
#include "textui/text_fit.h"

namespace date {

namespace {

constexpr int INNER_LEFT = CALENDAR_LEFT + 1;  // column 49
constexpr int INNER_WIDTH = 22;                // columns 49-70
constexpr int NAME_ROW = 12;
constexpr int HEADING_ROW = 13;
constexpr int FIRST_WEEK_ROW = 14;
constexpr int WEEK_ROWS = 6;

void writeRow(int row, const char* text) {
  textui::setCursor(row, INNER_LEFT);
  textui::putString(text, CALENDAR_TEXT_ATTR);
}

// Writes again, in its own attribute, each day whose cell is not in the calendar's colour
// (with the ratings shown, every day in the colour of its word).
void recolourDays(int month, int firstWeekday) {
  for (int day = 1; day <= selection::monthLength[month]; ++day) {
    const int attribute = plainDayAttribute(month, day);
    if (attribute == CALENDAR_TEXT_ATTR) continue;
    const int cell = firstWeekday + day - 1;
    char text[8];
    std::snprintf(text, sizeof text, "%2d", day);
    textui::setCursor(FIRST_WEEK_ROW + cell / 7, INNER_LEFT + 1 + 3 * (cell % 7));
    textui::putString(text, attribute);
  }
}

// One week row: a blank, seven cells of "%2d " or three blanks, the last cut to two
// characters, and a closing blank: 22 characters.
void formatWeek(int week, int firstWeekday, int length, char* out) {
  int at = 0;
  out[at++] = ' ';
  for (int column = 0; column < 7; ++column) {
    int cell = week * 7 + column;
    char text[8] = "   ";
    if (cell >= firstWeekday && cell < firstWeekday + length)
      std::snprintf(text, sizeof text, "%2d ", cell - firstWeekday + 1);
    int keep = column == 6 ? 2 : 3;
    for (int i = 0; i < keep; ++i) out[at++] = text[i];
  }
  out[at++] = ' ';
  out[at] = '\0';
}

}  // namespace

void computeFirstWeekday() {
  selection::Selection& s = selection::current();
  s.firstWeekday = selection::weekdayOfFirst(s.month);
}

void drawCalendar() {
  computeFirstWeekday();
  const selection::Selection& s = selection::current();
  int month = s.month >= 0 && s.month < 12 ? s.month : 0;

  char name[INNER_WIDTH + 1];
  textui::centreText(selection::monthNames[month], name, INNER_WIDTH);
  writeRow(NAME_ROW, name);
  writeRow(HEADING_ROW, CALENDAR_HEADING);

  char week[INNER_WIDTH + 1];
  for (int w = 0; w < WEEK_ROWS; ++w) {
    formatWeek(w, s.firstWeekday, selection::monthLength[month], week);
    writeRow(FIRST_WEEK_ROW + w, week);
  }
  recolourDays(month, s.firstWeekday);
}

void linkCalendarToSelection() {
  selection::Selection& s = selection::current();
  textui::setCalendarDay(textui::CalendarDay{&s.month, &s.day, &s.firstWeekday,
                                             selection::monthLength, drawCalendar,
                                             plainDayAttribute, toggleMonthRatings});
}

}  // namespace date
