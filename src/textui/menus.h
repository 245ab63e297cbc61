// Pick-list menus in framed, shadowed windows: hot letters, highlight, normal, preset and lateral runs.
#pragma once
#include <cstdint>

namespace textui {

constexpr int MAX_MENUS = 10;
constexpr int MAX_MENU_ITEMS = 24;

// runMenu results besides an item index.
constexpr int MENU_ESCAPE = -1;
constexpr int MENU_RIGHT = -2;
constexpr int MENU_LEFT = -3;

// runMenu starts from 25 on take an item at once; negative starts run laterally.
constexpr int MENU_PRESET = 25;

// The hot key of an item that cannot be taken (a separator or a disabled item).
constexpr int16_t NO_HOT_KEY = 1;

struct Menu {
  int16_t itemCount;    // 0 marks a free slot
  int16_t selected;     // the item under the highlight; the chosen one afterwards; -1 after Escape
  int16_t window;       // the menu's window number
  int16_t highlighted;  // the item drawn highlighted
  int16_t hotKeys[MAX_MENU_ITEMS];  // upper-case letter, or NO_HOT_KEY
  char* texts[MAX_MENU_ITEMS];      // display texts
};

struct MenuColours {
  int16_t item;
  int16_t frame;
  int16_t highlight;
};

// The colours menus start with, and the two sets the program gives them: the main menu's
// on a brown frame, and the cyan-framed lists of the name search and the special places.
constexpr MenuColours DEFAULT_MENU_COLOURS{0x1F, 0x71, 0x31};
constexpr MenuColours MAIN_MENU_COLOURS{0x70, 0x6E, 0x4E};
constexpr MenuColours LIST_MENU_COLOURS{0x70, 0x3F, 0x4E};

// The record of a slot (0-9); read only.
const Menu& menuRecord(int slot);
const MenuColours& menuColours();
void setMenuColours(const MenuColours& colours);

// A menu of count items at (row, column). An item starting with "-" (in a framed menu) is
// a separator; one starting with "#" is shown but cannot be taken, and its entry in items
// is advanced past the "#". The slot, or -1 when no slot is free or the window cannot be
// opened.
int createMenu(int row, int column, const char* title, int count, const char* items[], int style);
// Runs the menu: start 0-24 highlights that item first; 25 or more takes the item with
// letter "A" + (start - 25) without reading a key; below 0 highlights item -start - 1 and
// lets Right and Left end the run with -2 and -3. Gives the item taken, or -1 for Escape.
int runMenu(int slot, int start);
void closeMenu(int slot);
// Limits the mouse pointer to the items of a menu at (row, column).
void confineMouseToMenu(int row, int column, int count, const char* const items[]);
// Moves the highlight to item, or past items that cannot be taken in the direction
// (0 upwards, 1 downwards).
void moveHighlight(int slot, int item, int direction);

// Back to the start of the program: every slot free (their windows are the window stack's
// to reset) and the colours DEFAULT_MENU_COLOURS.
void resetMenus();

}  // namespace textui
