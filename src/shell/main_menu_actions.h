// What each item of the main menu does, and what the menu redraws after it.
#pragma once

namespace shell {

constexpr int MAIN_MENU_ITEM_COUNT = 8;
constexpr int MAIN_MENU_QUIT = 7;

// The action of items 0..6, and what follows it (either may be null).
struct MainMenuAction {
  void (*action)();
  void (*afterwards)();
};
const MainMenuAction& mainMenuAction(int item);
// Puts another screen behind an item (a screen that is built later, or a stand-in in tests).
void setMainMenuAction(int item, MainMenuAction action);
// Puts every item's own screen back behind it.
void resetMainMenuActions();

// The printer status line on row 19, drawn with the main program's scratch buffer.
void redrawPrinterLine();
// The main menu's colours, textui::MAIN_MENU_COLOURS.
void setMainMenuColours();

}  // namespace shell
