// End-to-end test of printing in tmux: the HP LaserJet on the dated file, the chart printed with 'P'.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "chart/chart_layout.h"
#include "harness/png_image.h"
#include "harness/temp_dir.h"
#include "harness/tmux_session.h"
#include "program_screens.h"
#include "places/gazetteer.h"

namespace {

using harness::TmuxSession;

using e2e::chartShown;
using e2e::shows;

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

// The day of the print (10 September): its curve rises and falls many times and stays
// between the hour scale and the baseline all day.
constexpr int PRINT_MONTH = 9;
constexpr int PRINT_DAY = 10;
const std::string PRINT_TODAY = "1994-09-10";
const std::string PRINT_FILE = "F0910.DAT";

// The smoothed activity curve of the first town of the gazetteer (the place without a
// profile) on a day, from fishin-almanac in the zone of the print test.
std::vector<float> curveOfDay(int month, int day) {
  std::vector<float> curve;
  const std::string almanac = harness::shellQuote(harness::binaryPath("fishin-almanac"));
  const std::string command = "env TZ=EST5EDT " + almanac + " --curve " + e2e::firstTownPlace() +
                              " " + std::to_string(month) + " " + std::to_string(day);
  std::istringstream out(harness::runCommand(command));
  int x;
  float value;
  while (out >> x >> value && x == static_cast<int>(curve.size())) curve.push_back(value);
  return curve;
}

TEST(PrintE2e, LaserJetPrintOfTheChartGoesToTheDatedFile) {
  REQUIRE_TMUX();
  ASSERT_STREQ(places::townName(0, 0, 0), "Absher");
  TmuxSession session("env TZ=EST5EDT FISHIN_TODAY=" + PRINT_TODAY + " " + harness::fishinBinary());
  // The HP LaserJet on the dated file (J).
  ASSERT_NO_FATAL_FAILURE(e2e::openLaserJetPortWindow(session));
  session.keys("J");
  ASSERT_TRUE(session.waitForScreen("styled for HP LaserJet")) << session.screen();
  EXPECT_TRUE(shows(session, PRINT_FILE + " \u25c4")) << session.screen();

  // The chart without the species guide, printed, then left; then the program ends.
  ASSERT_NO_FATAL_FAILURE(e2e::openChart(session));
  session.keys("T");
  session.settledScreen();
  session.keys("P");
  session.settledScreen();
  EXPECT_TRUE(chartShown(session)) << session.screen();
  ASSERT_NO_FATAL_FAILURE(e2e::leaveChart(session));

  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(session.directory()))
    files.push_back(entry.path().filename().string());
  std::sort(files.begin(), files.end());
  ASSERT_EQ(files, (std::vector<std::string>{PRINT_FILE, "userpro.fil"}));
  std::ifstream in(session.directory() + "/" + PRINT_FILE, std::ios::binary);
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

  // The curve of the day as the program computes it for the place, drawn from the baseline
  // up by its value in pixels. Every column carries its dot within a dot or two of printer
  // scaling, and above the curve, up to the hour scale, the chart is bare but for the axis
  // figures on the left and the midnight rules.
  std::vector<float> curve = curveOfDay(PRINT_MONTH, PRINT_DAY);
  ASSERT_EQ(curve.size(), 640u);
  const chart::ChartLayout& layout = chart::CHART_LAYOUTS[2];
  const int belowScale = layout.midnightTop + 8;  // below the hour ticks and their figures
  const int rightOfFigures = 48;
  auto curveRow = [&](int x) { return layout.baselineY - static_cast<int>(curve[x]); };
  auto dotsBetween = [&](int x, int top, int bottom) {
    int dots = 0;
    for (int y = std::max(top, 0); y <= std::min(bottom, 479); ++y) dots += screen[x][y];
    return dots;
  };
  std::string misses, strays;
  for (int x = 2; x < 638; ++x) {
    const int row = curveRow(x);
    ASSERT_GT(row, belowScale) << "the curve of the pinned day leaves the chart at column " << x;
    if (dotsBetween(x, row - 2, row + 2) == 0)
      misses += " " + std::to_string(x) + "@" + std::to_string(row);
    // The line from a neighbouring column may reach up to the neighbour's row.
    const int top = std::min({row, curveRow(x - 1), curveRow(x + 1)}) - 2;
    const int ruleBottom = belowScale + 40;
    const bool midnightRule =
        dotsBetween(x, layout.midnightTop, ruleBottom) == ruleBottom - layout.midnightTop + 1;
    if (x >= rightOfFigures && !midnightRule && dotsBetween(x, belowScale, top - 1) > 0)
      strays += " " + std::to_string(x);
  }
  EXPECT_EQ(misses, "") << "columns without the curve's dot (column@row)";
  EXPECT_EQ(strays, "") << "columns with dots above the curve";
}

// The picture entry saved in the profile on 15 May, printed from the chart of 10 September:
// the file is named after the chart's day, and the chart says for a moment where it went.
TEST(PrintE2e, ThePictureIsSavedUnderTheChartsDayAndTheChartSaysSo) {
  REQUIRE_TMUX();
  const harness::TempDir source("print_e2e_profile");
  const std::string profile = source.file("userpro.fil");
  harness::writeFile(profile, "A A A  56 F0515.PNG   LAT    LON  TimeZone \n........NAME........ ##,## ###,## ##\n");
  const std::string script = "cp " + harness::shellQuote(profile) + " . && exec " + harness::shellQuote(harness::fishinBinary());
  TmuxSession session("env TZ=EST5EDT FISHIN_TODAY=" + PRINT_TODAY + " sh -c " + harness::shellQuote(script));
  ASSERT_TRUE(session.waitForScreen("styled for HP LaserJet \u00bb F0515.PNG")) << session.screen();
  ASSERT_NO_FATAL_FAILURE(e2e::openChart(session));
  session.keys("P");
  ASSERT_TRUE(session.waitForScreen("Saved F0910.PNG")) << session.screen();
  EXPECT_TRUE(session.waitForScreenGone("Saved F0910.PNG")) << session.screen();
  ASSERT_NO_FATAL_FAILURE(e2e::leaveChart(session));

  EXPECT_EQ(harness::directoryEntries(session.directory()),
            (std::vector<std::string>{"F0910.PNG", "userpro.fil"}));
  const harness::RgbImage picture = harness::decodePng(harness::readFile(session.directory() + "/F0910.PNG"));
  EXPECT_EQ(picture.width, 2560);
  EXPECT_EQ(picture.height, 1920);
}

}  // namespace
