// End-to-end test of printing in tmux: the HP LaserJet on the dated file, the chart printed with 'P'.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "chart/chart_layout.h"
#include "harness/tmux_session.h"

namespace {

using harness::TmuxSession;

bool shows(const TmuxSession& session, const std::string& text) {
  return session.screen().find(text) != std::string::npos;
}
bool menuShown(const TmuxSession& session) { return shows(session, "Pick a location for predictions"); }
bool chartShown(const TmuxSession& session) {
  return !shows(session, "Pick a location") && shows(session, "\u2580");
}

// The raster lines of a PCL stream: the data of every ESC * b n W.
std::vector<std::vector<uint8_t>> rasterLines(const std::vector<uint8_t>& stream) {
  std::vector<std::vector<uint8_t>> lines;
  const std::string text(stream.begin(), stream.end());
  for (size_t at = text.find("\x1b*b"); at != std::string::npos; at = text.find("\x1b*b", at)) {
    at += 3;
    size_t end = at;
    while (end < text.size() && isdigit(static_cast<unsigned char>(text[end]))) ++end;
    if (end >= text.size() || text[end] != 'W' || end == at) continue;
    size_t count = std::stoul(text.substr(at, end - at));
    if (end + 1 + count > stream.size()) break;
    lines.emplace_back(stream.begin() + end + 1, stream.begin() + end + 1 + count);
    at = end + 1 + count;
  }
  return lines;
}

TEST(PrintE2e, LaserJetPrintOfTheChartGoesToTheDatedFile) {
  REQUIRE_TMUX();
  TmuxSession session("env TZ=EST5EDT " + harness::fishinBinary());
  ASSERT_TRUE(session.waitFor([&] { return menuShown(session); })) << session.screen();
  session.settledScreen();

  // "Assign a printer and output port", page 2, HP LaserJet (item M), the dated file (J).
  session.keys("F");
  ASSERT_TRUE(session.waitForScreen("AMT Office Printer")) << session.screen();
  session.keys("Right Right");
  ASSERT_TRUE(session.waitForScreen("HP LaserJet")) << session.screen();
  session.keys("m");
  ASSERT_TRUE(session.waitForScreen("Connect to")) << session.screen();
  session.keys("J");
  ASSERT_TRUE(session.waitForScreen("styled for HP LaserJet")) << session.screen();
  EXPECT_TRUE(shows(session, ".DAT \u25c4")) << session.screen();

  // The chart without the species guide, printed, then left; then the program ends.
  session.keys("C");
  ASSERT_TRUE(session.waitFor([&] { return chartShown(session); })) << session.screen();
  session.settledScreen();
  session.keys("T");
  session.settledScreen();
  session.keys("P");
  session.settledScreen();
  EXPECT_TRUE(chartShown(session)) << session.screen();
  session.keys("Escape");
  ASSERT_TRUE(session.waitFor([&] { return menuShown(session); })) << session.screen();
  session.keys("Escape");
  ASSERT_TRUE(session.waitForExit()) << session.screen();

  std::vector<std::filesystem::path> prints;
  for (const auto& entry : std::filesystem::directory_iterator(session.directory())) {
    std::string name = entry.path().filename().string();
    if (name.size() == 9 && name[0] == 'F' && name.substr(5) == ".DAT") prints.push_back(entry.path());
  }
  ASSERT_EQ(prints.size(), 1u);
  std::ifstream in(prints[0], std::ios::binary);
  std::vector<uint8_t> stream{std::istreambuf_iterator<char>(in), {}};
  const std::string text(stream.begin(), stream.end());
  EXPECT_EQ(text.rfind("\x1b*t150R\x1b*p300x\x1b*p300Y\x1b*r1A", 0), 0u);
  EXPECT_EQ(text.substr(text.size() - 7), std::string("\x1b*rB\x0c\x1b" "E"));

  // 8 by 6 inches at 150 dpi: 1200 lines of 900 dots, the screen turned a quarter turn.
  std::vector<std::vector<uint8_t>> lines = rasterLines(stream);
  ASSERT_EQ(lines.size(), 1200u);
  const long fDown = 1875;  // printer dots per screen pixel, times 1000
  const long fAcross = 1875;
  std::vector<std::vector<uint8_t>> screen(640, std::vector<uint8_t>(480));
  for (int r = 0; r < 1200; ++r) {
    ASSERT_EQ(lines[r].size(), 113u);
    int x = std::min(639, static_cast<int>(std::lround((1199 - r) * 1000.0 / fDown)));
    for (int v = 0; v < 900; ++v) {
      int y = std::min(479, static_cast<int>(std::lround(v * 1000.0 / fAcross)));
      if (lines[r][v / 8] & (0x80 >> (v % 8))) screen[x][y] = 1;
    }
  }
  // The curve: a dot between the clock scale and the baseline in nearly every column,
  // at heights that vary along the day.
  const chart::ChartLayout& layout = chart::CHART_LAYOUTS[2];
  int columnsWithDot = 0;
  std::set<int> heights;
  for (int x = 2; x < 637; ++x) {
    for (int y = layout.topLineY + 2; y < layout.baselineY - 1; ++y) {
      if (screen[x][y]) {
        ++columnsWithDot;
        heights.insert(y);
        break;
      }
    }
  }
  EXPECT_GT(columnsWithDot, 600);
  EXPECT_GT(heights.size(), 40u);
}

}  // namespace
