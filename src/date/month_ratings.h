// The calendar's ratings: 'R' colours each day's cell by the word of its rating, with a legend on the frame.
#pragma once

namespace date {

constexpr int RATINGS_KEY = 'R';  // 'r' as well
constexpr const char* RATINGS_HINT = " R: ratings ";

// The cells' colours by word: Best, Good, Fair, Poor.
constexpr int WORD_ATTRS[4] = {0x2F, 0x30, 0x60, 0x07};

// For the calendar window just opened: the ratings hidden and the hint in its bottom frame.
void startMonthRatings(int calendarWindow);

// The calendar window closes: the ratings are hidden and forgotten.
void endMonthRatings();

// The day field's handler of other keys: 'R' shows the ratings of the month (rating every
// day of the Selection's year at its place, once while the calendar is open) or hides them again,
// redrawing the calendar, the legend and the highlighted day; the cursor stays where it was.
// Other keys are not taken.
bool toggleMonthRatings(int code);

bool monthRatingsShown();

// The attribute of a day's cell without the highlight: the calendar's own, or with the
// ratings shown the colour of the day's word.
int plainDayAttribute(int month, int day);

}  // namespace date
