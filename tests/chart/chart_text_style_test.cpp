// Tests of the chart's text styles: the font and size each style picks in each display class.
#include "chart/chart_text_style.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "chart/chart_layout.h"
#include "chart/chart_screen.h"
#include "chart_fixture.h"
#include "platform/pc/graphics.h"

namespace {

using chart_test::ChartPc;

// Checks text styles by measurement: the font now set is not read back, but the width and height
// of one sample text are compared with those under an explicitly set font. Both sides work on the
// graphics library's single current text style, so measuring and setting must alternate in the
// right order, after the chart graphics have been started for the adapter.
const std::string SAMPLE = "Catfish Best 12:00";

// The box of the sample text in the style now set.
std::pair<int, int> sampleBox() { return {pc::textWidth(SAMPLE), pc::textHeight(SAMPLE)}; }

// The four factors count only when size is USER_CHAR_SIZE; they scale width by multX/divX and
// height by multY/divY. For example, 3, 2, 3, 4 gives one and a half times the width and three
// quarters of the height.
struct Font {
  int font, size, multX, divX, multY, divY;
};

std::pair<int, int> boxIn(const Font& f) {
  pc::setTextStyle(f.font, pc::HORIZ_DIR, f.size);
  if (f.size == pc::USER_CHAR_SIZE) pc::setUserCharSize(f.multX, f.divX, f.multY, f.divY);
  return sampleBox();
}

TEST(ChartTextStyle, EachStylePicksItsFontInEachDisplayClass) {
  const int U = pc::USER_CHAR_SIZE;
  struct Case {
    pc::GraphicsDriver adapter;
    Font plain, day, heading, phase;
  } cases[] = {
      {pc::CGA,
       {pc::SMALL_FONT, U, 1, 1, 3, 4},
       {pc::SMALL_FONT, U, 2, 1, 3, 4},
       {pc::TRIPLEX_FONT, U, 1, 1, 1, 4},
       {pc::SMALL_FONT, U, 3, 2, 3, 4}},
      {pc::EGA,
       {pc::DEFAULT_FONT, 1, 1, 1, 1, 1},
       {pc::SANS_SERIF_FONT, 1, 1, 1, 1, 1},
       {pc::TRIPLEX_FONT, 3, 1, 1, 1, 1},
       {pc::DEFAULT_FONT, 1, 1, 1, 1, 1}},
      {pc::VGA,
       {pc::DEFAULT_FONT, 1, 1, 1, 1, 1},
       {pc::SANS_SERIF_FONT, 1, 1, 1, 1, 1},
       {pc::TRIPLEX_FONT, 4, 1, 1, 1, 1},
       {pc::DEFAULT_FONT, 1, 1, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    ChartPc fixture(c.adapter);
    chart::startChartGraphics();
    const int displayClass = chart::chartGeometry().displayClass;
    SCOPED_TRACE(displayClass);
    const std::pair<chart::ChartTextStyle, Font> styles[] = {{chart::STYLE_PLAIN, c.plain},
                                                             {chart::STYLE_DAY, c.day},
                                                             {chart::STYLE_HEADING, c.heading},
                                                             {chart::STYLE_PHASE, c.phase}};
    for (const auto& [style, font] : styles) {
      chart::selectTextStyle(style);
      // Must be measured before boxIn, which replaces the current style; otherwise the font would
      // be compared with itself.
      const std::pair<int, int> chosen = sampleBox();
      EXPECT_EQ(chosen, boxIn(font)) << "style " << style;
    }
    // The styles are told apart by their boxes, so the comparisons above mean something.
    EXPECT_NE(boxIn(c.plain), boxIn(c.day));
    EXPECT_NE(boxIn(c.plain), boxIn(c.heading));
  }
}

TEST(ChartTextStyle, AStyledTextGoesBackToThePlainStyle) {
  for (pc::GraphicsDriver adapter : {pc::CGA, pc::VGA}) {
    ChartPc fixture(adapter);
    chart::startChartGraphics();
    chart::selectTextStyle(chart::STYLE_PLAIN);
    const std::pair<int, int> plain = sampleBox();
    // On VGA the phase style has the same font as the plain one, so there it can't show a missing
    // return to plain; on CGA its wider letters can.
    for (chart::ChartTextStyle style : {chart::STYLE_DAY, chart::STYLE_HEADING, chart::STYLE_PHASE}) {
      chart::drawStyledText(style, 100, 100, "Best");
      EXPECT_EQ(sampleBox(), plain) << "adapter " << adapter << " style " << style;
    }
  }
}

}  // namespace
