// Starting the program over inside one process: each module's own reset, in one place.
#include "harness/fresh_program.h"

#include "chart/activity_curve.h"
#include "chart/chart_drawing.h"
#include "chart/chart_layout.h"
#include "chart/chart_prediction.h"
#include "date/month_ratings.h"
#include "chart/chart_screen.h"
#include "chart/chart_sweep.h"
#include "chart/time_base.h"
#include "places/profile.h"
#include "places/special_places.h"
#include "places/special_places_editor.h"
#include "platform/cups/cups_exchange.h"
#include "platform/pc/clock.h"
#include "platform/pc/framebuffer.h"
#include "platform/pc/graphics.h"
#include "platform/pc/keyboard.h"
#include "platform/pc/mouse_driver.h"
#include "platform/pc/presenter.h"
#include "platform/pc/printer_port.h"
#include "platform/pc/termination.h"
#include "platform/pc/text_video.h"
#include "platform/terminal/signals.h"
#include "print/dump_job.h"
#include "print/print_output.h"
#include "print/printer_models.h"
#include "selection/selection.h"
#include "shell/main_menu_actions.h"
#include "shell/main_program.h"
#include "textui/calendar_day.h"
#include "textui/menus.h"
#include "textui/mouse_keys.h"
#include "textui/screen.h"
#include "textui/screen_copy.h"
#include "textui/windows.h"

namespace harness {
namespace {

// Puts the program's modules back at their start by calling their own resets, or by assigning a
// newly made record where a module hands out its state. startFreshProgram() runs the groups in
// turn: the PC first, then the text toolkit, the places, printing, the selection and the shell,
// and the chart and month ratings last. It leaves no presenter set and the system clock in use, so
// a test that wants its own must install them after the call, not before.
void startFreshPc() {
  pc::setPresenter(nullptr);
  pc::resetTextVideo();
  pc::resetFramebuffer();
  pc::resetGraphics();
  pc::flushKeys();
  pc::clearBreakHandler();
  pc::takeBreakRequest();
  pc::resetTermination();
  terminal::takeResizeRequest();
  pc::resetMouseDriver();
  pc::useSystemClock();
  pc::setTimeZone(nullptr);
  pc::resetPrinterPorts();
  // The print server as the program has it.
  cups::useCupsPrintServer();
  cups::setExchangeDeadline(0);
}

void startFreshTextUi() {
  // Menus first: their windows are then let go with the rest of the stack.
  textui::resetMenus();
  textui::resetWindows();
  textui::dropHeldScreen();
  textui::resetScreen();
  textui::resetCalendarDay();
  textui::mouseEvent = textui::MouseEvent{};
  textui::extendedKey = 0;
}

void startFreshChart() {
  chart::zeroActivityCurve();
  // These two starting values are written out here, so a change of the module's own defaults has
  // to be repeated here.
  chart::setKeepCurve(false);
  chart::setChartVariant(chart::GUIDE_SHOWN);
  // Assigning a whole new record also covers fields added to it later, with no change here.
  chart::chartGeometry() = chart::ChartGeometry{};
  chart::resetChartScreen();
  chart::sweepRecord() = chart::SweepRecord{};
  chart::timeBase() = chart::TimeBase{};
  chart::chartPrediction() = prediction::DayPrediction{};
}

}  // namespace

// A module that begins to keep state between calls needs its reset added here; otherwise a test's
// result can depend on which tests ran before it in the same process.
void startFreshProgram() {
  startFreshPc();
  startFreshTextUi();
  places::createSpecialPlaces();
  places::forgetProfileRead();
  places::resetSpecialPlacesEditor();
  print::resetPrintOutput();
  print::printerChoice() = print::PrinterChoice{};
  print::dumpJob() = print::DumpJob{};
  selection::resetSelection();
  shell::resetMainProgram();
  shell::resetMainMenuActions();
  startFreshChart();
  date::endMonthRatings();
}

}  // namespace harness
