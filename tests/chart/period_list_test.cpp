// Tests of the chart's period list: 'L' frames the day's rating and periods over the chart, any key puts the chart back.
#include "chart/period_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "chart/chart_prediction.h"
#include "chart/chart_screen.h"
#include "chart_fixture.h"
#include "harness/headless_presenter.h"
#include "platform/pc/framebuffer.h"
#include "platform/pc/key_codes.h"
#include "prediction/day_periods.h"

namespace {

using chart_test::ChartPc;

void openAndDraw() {
  chart::startChartGraphics();
  chart::drawChartDisplay();
}

// The texts on the chart, as a presenter without pixels would show them.
std::vector<std::string> textsShown() {
  std::vector<std::string> texts;
  for (const pc::TextRun& run : pc::framebuffer().texts) texts.push_back(run.text);
  return texts;
}

bool shown(const std::string& text) {
  const std::vector<std::string> texts = textsShown();
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST(PeriodList, LFramesTheRatingAndThePeriodsOverTheChart) {
  ChartPc fixture;
  openAndDraw();
  fixture.pc.input().key('L');
  // The list waits for a key that the script does not have: it is still shown then.
  EXPECT_THROW(chart::chartKeyLoop(), harness::ScriptExhausted);
  const std::vector<prediction::Period> periods = prediction::dayPeriods(chart::chartPrediction());
  ASSERT_GE(periods.size(), 4u);
  const int strongest = prediction::strongestPeriod(periods);
  int linesFound = 0;
  for (const pc::TextRun& run : pc::framebuffer().texts) {
    for (int i = 0; i < static_cast<int>(periods.size()); ++i) {
      const prediction::Period& p = periods[i];
      if (run.text.find(p.eventTime) == std::string::npos ||
          run.text.find(prediction::periodKindName(p.kind)) == std::string::npos)
        continue;
      ++linesFound;
      EXPECT_EQ(run.text[0] == '\x10', i == strongest) << run.text;
      EXPECT_EQ(run.color, i == strongest ? 14 : 15) << run.text;
    }
  }
  EXPECT_EQ(linesFound, static_cast<int>(periods.size()));
  const auto texts = textsShown();
  EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const std::string& t) {
    return t.rfind("Sat Jan  1 1994  rating ", 0) == 0;
  }));
  // The chart's own texts under the list are gone while it is shown.
  EXPECT_FALSE(shown("Computing and Smoothing Fishing Prediction Curve ..."));
}

// The picture and texts after the key loop has run the given keys and then Escape.
pc::FramebufferPicture chartAfter(const std::vector<int>& keys) {
  ChartPc fixture;
  openAndDraw();
  for (int key : keys) {
    if (key > 255)
      fixture.pc.input().extendedKey(static_cast<uint8_t>(key - 256));
    else
      fixture.pc.input().key(static_cast<uint8_t>(key));
  }
  fixture.pc.input().key(27);
  EXPECT_EQ(chart::chartKeyLoop(), chart::CHART_LEFT);
  return pc::savePicture();
}

TEST(PeriodList, AnyKeyClosesItAndLeavesTheChartAsItWas) {
  const pc::FramebufferPicture plain = chartAfter({256 + pc::SCAN_LEFT});
  struct Case {
    const char* what;
    std::vector<int> keys;
  } cases[] = {
      {"a letter", {'L', 'x', 256 + pc::SCAN_LEFT}},
      {"an extended key closes the list, not the chart", {'l', 256 + pc::SCAN_F1, 256 + pc::SCAN_LEFT}},
      {"the cursor moved before", {256 + pc::SCAN_LEFT, 'L', ' '}},
  };
  for (const Case& c : cases) {
    const pc::FramebufferPicture after = chartAfter(c.keys);
    EXPECT_TRUE(after.pixels == plain.pixels) << c.what;
    ASSERT_EQ(after.texts.size(), plain.texts.size()) << c.what;
    for (size_t i = 0; i < plain.texts.size(); ++i)
      EXPECT_EQ(after.texts[i].text, plain.texts[i].text) << c.what;
  }
}

// 1 January 1994 at 37 02' N, 88 03' W: each period's times and strength right-aligned under
// the heading, as fishin-almanac --periods gives them for that day.
TEST(PeriodList, LinesGiveEachPeriodItsTimesAndStrengthUnderTheHeading) {
  ChartPc fixture;
  openAndDraw();
  const std::vector<std::string> expected = {
      "Sat Jan  1 1994  rating 62.4 Good",   "          start event   end  str",
      "  major    1:54  2:42  3:24   48",    "\x10 sunrise  6:36  7:06  7:36   54",
      "  minor    8:36  9:24 10:06   45",    "  major   14:24 15:12 15:54   39",
      "  sunset  16:18 16:48 17:18   24",    "  minor   20:18 21:06 21:48   39",
  };
  const std::vector<chart::PeriodListLine> lines =
      chart::periodListLines(chart::chartPrediction(), 62.44, prediction::WORD_GOOD);
  std::vector<std::string> texts;
  for (const chart::PeriodListLine& l : lines) texts.push_back(l.text);
  EXPECT_EQ(texts, expected);
  EXPECT_EQ(lines[0].colour, 11);

  // A day without periods says so under the heading.
  prediction::DayPrediction none = chart::chartPrediction();
  none.contributions.clear();
  const std::vector<chart::PeriodListLine> empty =
      chart::periodListLines(none, 0.0, prediction::WORD_POOR);
  ASSERT_EQ(empty.size(), 3u);
  EXPECT_EQ(empty[2].text, "  No periods");
}

}  // namespace
