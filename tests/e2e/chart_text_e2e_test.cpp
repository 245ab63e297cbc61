// End-to-end test of the chart's texts in tmux: rise and set times, the moon line and the cursor's clock, read from the text capture.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "harness/temp_dir.h"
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

// The rows of fishin-almanac for days from the given day at a place ("LAT LON ZONE"), in
// Central time, each split into its fields: date, sunrise, sunset, moonrise, moonset, phase,
// nearness.
std::vector<std::vector<std::string>> almanacRows(const std::string& place, int month, int day, int days,
                                                  const std::string& arguments = "") {
  std::vector<std::vector<std::string>> rows;
  for (const std::vector<std::string>& fields :
       e2e::almanacRows(place + " " + std::to_string(month) + " " + std::to_string(day) + " " +
                        std::to_string(days) + " " + arguments))
    if (fields.size() == 7) rows.push_back(fields);
  return rows;
}

// The chosen day and the next, from fishin-almanac, for the first town of the gazetteer
// (the place without a profile).
std::vector<AlmanacDay> almanacDays() {
  std::vector<AlmanacDay> days;
  for (const std::vector<std::string>& fields : almanacRows(e2e::firstTownPlace(), MONTH, DAY, 2)) {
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
  ASSERT_NO_FATAL_FAILURE(e2e::openChart(session));
  const std::string chart = session.screen();

  EXPECT_NE(chart.find("Brindlemar's Fishin' Prediction"), std::string::npos) << chart;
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

  ASSERT_NO_FATAL_FAILURE(e2e::leaveChart(session));
}

// The row of the screen where the words stand together, -1 when on none: the first word, one
// or two blanks, then the second, with no digit or colon joined to either end.
int rowOf(const std::vector<std::string>& lines, const std::string& first, const std::string& second) {
  for (size_t r = 0; r < lines.size(); ++r)
    for (const char* gap : {" ", "  "})
      if (hasToken(lines[r], first + gap + second)) return static_cast<int>(r);
  return -1;
}

// Every "Rise" on the row has a time right after it and every "Set" a time right before it.
std::string wordsWithoutTimes(const std::string& line) {
  std::string lonely;
  auto timeAt = [&](size_t at) { return at < line.size() && line[at] >= '0' && line[at] <= '9'; };
  for (size_t at = line.find("Rise"); at != std::string::npos; at = line.find("Rise", at + 1)) {
    size_t next = at + 4;
    while (next < line.size() && next < at + 7 && line[next] == ' ') ++next;
    if (!timeAt(next) || next == at + 4) lonely += " Rise@" + std::to_string(at);
  }
  for (size_t at = line.find("Set"); at != std::string::npos; at = line.find("Set", at + 1)) {
    size_t before = at;
    while (before > 0 && at - before < 3 && line[before - 1] == ' ') --before;
    if (before == at || before == 0 || !timeAt(before - 1)) lonely += " Set@" + std::to_string(at);
  }
  return lonely;
}

// Burkesville on 15 May 2027: the sun's and the moon's rise and set times of that day and
// the next each stand beside their "Rise" or "Set", the moon's on a row above the sun's,
// in the symbols chart at three sizes; no "Rise" or "Set" stands alone.
TEST(ChartTextE2e, EveryRiseAndSetStandsBesideItsTime) {
  REQUIRE_TMUX();
  const std::vector<std::vector<std::string>> days = almanacRows("3647 8522 6", 5, 15, 2, "--year 2027");
  ASSERT_EQ(days.size(), 2u);
  std::vector<std::pair<std::string, std::string>> sun, moon;
  for (const std::vector<std::string>& day : days) {
    sun.push_back({"Rise", chartTime(day[1])});
    sun.push_back({chartTime(day[2]), "Set"});
    moon.push_back({"Rise", chartTime(day[3])});
    moon.push_back({chartTime(day[4]), "Set"});
  }
  for (const auto& [columns, rows] : {std::pair{80, 25}, std::pair{80, 30}, std::pair{200, 60}}) {
    SCOPED_TRACE(std::to_string(columns) + " x " + std::to_string(rows));
    const harness::TempDir dir("chart_rise_set");
    harness::writeFile(dir.file("userpro.fil"), e2e::burkesvilleProfile());
    harness::TmuxServer session;
    session.startScript("cd " + harness::shellQuote(dir.path()) +
                            " && env TZ=CST6CDT FISHIN_TODAY=2027-05-15 " + harness::fishinBinary() +
                            " --year 2027; echo PROGRAM ENDED $?; sleep 60",
                        columns, rows);
    ASSERT_TRUE(session.waitForScreen("Pick a location for predictions")) << session.screen();
    session.settledScreen();
    session.keys("C");
    ASSERT_TRUE(session.waitForScreen("Chart of Burkesville Predictions { 2027 }")) << session.screen();
    ASSERT_TRUE(session.waitForScreenGone("Calculating")) << session.screen();
    const std::string chart = session.settledScreen();
    const std::vector<std::string> lines = harness::screenLines(chart);
    int moonRow = -1;
    for (const auto& [first, second] : moon) {
      const int row = rowOf(lines, first, second);
      EXPECT_GE(row, 0) << first << " " << second << "\n" << chart;
      moonRow = std::max(moonRow, row);
    }
    for (const auto& [first, second] : sun) {
      const int row = rowOf(lines, first, second);
      EXPECT_GE(row, 0) << first << " " << second << "\n" << chart;
      EXPECT_GT(row, moonRow) << first << " " << second << " below the moon's times\n" << chart;
    }
    for (size_t r = 0; r < lines.size(); ++r) EXPECT_EQ(wordsWithoutTimes(lines[r]), "") << "row " << r << "\n" << chart;
    ASSERT_NO_FATAL_FAILURE(e2e::leaveChart(session));
  }
}

}  // namespace
