// The one Selection and the month tables of its year.
#include "selection/selection.h"

#include <cstdlib>
#include <cstring>

#include "platform/pc/calendar.h"

namespace selection {
namespace {

constexpr Selection START{0, 0, 0, "", "", 0, 0, 0, 0, 0, 0, SELECTION_YEAR};

Selection theSelection = START;

}  // namespace

const char* const monthNames[12] = {"January",   "February", "March",    "April",
                                    "May",       "June",     "July",     "August",
                                    "September", "October",  "November", "December"};
// Not const because fixFebruaryLength rewrites entry 1 for the Selection's year.
int16_t monthLength[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

Selection& current() { return theSelection; }

void resetSelection() {
  theSelection = START;
  // Must follow the assignment, as it reads the restored year: after a leap year February goes
  // back from 29 to 28.
  fixFebruaryLength();
}

void fixFebruaryLength() {
  monthLength[1] = static_cast<int16_t>(pc::daysInMonth(theSelection.year, 2));
}

int16_t weekdayOfFirst(int16_t month) {
  // An index outside 0..11 yields 0, which is also the value for Sunday.
  if (month < 0 || month > 11) return 0;
  // The calendar counts months from 1, hence month + 1. January 1994 gives 6, a Saturday.
  return static_cast<int16_t>(pc::weekdayFromDays(pc::daysFromCivil(theSelection.year, month + 1, 1)));
}

const char* yearProblem(const char* text) {
  if (!text || !*text) return "is not a number";
  for (const char* c = text; *c; ++c)
    if (*c < '0' || *c > '9') return "is not a number";
  // Past four digits it is too large whatever the digits (leading zeros aside).
  while (text[0] == '0' && text[1]) ++text;
  // The length is tested first, so atoi sees at most four digits. "01994" has become "1994" and
  // passes; "0000" keeps its last zero and is too small.
  if (std::strlen(text) > 4 || std::atoi(text) < FIRST_YEAR || std::atoi(text) > LAST_YEAR)
    return "is not 1900 to 2099";
  return nullptr;
}

bool parseYear(const char* text, int& year) {
  if (yearProblem(text)) return false;
  year = std::atoi(text);
  return true;
}

}  // namespace selection
