// A date for the calendar mode of the numeric field, with a redraw that counts its calls.
#pragma once
#include <cstdint>
#include <vector>

#include "textui/calendar_day.h"

namespace calendar_fixture {

inline int16_t month = 0;
inline int16_t day = 1;
inline int16_t firstWeekday = 6;
inline const int16_t MONTH_LENGTH[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
// Weekday of the 1st of each month of 1994.
inline const int16_t FIRST_WEEKDAY_1994[12] = {6, 2, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
inline std::vector<int> redrawnMonths;

inline void redraw() {
  firstWeekday = FIRST_WEEKDAY_1994[month];
  redrawnMonths.push_back(month);
}

// Installs the fixture's date at the given month (0-11) and day.
inline void install(int m, int d) {
  month = static_cast<int16_t>(m);
  day = static_cast<int16_t>(d);
  firstWeekday = FIRST_WEEKDAY_1994[m];
  redrawnMonths.clear();
  textui::setCalendarDay({&month, &day, &firstWeekday, MONTH_LENGTH, redraw});
}

}  // namespace calendar_fixture
