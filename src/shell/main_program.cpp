// Start-up, the main menu loop with its highlight rule and dispatch, and the shutdown.
#include "shell/main_program.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "date/date_from_clock.h"
#include "places/profile.h"
#include "places/selected_place.h"
#include "platform/pc/framebuffer.h"
#include "platform/pc/mouse_driver.h"
#include "platform/pc/termination.h"
#include "selection/selection.h"
#include "shell/main_menu_actions.h"
#include "shell/status_lines.h"
#include "textui/frames.h"
#include "textui/menus.h"
#include "textui/mouse_keys.h"
#include "textui/screen.h"
#include "textui/screen_copy.h"
#include "textui/status_box.h"

namespace shell {

const char* const MAIN_MENU_TEXTS[8] = {
    "Pick a location for predictions",
    "Set the date for the predictions",
    "Graphically display the predictions",
    "Search DataBase for a Specific name",
    "Add or Remove a Special selection",
    "Assign a printer and output port",
    "Read information about this program",
    "\x04 Quit/Exit/End/Abort/Stop/Escape \x04",
};
const char* const MAIN_MENU_TITLE = "\xb9 Brindlemar's Fishin' Predictions \xcc";

namespace {

// The main menu's window: its top row and left column.
constexpr int MAIN_MENU_ROW = 7;
constexpr int MAIN_MENU_COLUMN = 18;
// The range the mouse driver holds its pointer to while the main menu runs, as
// confineMouseToMenu takes it: the cell row and column just before the range, and the
// number of items whose rows and widths it spans. With the item texts that is pixels
// 160..448 across and 88..136 down (rows 11..17). The pointer is never shown and one the
// terminal places is not held to it, so the range bounds only the motion the driver counts.
constexpr int MOUSE_RANGE_ROW = 10;
constexpr int MOUSE_RANGE_COLUMN = MAIN_MENU_COLUMN + 1;
constexpr int MOUSE_RANGE_ITEMS = MAIN_MENU_ITEM_COUNT - 1;  // the items above Quit

constexpr int QUIT_RUNNING = 0;
constexpr int QUIT_CHOSEN = 1;
constexpr int QUIT_NO_PROFILE = 2;

struct MainProgram {
  const char* items[MAIN_MENU_ITEM_COUNT];
  int16_t lastChoice = 3;
  int16_t quitState = QUIT_RUNNING;
  uint8_t startupScreen[textui::SCREEN_BYTES];
  int startupCursor = 0;
  int menu = -1;
  TerminalRestore terminalRestore = nullptr;
  std::string profileProblem;  // why the profile cannot be saved (at start-up or at the end)
};

MainProgram program;

// The item to highlight after lastChoice was chosen; current (the item chosen, which the
// menu shows highlighted) after the items that leave the highlight where it is.
int16_t highlightAfter(int16_t lastChoice, int16_t current) {
  switch (lastChoice) {
    case 0: return 1;
    case 1: return 2;
    case 2: return 0;
    case 3: return 2;
    case 4: return 0;
    case 5: return 2;
    default: return current;
  }
}

void startUp() {
  for (int i = 0; i < MAIN_MENU_ITEM_COUNT; ++i) program.items[i] = MAIN_MENU_TEXTS[i];
  program.startupCursor = textui::saveCursorPos();
  textui::hideCursor();
  textui::saveRect(0, 0, 24, 79, program.startupScreen);

  textui::mouseSetup(textui::MOUSE_EVENT_MASK);
  pc::mouseSetTextPointer(0, 0x0000, 0x3EE8);

  textui::setTextAttr(textui::DESKTOP_ATTR);
  textui::clearScreen(textui::DESKTOP_ATTR);
  textui::drawFrame(0, 0, 24, 79, textui::FRAME_DOUBLE);

  selection::fixFebruaryLength();
  places::readProfile();
  redrawPrinterLine();

  setMainMenuColours();
  program.menu = textui::createMenu(MAIN_MENU_ROW, MAIN_MENU_COLUMN, MAIN_MENU_TITLE,
                                    MAIN_MENU_ITEM_COUNT, program.items, textui::FRAME_DOUBLE);

  // The profile is saved only at the end, whole; here we make sure that will be possible,
  // without touching the file the user has now.
  places::removeProfileLeftovers();
  program.profileProblem = places::profileSaveProblem();
  program.quitState = program.profileProblem.empty() ? QUIT_RUNNING : QUIT_NO_PROFILE;

  date::setDateFromClock();
  places::deriveSelection();  // a place's zone may depend on the day
  drawStatusLines();
}

void runMenuLoop() {
  while (program.quitState == QUIT_RUNNING) {
    textui::confineMouseToMenu(MOUSE_RANGE_ROW, MOUSE_RANGE_COLUMN, MOUSE_RANGE_ITEMS,
                               program.items);
    int choice = textui::runMenu(
        program.menu, highlightAfter(program.lastChoice, textui::menuRecord(program.menu).selected));
    program.lastChoice = static_cast<int16_t>(choice);
    if (choice == textui::MENU_ESCAPE) return;
    if (choice == MAIN_MENU_QUIT) {
      program.quitState = QUIT_CHOSEN;
      return;
    }
    const MainMenuAction& item = mainMenuAction(choice);
    if (item.action) item.action();
    if (item.afterwards) item.afterwards();
  }
}

// Puts the mouse, the screen and the cursor back and saves the profile; gives the exit
// status.
int shutDown() {
  pc::setGraphicsShown(false);
  textui::mouseSetup(0);
  pc::mouseSetMotionRatio(8, 16);
  if (program.menu >= 0) textui::closeMenu(program.menu);
  program.menu = -1;
  textui::restoreRect(0, 0, 24, 79, program.startupScreen);
  textui::restoreCursorPos(program.startupCursor);
  textui::normalCursor();

  bool saved = program.quitState != QUIT_NO_PROFILE &&
               places::writeProfile(places::PROFILE_FILE_NAME, &program.profileProblem) == 0;
  if (program.terminalRestore) program.terminalRestore();
  if (saved) return 0;
  // Why, on the error output, before the program's own message.
  if (!program.profileProblem.empty())
    std::fprintf(stderr, "fishin: %s\n", program.profileProblem.c_str());
  std::fputs(PROFILE_FAILURE_MESSAGE, stdout);
  std::fflush(stdout);
  return 1;
}

// SIGTERM or SIGHUP, taken by the input pump while the menu loop runs: the normal
// shutdown, then the end.
void endOnRequest() { std::exit(shutDown()); }

}  // namespace

void setTerminalRestore(TerminalRestore restore) { program.terminalRestore = restore; }

void resetMainProgram() { program = MainProgram{}; }

int runMainProgram() {
  startUp();
  pc::setTerminationHandler(endOnRequest);
  runMenuLoop();
  pc::setTerminationHandler(nullptr);
  return shutDown();
}

}  // namespace shell
