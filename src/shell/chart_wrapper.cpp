// The chart wrapper of the main menu and its recovery from a Ctrl-Break.
#include "shell/chart_wrapper.h"

#include "chart/chart_break.h"
#include "platform/pc/clock.h"
#include "platform/pc/keyboard.h"
#include "textui/screen_copy.h"

namespace shell {

void runChartFromMenu(ChartRun chart) {
  textui::saveScreen();
  try {
    chart();
  } catch (const chart::ChartBreak&) {
    // The hook has closed graphics; carry on as after a normal return.
  }
  pc::clearBreakHandler();
  pc::pauseMs(500);
  textui::restoreScreen();
}

}  // namespace shell
