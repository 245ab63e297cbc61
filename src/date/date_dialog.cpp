// The date screen: month menu, then the calendar beside the day entry, until a day is taken or the menu is left.
#include "date/date_dialog.h"

#include <cstdint>

#include "date/month_calendar.h"
#include "date/month_ratings.h"
#include "selection/selection.h"
#include "textui/frames.h"
#include "textui/menus.h"
#include "textui/number_field.h"
#include "textui/screen.h"
#include "textui/screen_copy.h"
#include "textui/windows.h"

namespace date {

namespace {

// The prompt window's frame and text colours (the field itself is in textui::fieldAttr).
constexpr int PROMPT_TEXT_ATTR = 0x70;
constexpr int WINDOW_FRAME_ATTR = 0x6E;

// The day field: inner row 1 (the window's only inner row), column 28, two digits.
constexpr int DAY_FIELD_ROW = 1;
constexpr int DAY_FIELD_COLUMN = 28;
constexpr int DAY_FIELD_WIDTH = 2;
constexpr int PROMPT_COLUMN = 2;

// The calendar window with its shadow, two columns to the right and a row below.
constexpr int SAVED_BOTTOM = CALENDAR_BOTTOM + 1;
constexpr int SAVED_RIGHT = CALENDAR_RIGHT + 2;
constexpr int SAVED_BYTES = (SAVED_BOTTOM - CALENDAR_TOP + 1) * (SAVED_RIGHT - CALENDAR_LEFT + 1) * 2;

struct DateDialog {
  const char* monthItems[12];
  uint8_t underCalendar[SAVED_BYTES];
};

DateDialog dialog;

// Shows the calendar of the Selection's month and the prompt, and runs the day entry on
// them. Gives the field's result: the day taken, or RANGE_ESCAPE.
int enterDay() {
  selection::Selection& s = selection::current();
  textui::saveRect(CALENDAR_TOP, CALENDAR_LEFT, SAVED_BOTTOM, SAVED_RIGHT, dialog.underCalendar);

  textui::setWindowColours(CALENDAR_TEXT_ATTR, WINDOW_FRAME_ATTR);
  int calendar = textui::openShadowWindow(CALENDAR_TOP, CALENDAR_LEFT, CALENDAR_BOTTOM,
                                          CALENDAR_RIGHT, textui::FRAME_SINGLE);
  if (calendar >= 0) startMonthRatings(calendar);
  drawCalendar();
  textui::setWindowColours(PROMPT_TEXT_ATTR, WINDOW_FRAME_ATTR);
  int prompt = textui::openShadowWindow(PROMPT_TOP, PROMPT_LEFT, PROMPT_BOTTOM, PROMPT_RIGHT,
                                        textui::FRAME_DOUBLE_ACROSS);
  int result = textui::RANGE_ESCAPE;
  if (calendar >= 0 && prompt >= 0) {
    textui::windowPrintAt(prompt, 0, PROMPT_COLUMN, DAY_PROMPT);
    int16_t length = selection::monthLength[s.month];
    if (s.day > length) s.day = length;
    linkCalendarToSelection();
    result = textui::readNumberInRange(prompt, DAY_FIELD_ROW, DAY_FIELD_COLUMN, DAY_FIELD_WIDTH,
                                       s.day, 1, length, s.day, 1);
  }
  if (prompt >= 0) textui::closeShadowWindow(prompt);
  if (calendar >= 0) textui::closeShadowWindow(calendar);
  endMonthRatings();
  textui::restoreRect(CALENDAR_TOP, CALENDAR_LEFT, SAVED_BOTTOM, SAVED_RIGHT, dialog.underCalendar);
  return result;
}

}  // namespace

void selectDate() {
  selection::Selection& s = selection::current();
  const int16_t entryMonth = s.month;
  const int16_t entryDay = s.day;
  const int16_t savedTextAttr = textui::textAttr;
  const int16_t savedFrameAttr = textui::frameAttr;

  for (int m = 0; m < 12; ++m) dialog.monthItems[m] = selection::monthNames[m];
  int menu = textui::createMenu(MONTH_MENU_ROW, MONTH_MENU_COLUMN, MONTH_MENU_TITLE, 12,
                                dialog.monthItems, textui::FRAME_DOUBLE_DOWN);
  // The first run takes the current month at once, so the calendar comes up straight away.
  bool firstRun = true;
  while (menu >= 0) {
    int start = firstRun ? textui::MENU_PRESET + s.month : s.month;
    firstRun = false;
    int chosen = textui::runMenu(menu, start);
    if (chosen == textui::MENU_ESCAPE) {
      s.month = entryMonth;
      s.day = entryDay;
      computeFirstWeekday();
      break;
    }
    s.month = static_cast<int16_t>(chosen);
    if (enterDay() != textui::RANGE_ESCAPE) break;
  }
  if (menu >= 0) textui::closeMenu(menu);
  textui::textAttr = savedTextAttr;
  textui::frameAttr = savedFrameAttr;
}

}  // namespace date
