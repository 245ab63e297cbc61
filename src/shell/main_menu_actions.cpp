// The main menu's dispatch table: each item's screen and the redraw that follows it.
#include "shell/main_menu_actions.h"

#include <array>

#include "chart/chart_screen.h"
#include "date/date_dialog.h"
#include "places/name_search.h"
#include "places/place_menus.h"
#include "places/selected_place.h"
#include "places/special_places_editor.h"
#include "print/printer_dialog.h"
#include "print/printer_line.h"
#include "shell/chart_wrapper.h"
#include "shell/information_window.h"
#include "shell/status_lines.h"
#include "textui/menus.h"

namespace shell {
namespace {

char statusScratch[81];

void showChart() { runChartFromMenu(chart::runChart); }
// The search and the editor say whether the Selection may have changed; only then are the
// status lines redrawn.
void searchByName() {
  if (places::searchByName()) drawStatusLines();
}
void editSpecialPlaces() {
  if (places::editSpecialPlaces()) drawStatusLines();
}

// The place menus and the date dialog always end with the status lines redrawn.
void afterDateDialog() {
  places::deriveSelection();  // a place's zone may differ on the new day
  drawStatusLines();
  redrawPrinterLine();
}

// The search and the editor set menu colours of their own, so the main menu's come back
// after them; the chart's wrapper puts the whole text screen back itself.
constexpr MainMenuAction OWN_ACTIONS[MAIN_MENU_QUIT] = {
    {places::selectPlace, drawStatusLines},     // Pick a location for predictions
    {date::selectDate, afterDateDialog},        // Set the date for the predictions
    {showChart, nullptr},                       // Graphically display the predictions
    {searchByName, setMainMenuColours},         // Search DataBase for a Specific name
    {editSpecialPlaces, setMainMenuColours},    // Add or Remove a Special selection
    {print::choosePrinter, redrawPrinterLine},  // Assign a printer and output port
    {showInformation, nullptr},                 // Read information about this program
};

std::array<MainMenuAction, MAIN_MENU_QUIT> actions = std::to_array(OWN_ACTIONS);

}  // namespace

const MainMenuAction& mainMenuAction(int item) {
  static const MainMenuAction none{nullptr, nullptr};
  return item >= 0 && item < MAIN_MENU_QUIT ? actions[item] : none;
}

void setMainMenuAction(int item, MainMenuAction action) {
  if (item >= 0 && item < MAIN_MENU_QUIT) actions[item] = action;
}

void resetMainMenuActions() {
  actions = std::to_array(OWN_ACTIONS);
}

void redrawPrinterLine() { print::drawPrinterLine(statusScratch); }

void setMainMenuColours() { textui::setMenuColours(textui::MAIN_MENU_COLOURS); }

}  // namespace shell
