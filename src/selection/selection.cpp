// The one Selection and the month tables of its year.
#include "selection/selection.h"

namespace selection {
namespace {

Selection theSelection{0, 0, 0, "", "", 0, 0, 0, 0, 0, 0};

}  // namespace

const char* const monthNames[12] = {"January",   "February", "March",    "April",
                                    "May",       "June",     "July",     "August",
                                    "September", "October",  "November", "December"};
int16_t monthLength[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
const int16_t daysBeforeMonth[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

Selection& current() { return theSelection; }

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

void fixFebruaryLength() { monthLength[1] = isLeapYear(SELECTION_YEAR) ? 29 : 28; }

int16_t weekdayOfFirst(int16_t month) {
  if (month < 0 || month > 11) return 0;
  // 1 January 1994 was a Saturday.
  int days = daysBeforeMonth[month];
  if (isLeapYear(SELECTION_YEAR) && month >= 2) days += 1;
  return static_cast<int16_t>((6 + days) % 7);
}

}  // namespace selection
