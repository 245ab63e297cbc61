// The one Selection and the month tables of its year.
#include "selection/selection.h"

#include "platform/pc/calendar.h"

namespace selection {
namespace {

constexpr Selection START{0, 0, 0, "", "", 0, 0, 0, 0, 0, 0};

Selection theSelection = START;

}  // namespace

const char* const monthNames[12] = {"January",   "February", "March",    "April",
                                    "May",       "June",     "July",     "August",
                                    "September", "October",  "November", "December"};
int16_t monthLength[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

Selection& current() { return theSelection; }

void resetSelection() { theSelection = START; }

void fixFebruaryLength() {
  monthLength[1] = static_cast<int16_t>(pc::daysInMonth(SELECTION_YEAR, 2));
}

int16_t weekdayOfFirst(int16_t month) {
  if (month < 0 || month > 11) return 0;
  return static_cast<int16_t>(pc::weekdayFromDays(pc::daysFromCivil(SELECTION_YEAR, month + 1, 1)));
}

}  // namespace selection
