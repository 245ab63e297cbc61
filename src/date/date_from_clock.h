// The start-up default of the day: today's month and day, in the program's fixed year.
#pragma once

namespace date {

// Sets the Selection's month and day from the local clock (its year is not used) and
// recomputes firstWeekday. A day past the month's length in the fixed year (29 February
// of a leap year) becomes the month's last day.
void setDateFromClock();

}  // namespace date
