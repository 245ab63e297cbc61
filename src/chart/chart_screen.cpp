// The chart screen: graphics start, the display block, status band, Working mark, cursor and keys.
#include "chart/chart_screen.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>

#include "chart/activity_curve.h"
#include "chart/chart_break.h"
#include "chart/chart_drawing.h"
#include "chart/chart_layout.h"
#include "chart/chart_prediction.h"
#include "chart/chart_sweep.h"
#include "chart/chart_text_style.h"
#include "chart/period_list.h"
#include "platform/pc/clock.h"
#include "platform/pc/graphics.h"
#include "platform/pc/key_codes.h"
#include "platform/pc/keyboard.h"
#include "platform/pc/mouse_driver.h"
#include "platform/pc/presenter.h"
#include "print/printer_ready.h"
#include "print/screen_dump.h"
#include "textui/mouse_keys.h"
#include "textui/screen.h"

namespace chart {
namespace {

constexpr int LAST_COLUMN = 638;
constexpr int IDLE_WAIT_MS = 20;
// How long the status band shows what a print did ("Saved F0515.PNG").
constexpr int PRINT_NOTICE_MS = 2000;

bool working = false;
int16_t cursorX = LAST_COLUMN;

// The Ctrl-Break hook, in force only while the chart screen is shown.
void breakOutOfChart() {
  working = false;
  setKeepCurve(false);
  pc::closeGraphics();
  pc::clearBreakHandler();
  throw ChartBreak{};
}

void drawCursorLine() {
  const ChartLayout& l = *chartGeometry().layout;
  pc::line(cursorX, l.baselineY, cursorX, l.topLineY);
}

void clearClockBox() {
  int maxX = chartGeometry().maxX;
  pc::bar(maxX - 66, 18, maxX - 2, 25);
}

// The text as far as it fits the status band, from its start: a long reason from a print
// server would otherwise be clipped at both ends.
std::string fitStatusBand(const char* text) {
  std::string fitted = text;
  const int room = chartGeometry().maxX - 2;
  while (!fitted.empty() && pc::textWidth(fitted) > room) fitted.pop_back();
  return fitted;
}

// 'P' on the chart: prints the screen when the printer is ready, otherwise shows why and
// lets the user retry with 'P' or leave. True when the chart is to end.
bool printFromChart() {
  for (;;) {
    const char* problem = print::checkPrinterReady();
    if (!problem) {
      char title[96];
      formatPrintTitle(title, sizeof title);
      print::printChartScreen(title);
      // A print through CUPS may say why it could not be made, as a printer not ready does.
      problem = print::lastPrintMessage();
    }
    if (!problem) {
      // The print engine only records its failures; a tone tells the user the page is lost.
      if (print::lastPrintFailed()) textui::errorTone();
      // What a print made says stays a moment and goes before the next print reads the screen.
      if (const char* notice = print::lastPrintNotice()) {
        showStatus(fitStatusBand(notice).c_str());
        pc::pauseMs(PRINT_NOTICE_MS);
        showStatus("");
      }
      // The status band and the print leave other modes; the cursor needs XOR in white.
      pc::setWriteMode(pc::XOR_PUT);
      pc::setColor(15);
      return false;
    }
    const std::string shown = fitStatusBand(problem);
    for (int blink = 0; blink < 5; ++blink) {
      showStatus("");
      pc::pauseMs(200);
      showStatus(shown.c_str());
      pc::pauseMs(500);
    }
    showStatus("Please correct and try again.");
    pc::pauseMs(2000);
    showStatus("");
    int key = pc::readKeyByte();
    if (key == 0) key = pc::readKeyByte();
    if (std::toupper(key) != 'P') return true;
  }
}

}  // namespace

void startChartGraphics() {
  if (pc::registerBgiDriver(pc::EGAVGA_DRIVER) < 0 || pc::registerBgiDriver(pc::CGA_DRIVER) < 0 ||
      pc::registerBgiFont(pc::TRIPLEX_FONT) < 0 || pc::registerBgiFont(pc::SANS_SERIF_FONT) < 0 ||
      pc::registerBgiFont(pc::SMALL_FONT) < 0)
    endAfterGraphicsFailure("");
  int driver = pc::DETECT, mode = 0;
  pc::initGraphics(driver, mode, "");
  int code = pc::graphResult();
  if (code != pc::grOk) failGraphics(code);
  pc::clearDevice();
  setChartGeometry(pc::getMaxX(), pc::getMaxY(), pc::textHeight("H"));
  setChartVariant(GUIDE_SHOWN);
}

void drawChartDisplay() {
  prepareChart();
  drawBandCaptions();
  sweepColumns(chartPrediction(), chartGeometry().maxX, &CHART_SWEEP_DRAWING);
  drawActivityAxis();
  showStatus("Computing and Smoothing Fishing Prediction Curve ...");
  if (!keepCurve()) smoothCurve(chartGeometry().displayClass, toggleWorking);
  drawActivityCurve();
  showStatus("");
}

void runChart() {
  pc::setBreakHandler(breakOutOfChart);
  startChartGraphics();
  for (;;) {
    drawChartDisplay();
    if (chartKeyLoop() != CHART_REDRAW) break;
  }
  pc::closeGraphics();
  pc::clearBreakHandler();
}

void showStatus(const char* text) {
  const ChartGeometry& g = chartGeometry();
  pc::keyWaiting();
  pc::setWriteMode(pc::COPY_PUT);
  pc::bar(1, g.layout->statusTop, g.maxX - 1, g.layout->statusBottom);
  pc::setColor(12);
  pc::outTextXY(g.maxX / 2, g.layout->statusTop, text);
}

void toggleWorking() {
  pc::keyWaiting();
  pc::setColor(15);
  if (working) {
    clearClockBox();
    working = false;
  } else {
    pc::outTextXY(chartGeometry().maxX - 34, 18, "Working");
    working = true;
  }
}

bool workingShown() { return working; }

void moveCursor(int n) {
  drawCursorLine();
  cursorX = static_cast<int16_t>(cursorX + n);
  drawCursorLine();
  clearClockBox();
  if (cursorX > 0 && cursorX < LAST_COLUMN)
    pc::outTextXY(chartGeometry().maxX - 34, 18, columnTimeText(cursorX));
}

int cursorColumn() { return cursorX; }

void resetChartScreen() {
  working = false;
  cursorX = LAST_COLUMN;
}

void placeStartCursor() {
  pc::setWriteMode(pc::XOR_PUT);
  pc::setColor(15);
  cursorX = LAST_COLUMN;
  drawCursorLine();
}

ChartLoopEnd chartKeyLoop() {
  placeStartCursor();
  int16_t horizontal, vertical;
  textui::readMotion(horizontal, vertical);

  for (;;) {
    if (textui::mouseEvent.conditions == pc::MOUSE_MOVED) {
      textui::readMotion(horizontal, vertical);
      if (pc::mousePositionReported()) {
        // The cursor goes under the pointer, which the driver gives in the chart's pixels.
        int column = std::clamp(static_cast<int>(textui::mouseEvent.x), 1, LAST_COLUMN);
        if (column != cursorX) moveCursor(column - cursorX);
      } else {
        moveCursor(horizontal);
      }
      textui::mouseEvent.conditions = 0;
      continue;
    }
    if (textui::mouseEvent.conditions > pc::MOUSE_MOVED) {
      // The button is the chart's: the menu behind must not take the same click.
      textui::mouseEvent.conditions = 0;
      break;
    }
    if (!pc::keyWaiting()) {
      // The look for a key may have brought a mouse event; wait only when it did not.
      if (textui::mouseEvent.conditions == 0) pc::waitForInput(IDLE_WAIT_MS);
      continue;
    }
    int key = pc::readKeyByte();
    if (key == 0) {
      int scan = pc::readKeyByte();
      if (scan == pc::SCAN_LEFT) {
        if (cursorX > 1) moveCursor(-1);
      } else if (scan == pc::SCAN_RIGHT) {
        if (cursorX < LAST_COLUMN) moveCursor(1);
      } else if (scan == pc::SCAN_CTRL_LEFT) {
        if (cursorX > 11) moveCursor(-10);
      } else if (scan == pc::SCAN_CTRL_RIGHT) {
        if (cursorX < LAST_COLUMN - 10) moveCursor(10);
      } else {
        break;
      }
    } else if (key == 'P' || key == 'p') {
      if (printFromChart()) break;
    } else if (key == 'L' || key == 'l') {
      showPeriodList();
    } else if (key == 'T' || key == 't') {
      setChartVariant(chartVariant() == GUIDE_SHOWN ? GUIDE_HIDDEN : GUIDE_SHOWN);
      pc::clearDevice();
      setKeepCurve(true);
      pc::setWriteMode(pc::COPY_PUT);
      return CHART_REDRAW;
    } else {
      break;
    }
  }
  setKeepCurve(false);
  return CHART_LEFT;
}

}  // namespace chart
