// Today's month and day from the local clock, fitted into the Selection's year.
#include "date/date_from_clock.h"

#include "date/month_calendar.h"
#include "platform/pc/clock.h"
#include "selection/selection.h"

namespace date {

void setDateFromClock() {
  pc::LocalTime now = pc::localTime(pc::currentTime());
  selection::Selection& s = selection::current();
  s.month = static_cast<int16_t>(now.month - 1);
  s.day = static_cast<int16_t>(now.day);
  // On 29 February the Selection's year may have no such day (the day entry would refuse
  // it), so the month's last day is taken instead.
  if (s.day > selection::monthLength[s.month]) s.day = selection::monthLength[s.month];
  computeFirstWeekday();
}

}  // namespace date
