// End-to-end test in tmux of the day's periods and the month's ratings: the chart's L list and the calendar's R key against fishin-almanac.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "harness/tmux_session.h"
#include "program_screens.h"

namespace {

using harness::TmuxSession;

// 20 January 1994 at the first town of the gazetteer (the place without a profile).
const std::string TODAY = "1994-01-20";

std::vector<std::string> words(const std::string& line) {
  std::vector<std::string> out;
  std::istringstream in(line);
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// The screen's word is the text, or the text run into a block symbol of the picture.
bool sameWord(const std::string& shown, const std::string& text) {
  return shown.compare(0, text.size(), text) == 0 &&
         (shown.size() == text.size() || static_cast<unsigned char>(shown[text.size()]) >= 0x80);
}

// A line of the screen holds these words one after the other.
bool hasWordsInOrder(const std::string& screen, const std::vector<std::string>& wanted) {
  for (const std::string& line : harness::screenLines(screen)) {
    const std::vector<std::string> w = words(line);
    for (size_t at = 0; at + wanted.size() <= w.size(); ++at)
      if (std::equal(wanted.begin(), wanted.end(), w.begin() + static_cast<long>(at),
                     [](const std::string& a, const std::string& b) { return sameWord(b, a); }))
        return true;
  }
  return false;
}

// The background colour (0-15) of each cell of a row of tmux's capture with escapes.
std::vector<int> backgrounds(const std::string& line) {
  std::vector<int> out;
  int background = 0;
  for (size_t i = 0; i < line.size();) {
    if (line[i] == '\x1b' && i + 1 < line.size() && line[i + 1] == '[') {
      const size_t end = line.find('m', i);
      if (end == std::string::npos) break;
      std::istringstream codes(line.substr(i + 2, end - i - 2));
      for (std::string code; std::getline(codes, code, ';');) {
        const int c = code.empty() ? 0 : std::stoi(code);
        if (c == 0 || c == 49) background = 0;
        if (c >= 40 && c <= 47) background = c - 40;
        if (c >= 100 && c <= 107) background = c - 100 + 8;
      }
      i = end + 1;
      continue;
    }
    out.push_back(background);
    // One cell per character: skip the continuation bytes of UTF-8.
    ++i;
    while (i < line.size() && (static_cast<unsigned char>(line[i]) & 0xC0) == 0x80) ++i;
  }
  return out;
}

TEST(RatingsE2e, TheChartsListAndTheCalendarsColoursAreTheAlmanacs) {
  REQUIRE_TMUX();
  const auto periods = e2e::almanacRows("--periods " + e2e::firstTownPlace() + " 1 20");
  const auto outlook = e2e::almanacRows("--outlook " + e2e::firstTownPlace() + " 1");
  ASSERT_GE(periods.size(), 4u);
  ASSERT_EQ(outlook.size(), 31u);

  TmuxSession session("env TZ=CST6CDT FISHIN_TODAY=" + TODAY + " " + harness::fishinBinary());
  ASSERT_TRUE(session.waitForScreen("Pick a location for predictions")) << session.screen();
  session.settledScreen();
  ASSERT_NO_FATAL_FAILURE(e2e::openChart(session));
  EXPECT_TRUE(e2e::shows(session, "Brindlemar's Fishin' Prediction")) << session.screen();

  // L: the day's rating and word, and every period with its times and strength.
  session.keys("L");
  const std::vector<std::string>& day = outlook[19];
  ASSERT_TRUE(session.waitFor([&] {
    return hasWordsInOrder(session.screen(), {"rating", day[1], day[2]});
  })) << day[1] << " " << day[2] << "\n" << session.screen();
  const std::string list = session.settledScreen();
  for (const auto& p : periods)
    EXPECT_TRUE(hasWordsInOrder(list, {p[1], p[2], p[3], p[4], p[5]})) << p[1] << " " << p[3] << "\n" << list;
  // Any key closes it; the chart goes on.
  session.keys("x");
  ASSERT_TRUE(session.waitFor([&] { return !hasWordsInOrder(session.screen(), {"rating", day[1]}); }))
      << session.screen();
  EXPECT_NE(session.settledScreen().find("Largemouth Bass"), std::string::npos);
  session.keys("Escape");
  ASSERT_TRUE(session.waitForScreen("Pick a location for predictions")) << session.screen();

  // The date screen's calendar: the key on its frame, and R colours each day by its word.
  session.keys("B");
  ASSERT_TRUE(session.waitForScreen(" R: ratings ")) << session.screen();
  ASSERT_FALSE(hasWordsInOrder(session.settledScreen(), {"Best", "Good", "Fair", "Poor"}));
  session.keys("R");
  ASSERT_TRUE(session.waitForScreen(" Best Good Fair Poor ")) << session.screen();
  const std::vector<std::string> rows = harness::screenLines(session.settledScreenWithColours());
  // January 1994 begins on a Saturday; the 20th is highlighted (red).
  const int firstWeekday = 6;
  const int expectedBackground[] = {2, 6, 3, 0};  // Best, Good, Fair, Poor
  const char* names[] = {"Best", "Good", "Fair", "Poor"};
  for (int d = 1; d <= 31; ++d) {
    const int cell = firstWeekday + d - 1;
    const size_t row = static_cast<size_t>(14 + cell / 7);
    const size_t column = static_cast<size_t>(50 + 3 * (cell % 7));
    ASSERT_LT(row, rows.size());
    const std::vector<int> cells = backgrounds(rows[row]);
    ASSERT_LT(column + 1, cells.size());
    int word = 0;
    while (word < 4 && outlook[static_cast<size_t>(d - 1)][2] != names[word]) ++word;
    ASSERT_LT(word, 4) << d;
    EXPECT_EQ(cells[column], d == 20 ? 1 : expectedBackground[word]) << "January " << d << " " << names[word];
    EXPECT_EQ(cells[column + 1], d == 20 ? 1 : expectedBackground[word]) << "January " << d;
  }
  // One Escape closes the calendar and the day's box, the next the month menu; a third would
  // end the program, so each goes on its own once the one before has taken effect.
  session.keys("Escape");
  ASSERT_TRUE(session.waitFor([&] { return !e2e::shows(session, " R: ratings "); }))
      << session.screen();
  session.keys("Escape");
  ASSERT_TRUE(session.waitFor([&] { return e2e::menuShown(session); })) << session.screen();
  ASSERT_NO_FATAL_FAILURE(e2e::endFromMenu(session));
}

}  // namespace
