// End-to-end test of the chart's texts in tmux: rise and set times, the moon line and the cursor's clock, read from the text capture.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "harness/tmux_session.h"
#include "program_screens.h"

namespace {

using harness::TmuxSession;

// 20 January 1994: no daylight-time change in the chart's window, and the moon rises and
// sets on both whole days shown (the 20th and the 21st).
const std::string TODAY = "1994-01-20";
constexpr int MONTH = 1;
constexpr int DAY = 20;

struct AlmanacDay {
  std::vector<std::string> times;  // sunrise, sunset, moonrise, moonset as the chart writes them
  int percent = 0;                 // the moon line's whole percent
};

// "07:06" as the chart writes it, " 7:06" (read as the token "7:06"); "" for "--:--".
std::string chartTime(const std::string& almanacTime) {
  if (almanacTime.size() != 5 || almanacTime[0] == '-') return "";
  return std::to_string(std::stoi(almanacTime.substr(0, 2))) + almanacTime.substr(2);
}

// The chosen day and the next, from fishin-almanac, for the first town of the gazetteer
// (the place without a profile).
std::vector<AlmanacDay> almanacDays() {
  std::vector<AlmanacDay> days;
  for (const std::vector<std::string>& fields :
       e2e::firstTownAlmanac("", std::to_string(MONTH) + " " + std::to_string(DAY) + " 2")) {
    if (fields.size() != 7) continue;
    AlmanacDay day;
    for (int i = 1; i <= 4; ++i)
      if (std::string t = chartTime(fields[i]); !t.empty()) day.times.push_back(t);
    day.percent = static_cast<int>(std::stod(fields[5]));
    days.push_back(day);
  }
  return days;
}

bool isTimeCharacter(char c) { return (c >= '0' && c <= '9') || c == ':' || c == '%'; }

// The screen holds the text as a token of its own: no digit, colon or percent sign joined
// to it on either side.
bool hasToken(const std::string& screen, const std::string& token) {
  for (size_t at = screen.find(token); at != std::string::npos; at = screen.find(token, at + 1)) {
    bool before = at > 0 && isTimeCharacter(screen[at - 1]);
    bool after = at + token.size() < screen.size() && isTimeCharacter(screen[at + token.size()]);
    if (!before && !after) return true;
  }
  return false;
}

// The clock text of chart column x: 6 minutes a column from 16:00 of the day before at
// column 1 (no daylight-time change in the window).
std::string columnTime(int x) {
  const int minutes = (16 * 60 + 6 * (x - 1)) % (24 * 60);
  char text[8];
  std::snprintf(text, sizeof text, "%d:%02d", minutes / 60, minutes % 60);
  return text;
}

TEST(ChartTextE2e, TimesMoonLineAndCursorClockReadFromTheCapture) {
  REQUIRE_TMUX();
  const std::vector<AlmanacDay> days = almanacDays();
  ASSERT_EQ(days.size(), 2u);
  ASSERT_GE(days[0].times.size(), 3u);

  TmuxSession session("env TZ=CST6CDT FISHIN_TODAY=" + TODAY + " " + harness::fishinBinary());
  ASSERT_TRUE(session.waitForScreen("Pick a location for predictions")) << session.screen();
  session.settledScreen();
  session.keys("C");
  ASSERT_TRUE(session.waitForScreen("Brindlemar's Fishin' Prediction")) << session.screen();
  ASSERT_TRUE(session.waitForScreenGone("Pick a location")) << session.screen();
  const std::string chart = session.settledScreen();

  EXPECT_TRUE(hasToken(chart, "Chart of Absher Predictions { 1994 }")) << chart;
  for (const AlmanacDay& day : days) {
    for (const std::string& time : day.times) EXPECT_TRUE(hasToken(chart, time)) << time << "\n" << chart;
    EXPECT_TRUE(hasToken(chart, std::to_string(day.percent) + "%")) << day.percent << "\n" << chart;
  }
  EXPECT_NE(chart.find("illuminated"), std::string::npos) << chart;
  EXPECT_NE(chart.find("Largemouth Bass"), std::string::npos) << chart;

  // Ten columns left from the last (638), then one more: the clock follows.
  const std::string first = columnTime(628), second = columnTime(627);
  ASSERT_FALSE(hasToken(chart, first)) << chart;
  session.keys("C-Left");
  ASSERT_TRUE(session.waitFor([&] { return hasToken(session.screen(), first); })) << first << "\n"
                                                                                  << session.screen();
  ASSERT_FALSE(hasToken(session.screen(), second)) << session.screen();
  session.keys("Left");
  ASSERT_TRUE(session.waitFor([&] { return hasToken(session.screen(), second); })) << second << "\n"
                                                                                   << session.screen();
  EXPECT_FALSE(hasToken(session.settledScreen(), first)) << session.screen();

  session.keys("Escape");
  ASSERT_TRUE(session.waitForScreen("Pick a location for predictions")) << session.screen();
  session.keys("Escape");
  EXPECT_TRUE(session.waitForExit()) << session.screen();
}

}  // namespace
