// Menus: building the lettered item texts, the highlight, and the three ways of running a menu.
#include "textui/menus.h"

#include <algorithm>
#include <cstring>

#include "platform/pc/key_codes.h"
#include "platform/pc/mouse_driver.h"
#include "textui/mouse_keys.h"
#include "textui/screen.h"
#include "textui/text_fit.h"
#include "textui/windows.h"

namespace textui {

namespace {

// A slot is in use exactly while its itemCount is non-zero. The texts are owned by the slot:
// createMenu allocates them with new[] and freeTexts gives them back.
Menu menus[MAX_MENUS];
MenuColours colours = DEFAULT_MENU_COLOURS;

bool isMenu(int slot) { return slot >= 0 && slot < MAX_MENUS && menus[slot].itemCount > 0; }

// Looks at the stored text: lettered items begin there with a blank, so only a text that
// createMenu copied unlettered can match.
bool isSeparator(const Menu& m, int item) { return m.texts[item] && m.texts[item][0] == '-'; }

void drawItem(const Menu& m, int item, int attribute) {
  if (item < 0 || item >= m.itemCount) return;
  if (isSeparator(m, item)) {
    // A separator is redrawn as its divider, never as its text.
    windowRowDivider(m.window, item);
    return;
  }
  windowGoto(m.window, item, 0);
  putString(m.texts[item], attribute);
}

// Nulling each pointer makes a second call on the same slot harmless, since delete[] of a null
// pointer does nothing.
void freeTexts(Menu& m) {
  for (char*& text : m.texts) {
    delete[] text;
    text = nullptr;
  }
}

// The item at a screen cell, or -1 when the cell is not on one of the menu's item rows.
int itemAt(const Menu& m, int row, int column) {
  const Window& w = windowRecord(m.window);
  // A framed window has its first item one row below its top: with top 5 and framed 1, screen row
  // 8 is item 2.
  const int item = row - w.top - w.framed;
  if (item < 0 || item >= m.itemCount) return -1;
  if (column < w.left + w.framed || column > w.right - w.framed) return -1;
  return item;
}

bool anyTakeable(const Menu& m) {
  for (int i = 0; i < m.itemCount; ++i)
    if (m.hotKeys[i] != NO_HOT_KEY) return true;
  return false;
}

}  // namespace

const Menu& menuRecord(int slot) {
  // Slots out of range share this empty record, whose itemCount of 0 reads like that of a free
  // slot.
  static const Menu none{};
  return slot >= 0 && slot < MAX_MENUS ? menus[slot] : none;
}

const MenuColours& menuColours() { return colours; }

void setMenuColours(const MenuColours& chosen) { colours = chosen; }

int createMenu(int row, int column, const char* title, int count, const char* items[], int style) {
  // The upper limit is the size of the hotKeys and texts arrays in Menu.
  if (count < 1 || count > MAX_MENU_ITEMS || !items) return -1;
  int slot = 0;
  while (slot < MAX_MENUS && menus[slot].itemCount != 0) ++slot;
  if (slot == MAX_MENUS) return -1;
  Menu& m = menus[slot];

  int width = 0;
  for (int i = 0; i < count; ++i) {
    // The caller's own array is changed here, so that the reads of items[i][0] further down always
    // have a string.
    if (!items[i]) items[i] = "";
    width = std::max(width, static_cast<int>(std::strlen(items[i])));
  }
  // Four columns hold the " A. " prefix and one more is spare; a longest item of 18 characters
  // gives 23, one of 10 gives the minimum of 20.
  width = std::max(width + 5, 20);

  for (int i = 0; i < count; ++i) {
    m.texts[i] = new char[static_cast<size_t>(width) + 1];
    // The separator is copied as it stands. It fits because width is at least five more than the
    // longest item.
    if (style > 0 && items[i][0] == '-') {
      std::strcpy(m.texts[i], items[i]);
      m.hotKeys[i] = NO_HOT_KEY;
      continue;
    }
    if (items[i][0] == '#') {
      ++items[i];
      m.hotKeys[i] = NO_HOT_KEY;
    } else {
      // Letters follow the position and not the number of takeable items: an item after "A" and a
      // separator is "C". With 24 items at most, the last letter is "X".
      m.hotKeys[i] = static_cast<int16_t>('A' + i);
    }
    char* text = m.texts[i];
    text[0] = ' ';
    text[1] = static_cast<char>('A' + i);
    text[2] = '.';
    text[3] = ' ';
    padText(items[i], text + 4, width - 4);
  }

  setWindowColours(colours.item, colours.frame);
  // The corners are inclusive. Three items at row 5 take rows 5 to 9 with a frame, the items being
  // on 6 to 8, and rows 5 to 7 without one.
  int window = style != 0 ? openShadowWindow(row, column, row + count + 1, column + width + 1, style)
                          : openShadowWindow(row, column, row + count - 1, column + width - 1, style);
  // itemCount is still 0 at this point, so the slot remains free and only the texts have to be
  // given back.
  if (window < 0) {
    freeTexts(m);
    return -1;
  }
  m.window = static_cast<int16_t>(window);
  m.itemCount = static_cast<int16_t>(count);
  if (style != 0 && title && title[0] != '\0') windowTitle(window, title, BORDER_CENTRE);
  for (int i = 0; i < count; ++i) drawItem(m, i, colours.item);
  // Item 0 is recorded but drawn in the plain colour; the highlight appears when runMenu calls
  // moveHighlight.
  m.selected = 0;
  m.highlighted = 0;
  return slot;
}

void moveHighlight(int slot, int item, int direction) {
  if (!isMenu(slot)) return;
  Menu& m = menus[slot];
  // The old item is repainted before highlighted changes, as that field is the only record of
  // which row carries the highlight.
  drawItem(m, m.highlighted, colours.item);
  int count = m.itemCount;
  // An item off either end wraps to the other: with five items, -1 becomes 4 and 5 becomes 0.
  if (item < 0) item = count - 1;
  if (item >= count) item = 0;
  // At most one round: a menu without any takeable item keeps the item asked for.
  for (int tries = 0; tries < count && m.hotKeys[item] == NO_HOT_KEY; ++tries) {
    if (direction == 0) {
      item = item == 0 ? count - 1 : item - 1;
    } else {
      item = item + 1 == count ? 0 : item + 1;
    }
  }
  // Both fields move together here; they part only when runMenu sets selected to a hot letter's
  // item or to MENU_ESCAPE.
  m.selected = m.highlighted = static_cast<int16_t>(item);
  drawItem(m, item, colours.highlight);
}

int runMenu(int slot, int start) {
  if (!isMenu(slot)) return MENU_ESCAPE;
  Menu& m = menus[slot];
  bool preset = start >= MENU_PRESET;
  bool lateral = start < 0;
  // Three ranges share one number: 27 is a preset run from item 2, -3 a lateral run from item 2,
  // and 2 a normal run from item 2.
  int n = preset ? start - MENU_PRESET : (lateral ? -start - 1 : start);
  hideCursor();
  moveHighlight(slot, n, 1);
  // An event left from before the run is dropped, so that an earlier click does not take an item
  // at once.
  mouseEvent.conditions = 0;

  // Without a takeable item a preset run could never find its letter: it ends as Escape.
  if (preset && !anyTakeable(m)) {
    drawItem(m, m.selected, colours.item);
    m.selected = MENU_ESCAPE;
    normalCursor();
    return MENU_ESCAPE;
  }
  for (;;) {
    int code;
    bool extended;
    if (preset) {
      // A preset run makes up its own letters. If "B" belongs to a separator, the pass finds no
      // match, n goes up at the foot of the loop, and "C" is tried next.
      code = 'A' + n;
      extended = false;
    } else {
      KeyEvent key;
      PointerEvent pointer;
      readKeyOrPointer(key, pointer);
      code = key.code;
      extended = key.extendedKey != 0;
      if (code == 0) {
        // The pointer highlights the item it is over, and a click there takes that item; a
        // click elsewhere takes the highlighted one, as Enter does.
        int item = itemAt(m, pointer.row, pointer.column);
        if (item >= 0 && m.hotKeys[item] != NO_HOT_KEY) {
          if (item != m.highlighted) moveHighlight(slot, item, 1);
          if (pointer.released) break;
        } else if (pointer.released && item < 0) {
          break;
        }
        // Motion off the items changes nothing, and a click on a separator or disabled item ends
        // up here and is ignored.
        continue;
      }
    }
    if (!preset && code == pc::KEY_ESCAPE) {
      // The row is repainted while selected still names it; drawItem ignores an index of -1.
      drawItem(m, m.selected, colours.item);
      m.selected = MENU_ESCAPE;
      break;
    }
    if (!preset && extended) {
      int count = m.itemCount;
      if (code == pc::SCAN_UP) {
        // The direction passed on makes the search past untakeable items go the same way as the
        // arrow, so Up from item 3 over a separator at 2 lands on 1.
        moveHighlight(slot, m.selected <= 0 ? count - 1 : m.selected - 1, 0);
      } else if (code == pc::SCAN_DOWN) {
        moveHighlight(slot, m.selected >= count - 1 ? 0 : m.selected + 1, 1);
      } else if (lateral && code == pc::SCAN_RIGHT) {
        // The lateral exits leave at once, with selected still naming the highlighted item.
        return MENU_RIGHT;
      } else if (lateral && code == pc::SCAN_LEFT) {
        return MENU_LEFT;
      }
      // Extended codes must not reach the letter search, because scan codes overlap the letters:
      // Up is 72, which is also "H".
      continue;
    }
    // Enter needs no search, as selected already follows the highlight.
    if (code == pc::KEY_ENTER) break;
    // Hot letters in either case; the mark of an item that cannot be taken is no letter.
    int letter = (code >= 'a' && code <= 'z') ? code - 'a' + 'A' : code;
    int match = -1;
    for (int i = 0; i < m.itemCount && match < 0; ++i)
      if (m.hotKeys[i] != NO_HOT_KEY && m.hotKeys[i] == letter) match = i;
    if (match >= 0) {
      m.selected = static_cast<int16_t>(match);
      break;
    }
    n = n + 1 > 25 ? 0 : n + 1;
  }
  // After a hot letter the highlight is still on the old item and is brought to the chosen one
  // here; after Escape there is nothing to highlight.
  if (m.selected >= 0) moveHighlight(slot, m.selected, 1);
  normalCursor();
  return m.selected;
}

void closeMenu(int slot) {
  if (!isMenu(slot)) return;
  Menu& m = menus[slot];
  closeShadowWindow(m.window);
  // The texts go before itemCount is cleared, since that 0 offers the slot to the next createMenu.
  freeTexts(m);
  m.itemCount = 0;
}

void confineMouseToMenu(int row, int column, int count, const char* const items[]) {
  int width = 0;
  for (int i = 0; i < count && items; ++i)
    if (items[i]) width = std::max(width, static_cast<int>(std::strlen(items[i])));
  width += 2;
  // The driver counts 8 units per cell. Column 10 with a longest item of 20 characters makes width
  // 22 and limits the pointer to 88 through 256.
  pc::mouseSetHorizontalRange(static_cast<int16_t>((column + 1) * 8),
                              static_cast<int16_t>((column + width) * 8));
  pc::mouseSetVerticalRange(static_cast<int16_t>((row + 1) * 8), static_cast<int16_t>((row + count) * 8));
}

void resetMenus() {
  for (Menu& m : menus) {
    // The texts must be freed first, because assigning an empty Menu overwrites the pointers to
    // them.
    freeTexts(m);
    m = Menu{};
  }
  colours = DEFAULT_MENU_COLOURS;
}

}  // namespace textui
