// End-to-end test of the chart in kitty's default 80 x 25 window (720 x 450 pixels, smaller than the picture) under Xvfb: every text reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "chart/day_chart.h"
#include "harness/headless_pc.h"
#include "harness/kitty_window.h"
#include "harness/png_image.h"
#include "harness/temp_dir.h"
#include "harness/tmux_session.h"
#include "platform/pc/cp437.h"
#include "platform/pc/framebuffer.h"
#include "platform/pc/graphics.h"
#include "platform/terminal/framebuffer_encoder.h"
#include "program_screens.h"

namespace {

// The texts the chart draws for that place and day, as it waits for its first key.
std::vector<std::string> chartTexts() {
  harness::HeadlessPc pc(1810000000, "CST6CDT");
  chart::drawDayChart("Burkesville", 3647, 8522, 6, 2027, 4, 15);
  std::vector<std::string> texts;
  for (const pc::TextRun& run : pc::framebuffer().texts) {
    std::string text = pc::cp437ToUtf8(run.text);  // as the terminal shows it
    text.erase(0, text.find_first_not_of(' '));
    text.erase(text.find_last_not_of(' ') + 1);
    if (!text.empty()) texts.push_back(text);
  }
  pc::closeGraphics();
  return texts;
}

// The byte where the character of the given column begins in a UTF-8 row.
size_t utf8Offset(const std::string& row, int column) {
  size_t at = 0;
  for (int c = 0; c < column && at < row.size(); ++c) {
    const unsigned char lead = static_cast<unsigned char>(row[at]);
    at += lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  }
  return at;
}

// A text's words with single blanks between them.
std::string words(const std::string& text) {
  std::istringstream in(text);
  std::string out;
  for (std::string word; in >> word;) out += (out.empty() ? "" : " ") + word;
  return out;
}

TEST(KittyE2e, InTheDefaultWindowEveryTextOfTheChartReads) {
  if (!harness::kittyAvailable()) GTEST_SKIP() << "Xvfb, kitty or ImageMagick is not installed";
  const std::vector<std::string> expected = chartTexts();
  ASSERT_GT(expected.size(), 40u);

  const harness::TempDir dir("kitty_e2e");
  harness::writeFile(dir.file("userpro.fil"), e2e::burkesvilleProfile());
  harness::KittyWindow kitty("env TZ=CST6CDT FISHIN_TODAY=2027-05-15 " + harness::fishinBinary() + " --year 2027",
                             dir.path());
  ASSERT_TRUE(kitty.started());
  ASSERT_TRUE(kitty.waitForText("Pick a location for predictions")) << kitty.text();
  kitty.settledText();
  int width = 0, height = 0;
  ASSERT_TRUE(kitty.windowSize(width, height));
  EXPECT_LT(height, 480) << "a window smaller than the picture: " << width << " x " << height;
  kitty.type("C");
  ASSERT_TRUE(kitty.waitForText("Chart of Burkesville Predictions { 2027 }")) << kitty.text();
  ASSERT_TRUE(kitty.waitForTextGone("Calculating")) << kitty.text();
  ASSERT_TRUE(kitty.waitForTextGone("Smoothing")) << kitty.text();
  const std::string screen = kitty.settledText();

  // Every text the chart draws is on the screen as characters, whole: on a row over the
  // picture, or in the side panel right of it, where a long line is wrapped.
  const terminal::EncoderPlacement p =
      terminal::placementFor({terminal::GraphicsProtocol::Kitty, 80, 25, width / 80, height / 25}, 640, 480);
  ASSERT_TRUE(p.textsAsCharacters);
  const std::vector<std::string> rows = harness::screenLines(screen);
  std::string panel;
  for (const std::string& row : rows) panel += " " + row.substr(std::min(utf8Offset(row, p.column + p.imageColumns), row.size()));
  panel = words(panel);
  for (const std::string& text : expected) {
    const bool onARow = std::any_of(rows.begin(), rows.end(), [&](const std::string& row) {
      return row.find(text) != std::string::npos;
    });
    EXPECT_TRUE(onARow || panel.find(words(text)) != std::string::npos) << '"' << text << "\"\n" << screen;
  }

  // The characters are seen over the picture: a person (OCR) reads the long names, and the
  // picture's colours are there around them.
  const std::string shot = dir.file("chart.png");
  ASSERT_TRUE(kitty.screenshot(shot));
  const harness::RgbImage image = harness::decodePng(harness::readFile(shot));
  ASSERT_EQ(image.width, width);
  ASSERT_EQ(image.height, height);
  int yellow = 0, cyan = 0;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      yellow += image.at(x, y) == pc::paletteRgb(14);
      const uint32_t c = image.at(x, y);  // the thin lines' light cyan, scaled with filtering
      cyan += (c >> 16) < 0x60 && ((c >> 8) & 255) > 0x80 && (c & 255) > 0x80;
    }
  EXPECT_GT(yellow, 1000) << "the moon's band and the rules";
  EXPECT_GT(cyan, 300) << "the species' lines";
  if (std::system("command -v tesseract >/dev/null") == 0) {
    harness::runCommand("convert " + harness::shellQuote(shot) + " -resize 300% -colorspace Gray " +
                        harness::shellQuote(dir.file("big.png")) + " && tesseract " +
                        harness::shellQuote(dir.file("big.png")) + " " + harness::shellQuote(dir.file("read")) +
                        " --psm 11 >/dev/null 2>&1");
    const std::string read = harness::readFile(dir.file("read.txt"));
    for (const char* name : {"Burkesville", "Largemouth Bass", "Striped Bass", "White Bass", "Walleye",
                             "Crappie", "Catfish", "Sunfish", "Trout"})
      EXPECT_NE(read.find(name), std::string::npos) << name << " in what OCR reads:\n" << read;
  }
  kitty.type("\x1b");
  EXPECT_TRUE(kitty.waitForText("Pick a location for predictions")) << kitty.text();
}

}  // namespace
