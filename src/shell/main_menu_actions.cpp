// The main menu's dispatch table: each item's screen and the redraw that follows it.
#include "shell/main_menu_actions.h"

#include <array>

#include "chart/chart_screen.h"
#include "date/date_dialog.h"
#include "places/name_search.h"
#include "places/place_menus.h"
#include "places/special_places_editor.h"
#include "print/printer_dialog.h"
#include "print/printer_line.h"
#include "shell/chart_wrapper.h"
#include "shell/information_window.h"
#include "textui/menus.h"

namespace shell {
namespace {

char statusScratch[81];

void showChart() { runChartFromMenu(chart::runChart); }

// The screens set their own menu colours, the place and search screens redraw the status
// lines themselves, and the chart's wrapper puts the whole text screen back.
constexpr MainMenuAction OWN_ACTIONS[MAIN_MENU_QUIT] = {
    {places::selectPlace, nullptr},                   // Pick a location for predictions
    {date::selectDate, redrawPrinterLine},            // Set the date for the predictions
    {showChart, nullptr},                             // Graphically display the predictions
    {places::searchByName, setMainMenuColours},       // Search DataBase for a Specific name
    {places::editSpecialPlaces, setMainMenuColours},  // Add or Remove a Special selection
    {print::choosePrinter, redrawPrinterLine},        // Assign a printer and output port
    {showInformation, nullptr},                       // Read information about this program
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

void resetMainMenuActions() { actions = std::to_array(OWN_ACTIONS); }

void redrawPrinterLine() { print::drawPrinterLine(statusScratch); }

void setMainMenuColours() { textui::setMenuColours(0x70, 0x6E, 0x4E); }

}  // namespace shell
