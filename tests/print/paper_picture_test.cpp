// Tests of the chart on paper: every ink reads on white by the WCAG contrast, on charts printed from the chart screen.
#include "print/paper_picture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>

#include "chart/chart_fixture.h"
#include "chart/chart_layout.h"
#include "chart/chart_screen.h"
#include "harness/png_image.h"
#include "harness/temp_dir.h"
#include "platform/pc/framebuffer.h"
#include "print/port_names.h"
#include "print/printer_models.h"
#include "print/screen_dump.h"
#include "selection/selection.h"

namespace {

// The least luminance contrast a line or a text on the paper must have.
constexpr double LEAST_CONTRAST = 3.0;

// The relative luminance of an sRGB colour 0xRRGGBB, as WCAG 2 defines it.
double relativeLuminance(uint32_t rgb) {
  auto linear = [](uint32_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(rgb >> 16 & 0xFF) + 0.7152 * linear(rgb >> 8 & 0xFF) +
         0.0722 * linear(rgb & 0xFF);
}

// The WCAG contrast ratio of two colours, 1 to 21.
double contrast(uint32_t a, uint32_t b) {
  const double la = relativeLuminance(a), lb = relativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The hue of a colour in degrees, or -1 for a grey.
double hue(uint32_t rgb) {
  const double r = (rgb >> 16 & 0xFF) / 255.0, g = (rgb >> 8 & 0xFF) / 255.0, b = (rgb & 0xFF) / 255.0;
  const double high = std::max({r, g, b}), low = std::min({r, g, b});
  if (high - low < 1e-9) return -1;
  double h = high == r ? (g - b) / (high - low) : high == g ? 2 + (b - r) / (high - low)
                                                            : 4 + (r - g) / (high - low);
  h *= 60;
  return h < 0 ? h + 360 : h;
}

TEST(PaperInks, EveryInkReadsOnThePaperAndKeepsItsScreenHue) {
  EXPECT_EQ(print::PAPER_INKS[0], print::PAPER_WHITE);  // the screen's background
  EXPECT_EQ(print::PAPER_INKS[15], 0x000000u);          // its white
  for (int c = 1; c < 16; ++c) {
    const uint32_t ink = print::PAPER_INKS[c];
    EXPECT_GE(contrast(ink, print::PAPER_WHITE), LEAST_CONTRAST) << c;
    if (c == 15) continue;
    const double screenHue = hue(pc::paletteRgb(c)), inkHue = hue(ink);
    if (screenHue < 0) {
      EXPECT_LT(inkHue, 0) << c << ": a grey stays grey";
    } else {
      const double apart = std::fabs(screenHue - inkHue);
      EXPECT_LT(std::min(apart, 360 - apart), 2.0) << c;
    }
  }
}

// The chart printed from the chart screen to a picture file, decoded.
class PaperChart : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(dir_.path().empty());
    ASSERT_EQ(chdir(dir_.path().c_str()), 0);
  }
  // Prints with 'P' and gives the picture, which is named after the chart's day; the key
  // loop then waits for the next key.
  harness::RgbImage printed(chart_test::ChartPc& fixture, int key) {
    print::setPortName("F0101.PNG");
    fixture.pc.input().key('P');
    fixture.pc.input().key(key);
    chart::chartKeyLoop();
    EXPECT_FALSE(print::lastPrintFailed());
    char file[10];
    print::portFileName(selection::current().month + 1, selection::current().day, file,
                        print::PICTURE_FILE_EXTENSION);
    return harness::decodePng(harness::readFile(file));
  }
  harness::TempDir dir_{"paper_picture"};
};

// The colours of the picture with the number of pixels of each.
std::map<uint32_t, int> coloursOf(const harness::RgbImage& image) {
  std::map<uint32_t, int> colours;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) ++colours[image.at(x, y)];
  return colours;
}

// Every colour on the paper, each line and text and the bands, reads against it.
void expectEveryColourReads(const harness::RgbImage& image, const char* chart) {
  ASSERT_EQ(image.width, 2560) << chart;
  const std::map<uint32_t, int> colours = coloursOf(image);
  ASSERT_GT(colours.count(print::PAPER_WHITE), 0u) << chart;
  ASSERT_GT(colours.size(), 5u) << chart;
  for (const auto& [colour, pixels] : colours) {
    if (colour == print::PAPER_WHITE) continue;
    EXPECT_GE(contrast(colour, print::PAPER_WHITE), LEAST_CONTRAST)
        << chart << ": 0x" << std::hex << colour << std::dec << " on " << pixels << " pixels";
  }
}

// The times on a band: texts in the paper's colour inside the band's ink (between its top
// and bottom rows, which no text reaches), found as runs of screen columns that hold such
// text. For each run, the band's ink around it and its contrast with the text.
struct BandTexts {
  int count = 0;
  double leastContrast = 21;
};

BandTexts bandTexts(const harness::RgbImage& image, int top, int bottom) {
  BandTexts found;
  int lastTextColumn = -100;
  for (int x = 0; x < 640; ++x) {
    const uint32_t band = image.at(4 * x, 4 * top);
    if (band == print::PAPER_WHITE || image.at(4 * x, 4 * bottom) != band) continue;
    bool text = false;
    for (int y = top + 1; y < bottom; ++y) text = text || image.at(4 * x, 4 * y) == print::PAPER_WHITE;
    if (!text) continue;
    if (x - lastTextColumn > 12) ++found.count;  // the gap between two times
    lastTextColumn = x;
    found.leastContrast = std::min(found.leastContrast, contrast(band, print::PAPER_WHITE));
  }
  return found;
}

TEST_F(PaperChart, TheGuideShownAndHiddenReadsOnPaper) {
  chart_test::ChartPc fixture;
  chart::startChartGraphics();
  chart::drawChartDisplay();
  const harness::RgbImage shown = printed(fixture, 'T');
  expectEveryColourReads(shown, "guide shown");
  EXPECT_GT(coloursOf(shown).count(print::PAPER_INKS[11]), 0u);  // the guide's lines

  chart::drawChartDisplay();  // 'T' hid the guide
  const harness::RgbImage hidden = printed(fixture, 27);
  expectEveryColourReads(hidden, "guide hidden");
  EXPECT_EQ(coloursOf(hidden).count(print::PAPER_INKS[11]), 0u);
}

TEST_F(PaperChart, TheTimesOnBothBandsRead) {
  // 12 July: the moon rises and sets inside the chart, and so does the sun, twice.
  chart_test::ChartPc fixture(pc::VGA, 6, 12);
  chart::startChartGraphics();
  chart::drawChartDisplay();
  const harness::RgbImage image = printed(fixture, 27);
  expectEveryColourReads(image, "12 July");
  const chart::ChartLayout& l = *chart::chartGeometry().layout;
  for (const auto& [name, top, bottom] :
       {std::tuple{"moon", l.moonBandTop, l.moonBandBottom},
        std::tuple{"sun", l.sunBandTop, l.sunBandBottom}}) {
    const BandTexts texts = bandTexts(image, top, bottom);
    EXPECT_GE(texts.count, 2) << name << ": a rise and a set time";
    EXPECT_GE(texts.leastContrast, LEAST_CONTRAST) << name;
  }
}

}  // namespace
