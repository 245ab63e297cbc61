// The chart's text styles per display class and the checked font change.
#include "chart/chart_text_style.h"

#include <cstdio>
#include <cstdlib>

#include "chart/chart_layout.h"
#include "platform/pc/graphics.h"
#include "platform/pc/termination.h"

namespace chart {
namespace {

const char* finalMessage = "";

// Runs at the end of the program's normal shutdown: the message goes out on the restored
// terminal and the program ends with status 1 whatever the shutdown gave.
void printFinalMessageAndEnd() {
  std::fputs(finalMessage, stdout);
  std::fflush(stdout);
  std::_Exit(1);
}

void changeFont(int font, int charSize) {
  pc::graphResult();
  pc::setTextStyle(font, pc::HORIZ_DIR, charSize);
  int code = pc::graphResult();
  if (code != pc::grOk) failGraphics(code);
}

}  // namespace

[[noreturn]] void failGraphics(int code) {
  pc::closeGraphics();
  static char message[128];
  std::snprintf(message, sizeof message, " Graphics System Error: %s\n", pc::graphErrorMsg(code));
  endAfterGraphicsFailure(message);
}

[[noreturn]] void endAfterGraphicsFailure(const char* message) {
  finalMessage = message;
  // The program's own shutdown saves the profile, so this run's changes are kept, and puts
  // the terminal back; it ends by exit, which then prints the message.
  if (pc::TerminationHandler shutdown = pc::terminationHandler()) {
    std::atexit(printFinalMessageAndEnd);
    shutdown();
    std::exit(1);
  }
  std::fputs(finalMessage, stdout);
  std::fflush(stdout);
  std::exit(1);
}

void selectTextStyle(ChartTextStyle style) {
  const ChartGeometry& g = chartGeometry();
  if (style == STYLE_LIST) {
    changeFont(pc::DEFAULT_FONT, 1);
    return;
  }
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
      case STYLE_LIST:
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
    case STYLE_LIST:
      break;
  }
}

void drawStyledText(ChartTextStyle style, int x, int y, const char* text) {
  selectTextStyle(style);
  pc::outTextXY(x, y, text);
  selectTextStyle(STYLE_PLAIN);
}

}  // namespace chart
