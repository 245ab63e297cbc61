// The chart's period list: its lines from the prediction, its frame over the chart, and the key that closes it.
#include "chart/period_list.h"

#include <cstdio>
#include <memory>

#include "chart/chart_layout.h"
#include "chart/chart_prediction.h"
#include "chart/chart_text_style.h"
#include "chart/time_base.h"
#include "platform/pc/framebuffer.h"
#include "platform/pc/graphics.h"
#include "platform/pc/keyboard.h"
#include "platform/pc/mouse_driver.h"
#include "platform/pc/presenter.h"
#include "prediction/day_periods.h"
#include "textui/mouse_keys.h"

namespace chart {
namespace {

constexpr int LINE_HEIGHT = 10;  // the 8 x 8 font and two rows between lines
constexpr int MARGIN = 8;
constexpr int IDLE_WAIT_MS = 20;

// The words' colours on the chart: light green, light cyan, yellow and light red.
int wordColour(prediction::RatingWord word) {
  // Indexed by the word's value, so the colours must stay in the enum's order.
  static const int COLOURS[prediction::RATING_WORDS] = {10, 11, 14, 12};
  return COLOURS[word];
}

// Waits for a key (both codes of an extended one) or a mouse button; motion is let go.
void waitForAnyKey() {
  for (;;) {
    // An exact match means motion alone: it is read and cleared, otherwise the loop would meet the
    // same event again. A larger value carries some other condition as well and ends the wait.
    if (textui::mouseEvent.conditions == pc::MOUSE_MOVED) {
      int16_t horizontal, vertical;
      textui::readMotion(horizontal, vertical);
      textui::mouseEvent.conditions = 0;
      continue;
    }
    if (textui::mouseEvent.conditions > pc::MOUSE_MOVED) {
      textui::mouseEvent.conditions = 0;
      return;
    }
    if (pc::keyWaiting()) {
      // A first byte of 0 announces an extended key. Its second byte is taken here too, or the key
      // loop would read it as a key of its own.
      if (pc::readKeyByte() == 0) pc::readKeyByte();
      return;
    }
    // A mouse event that came in since the checks above skips the wait and is handled on the next
    // pass.
    if (textui::mouseEvent.conditions == 0) pc::waitForInput(IDLE_WAIT_MS);
  }
}

void drawList(const std::vector<PeriodListLine>& lines) {
  const ChartGeometry& g = chartGeometry();
  selectTextStyle(STYLE_LIST);
  size_t longest = 0;
  for (const PeriodListLine& l : lines) longest = std::max(longest, l.text.size());
  // Each character is 8 pixels wide: 32 characters give 256 + 16 = 272, which puts left at (640 -
  // 272) / 2 = 184 on a 640-pixel screen.
  const int width = static_cast<int>(longest) * 8 + 2 * MARGIN;
  // The last line needs no gap below it, hence the 2 taken off: three lines give 30 + 16 - 2 = 44
  // rows.
  const int height = static_cast<int>(lines.size()) * LINE_HEIGHT + 2 * MARGIN - 2;
  const int left = (g.maxX + 1 - width) / 2;
  const int top = (g.maxY + 1 - height) / 2;
  // The key loop draws in XOR mode. Without copy mode the frame lines would mix with the chart's
  // pixels instead of replacing them.
  pc::setWriteMode(pc::COPY_PUT);
  pc::setFillStyle(pc::EMPTY_FILL, 0);
  pc::bar(left, top, left + width - 1, top + height - 1);
  pc::setColor(15);
  pc::setLineStyle(pc::SOLID_LINE, 0, pc::NORM_WIDTH);
  pc::rectangle(left, top, left + width - 1, top + height - 1);
  pc::rectangle(left + 2, top + 2, left + width - 3, top + height - 3);
  pc::setTextJustify(pc::LEFT_TEXT, pc::TOP_TEXT);
  for (size_t i = 0; i < lines.size(); ++i) {
    pc::setColor(lines[i].colour);
    pc::outTextXY(left + MARGIN, top + MARGIN + static_cast<int>(i) * LINE_HEIGHT, lines[i].text);
  }
}

}  // namespace

std::vector<PeriodListLine> periodListLines(const prediction::DayPrediction& p, double rating,
                                            prediction::RatingWord word) {
  std::vector<PeriodListLine> lines;
  char text[64];
  char date[32];
  formatDateText(p.selectedMidnight, date);
  // Cuts the fixed-width date text: "Sat Jan  1 00:00:00 1994" gives "Sat Jan  1" from its first
  // 10 characters and "1994" from offset 20.
  std::snprintf(text, sizeof text, "%.10s %.4s  rating %.1f %s", date, date + 20, rating,
                prediction::ratingWordName(word));
  lines.push_back({text, wordColour(word)});
  // The spacing matches the row format below: mark, space, 7-character kind and space fill 10
  // columns, then the right-aligned times and strength follow. Change both together.
  lines.push_back({"          start event   end  str", 7});
  const std::vector<prediction::Period> periods = prediction::dayPeriods(p);
  const int strongest = prediction::strongestPeriod(periods);
  for (int i = 0; i < static_cast<int>(periods.size()); ++i) {
    const prediction::Period& period = periods[i];
    std::snprintf(text, sizeof text, "%c %-7s %5s %5s %5s %4.0f", i == strongest ? '\x10' : ' ',
                  prediction::periodKindName(period.kind), period.start, period.eventTime,
                  period.end, period.strength);
    lines.push_back({text, i == strongest ? 14 : 15});
  }
  if (periods.empty()) lines.push_back({"  No periods", 15});
  return lines;
}

void showPeriodList() {
  const prediction::DayPrediction& p = chartPrediction();
  auto ratings = std::make_unique<prediction::YearRatings>();
  prediction::rateYear({p.request.latitude, p.request.longitude, p.request.zone}, p.request.year,
                       *ratings);
  const int day = prediction::dayOfYear(p.request.year, p.request.month, p.request.day);

  // Taken before the list is drawn, so a cursor already on the chart comes back pixel for pixel
  // and a later XOR draw can still erase it.
  const pc::FramebufferPicture chart = pc::savePicture();
  drawList(periodListLines(p, ratings->rating[day], ratings->word[day]));
  waitForAnyKey();
  pc::restorePicture(chart);

  // What the key loop draws with: the cursor and its clock text in XOR white.
  selectTextStyle(STYLE_PLAIN);
  pc::setTextJustify(pc::CENTER_TEXT, pc::TOP_TEXT);
  pc::setFillStyle(pc::EMPTY_FILL, 0);
  // Copy mode, left on by drawList, would make a second draw of the cursor repaint it instead of
  // removing it.
  pc::setWriteMode(pc::XOR_PUT);
  pc::setColor(15);
}

}  // namespace chart
