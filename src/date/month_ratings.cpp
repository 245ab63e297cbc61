// The month's ratings on the calendar: the key, the cells in the colours of their words, the legend.
#include "date/month_ratings.h"

#include <memory>

#include "date/month_calendar.h"
#include "prediction/day_rating.h"
#include "selection/selection.h"
#include "textui/calendar_day.h"
#include "textui/screen.h"
#include "textui/windows.h"

namespace date {
namespace {

constexpr int FRAME_ROW = CALENDAR_TOP;
constexpr int INNER_LEFT = CALENDAR_LEFT + 1;
constexpr int INNER_WIDTH = CALENDAR_RIGHT - CALENDAR_LEFT - 1;

struct RatingsState {
  int window = -1;
  bool shown = false;
  // The year's ratings at the Selection's place, made the first time they are shown while
  // the calendar is open (the place and the year do not change meanwhile).
  std::unique_ptr<prediction::YearRatings> ratings;
};
RatingsState state;

const prediction::YearRatings& ratingsOfSelection() {
  if (!state.ratings) {
    const selection::Selection& s = selection::current();
    state.ratings = std::make_unique<prediction::YearRatings>();
    prediction::rateYear({s.latitude, s.longitude, s.timeZone}, s.year, *state.ratings);
  }
  return *state.ratings;
}

// The top frame between the corners: the legend's words in their colours, or the plain line.
void drawTopFrame() {
  const int frame = textui::windowRecord(state.window).frameAttr;
  textui::setCursor(FRAME_ROW, INNER_LEFT);
  textui::putCellRepeat(0xC4, frame, INNER_WIDTH);
  if (!state.shown) return;
  // " Best Good Fair Poor ": 21 of the 22 columns.
  textui::putCellAdvance(' ', frame);
  for (int w = 0; w < prediction::RATING_WORDS; ++w) {
    textui::putString(prediction::ratingWordName(static_cast<prediction::RatingWord>(w)),
                      WORD_ATTRS[w]);
    textui::putCellAdvance(' ', frame);
  }
}

}  // namespace

void startMonthRatings(int calendarWindow) {
  endMonthRatings();
  state.window = calendarWindow;
  textui::windowFooter(calendarWindow, RATINGS_HINT, textui::BORDER_CENTRE);
}

void endMonthRatings() {
  state.window = -1;
  state.shown = false;
  state.ratings.reset();
}

bool monthRatingsShown() { return state.shown; }

int plainDayAttribute(int month, int day) {
  if (!state.shown) return CALENDAR_TEXT_ATTR;
  const prediction::YearRatings& r = ratingsOfSelection();
  const int index = prediction::dayOfYear(r.year, month, day);
  return index >= 0 && index < r.days ? WORD_ATTRS[r.word[index]] : CALENDAR_TEXT_ATTR;
}

bool toggleMonthRatings(int code) {
  if ((code != RATINGS_KEY && code != RATINGS_KEY + ('a' - 'A')) || state.window < 0) return false;
  int row = 0, column = 0;
  textui::getCursor(row, column);
  state.shown = !state.shown;
  drawTopFrame();
  drawCalendar();
  textui::drawDayCell(textui::DAY_HIGHLIGHT_ATTR, nullptr);
  textui::setCursor(row, column);
  return true;
}

}  // namespace date
