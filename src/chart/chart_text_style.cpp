// The chart's text styles per display class and the checked font change.
#include "chart/chart_text_style.h"

#include <cstdio>
#include <cstdlib>

#include "chart/chart_layout.h"
#include "platform/graphics.h"

namespace chart {
namespace {

void changeFont(int font, int charSize) {
  pc::graphResult();
  pc::setTextStyle(font, pc::HORIZ_DIR, charSize);
  int code = pc::graphResult();
  if (code != pc::grOk) failGraphics(code);
}

}  // namespace

[[noreturn]] void failGraphics(int code) {
  pc::closeGraphics();
  std::printf(" Graphics System Error: %s\n", pc::graphErrorMsg(code));
  std::fflush(stdout);
  std::exit(1);
}

void selectTextStyle(ChartTextStyle style) {
  const ChartGeometry& g = chartGeometry();
  if (g.displayClass == 0) {
    switch (style) {
      case STYLE_PLAIN:
        changeFont(pc::SMALL_FONT, pc::USER_CHAR_SIZE);
        pc::setUserCharSize(1, 1, 3, 4);
        break;
      case STYLE_DAY:
        changeFont(pc::SMALL_FONT, pc::USER_CHAR_SIZE);
        pc::setUserCharSize(2, 1, 3, 4);
        break;
      case STYLE_HEADING:
        changeFont(pc::TRIPLEX_FONT, pc::USER_CHAR_SIZE);
        pc::setUserCharSize(1, 1, 1, 4);
        break;
      case STYLE_PHASE:
        changeFont(pc::SMALL_FONT, pc::USER_CHAR_SIZE);
        pc::setUserCharSize(3, 2, 3, 4);
        break;
    }
    return;
  }
  switch (style) {
    case STYLE_PLAIN:
    case STYLE_PHASE:
      changeFont(pc::DEFAULT_FONT, 1);
      break;
    case STYLE_DAY:
      changeFont(pc::SANS_SERIF_FONT, 1);
      break;
    case STYLE_HEADING:
      changeFont(pc::TRIPLEX_FONT, g.layout->headingSize);
      break;
  }
}

void drawStyledText(ChartTextStyle style, int x, int y, const char* text) {
  selectTextStyle(style);
  pc::outTextXY(x, y, text);
  selectTextStyle(STYLE_PLAIN);
}

}  // namespace chart
