// The date screen: the month menu, the month calendar and the day entry.
#pragma once

namespace date {

// Month menu: rows from 5, column 8, frame style 4.
constexpr int MONTH_MENU_ROW = 5;
constexpr int MONTH_MENU_COLUMN = 8;
constexpr const char* MONTH_MENU_TITLE = "\xb6 Month ? \xc7";

// Day prompt window: rows 11-13, columns 12-44, frame style 2.
constexpr int PROMPT_TOP = 11;
constexpr int PROMPT_LEFT = 12;
constexpr int PROMPT_BOTTOM = 13;
constexpr int PROMPT_RIGHT = 44;
constexpr const char* DAY_PROMPT = "Enter the beginning day: ";

// The main menu's "Set the date for the predictions": sets the Selection's month, day
// and firstWeekday, or leaves them as they were when the user backs out of the month
// menu with Escape. The main menu redraws the status lines after it.
void selectDate();

}  // namespace date
