// The printer dialog's pages of models and its port window, on the text toolkit's menus.
#include "print/printer_dialog.h"

#include <algorithm>
#include <cstdio>

#include "platform/pc/printer_devices.h"
#include "print/port_names.h"
#include "print/printer_models.h"
#include "selection/selection.h"
#include "textui/frames.h"
#include "textui/menus.h"
#include "textui/screen.h"
#include "textui/windows.h"

namespace print {
namespace {

// Runs two levels of menus: pages of 22 models, and a port window opened from the page where a
// model is taken. choosePrinter resets the shared dialog state and starts page 0; Right makes
// runPage call itself for the next page, and Left returns to the caller's loop. The flag
// dialog.done unwinds the whole chain after Escape or a finished choice. Only choosePort stores
// anything, model and port together, so leaving earlier changes neither.
constexpr int PORT_WINDOW_ROW = 4;
constexpr int PORT_WINDOW_COLUMN = 23;
constexpr uint8_t LEFT_ARROW = 27;
constexpr uint8_t RIGHT_ARROW = 26;

struct PrinterDialog {
  bool done = false;
  // Lets a page reopened with Right start on the entry it was left on; choosePrinter clears it for
  // each new run.
  int lastItem[PRINTER_PAGE_COUNT] = {};  // the entry highlighted last on each page
  char fileEntry[10] = {};
  char pictureEntry[10] = {};
};

PrinterDialog dialog;

// Full pages hold 22 models; the last one, page 5, holds 124 - 110 = 14.
int modelsOnPage(int page) {
  return std::min(MODELS_PER_PAGE, PRINTER_MODEL_COUNT - MODELS_PER_PAGE * page);
}

// The arrows sit on the page window's bottom frame.
void drawPageArrows(int page, int window) {
  const int row = textui::windowRecord(window).bottom;
  textui::setCursor(row, 9 * page + 11);
  textui::putCell(LEFT_ARROW, page > 0 ? PAGE_ARROW_LEADS_ATTR : PAGE_ARROW_ENDS_ATTR);
  textui::setCursor(row, 9 * page + 18);
  textui::putCell(RIGHT_ARROW, page < PRINTER_PAGE_COUNT - 1 ? PAGE_ARROW_LEADS_ATTR
                                                            : PAGE_ARROW_ENDS_ATTR);
}

// One page and its loop; the pages after it run inside it, each overlapping this one.
void runPage(int page) {
  const int count = modelsOnPage(page);
  const char* items[MODELS_PER_PAGE];
  for (int i = 0; i < count; ++i) items[i] = printerModelName(MODELS_PER_PAGE * page + i);
  const int column = 9 * page;
  int menu = textui::createMenu(0, column, PRINTER_PAGE_TITLE, count, items, textui::FRAME_SINGLE);
  if (menu < 0) {
    // Ends the pages underneath as well, since their loops test the same flag.
    dialog.done = true;
    return;
  }
  const int window = textui::menuRecord(menu).window;
  textui::windowFooter(window, PRINTER_PAGE_FOOTER, textui::BORDER_CENTRE);
  drawPageArrows(page, window);

  while (!dialog.done) {
    textui::confineMouseToMenu(1, column + 1, count, items);
    // The start entry goes in as a negative number shifted by one, so that entry 0 becomes -1 and
    // stays distinct from the plain 0 that choosePort passes.
    int result = textui::runMenu(menu, -dialog.lastItem[page] - 1);
    if (result != textui::MENU_ESCAPE) dialog.lastItem[page] = textui::menuRecord(menu).selected;
    if (result == textui::MENU_ESCAPE) {
      dialog.done = true;
    } else if (result == textui::MENU_RIGHT) {
      // When the next page ends by a choice or Escape, done ends this one too; after Left
      // this page runs on.
      if (page < PRINTER_PAGE_COUNT - 1) runPage(page + 1);
    } else if (result == textui::MENU_LEFT) {
      if (page > 0) break;  // this window closes; the page below resumes
    } else if (result >= 0) {
      // A 0 means the port window was left without a choice, and this page carries on.
      if (choosePort(MODELS_PER_PAGE * page + result) != 0) dialog.done = true;
    }
  }
  textui::closeMenu(menu);
}

// The port window's entries: the parallel ports, the serial lines, the dated file, the
// dated picture and CUPS, with a divider ("-") between the groups.
void portEntries(const char* (&entries)[PORT_ENTRY_COUNT]) {
  static_assert(PORT_ENTRY_COUNT == pc::PRINTER_DEVICE_COUNT + 6,
                "the devices with one divider between their two kinds, and five entries more");
  int count = 0;
  for (int i = 0; i < pc::PRINTER_DEVICE_COUNT; ++i) {
    if (i > 0 && pc::PRINTER_DEVICES[i].kind != pc::PRINTER_DEVICES[i - 1].kind)
      entries[count++] = "-";
    entries[count++] = pc::PRINTER_DEVICES[i].name;
  }
  const char* const files[] = {"-", dialog.fileEntry, "-", dialog.pictureEntry, CUPS_PORT_NAME};
  for (const char* entry : files) entries[count++] = entry;
}

}  // namespace

int choosePort(int modelIndex) {
  const selection::Selection& selection = selection::current();
  portFileName(selection.month + 1, selection.day, dialog.fileEntry);
  portFileName(selection.month + 1, selection.day, dialog.pictureEntry, PICTURE_FILE_EXTENSION);
  const char* entries[PORT_ENTRY_COUNT];
  portEntries(entries);

  int menu = textui::createMenu(PORT_WINDOW_ROW, PORT_WINDOW_COLUMN, PORT_WINDOW_TITLE,
                                PORT_ENTRY_COUNT, entries, textui::FRAME_SINGLE);
  if (menu < 0) return 0;
  textui::windowFooter(textui::menuRecord(menu).window, PORT_WINDOW_FOOTER, textui::BORDER_CENTRE);
  textui::confineMouseToMenu(PORT_WINDOW_ROW + 1, PORT_WINDOW_COLUMN + 1, PORT_ENTRY_COUNT, entries);
  int result = textui::runMenu(menu, 0);
  if (result >= 0 && result < PORT_ENTRY_COUNT) {
    setPrinterIndex(modelIndex);
    setPortName(entries[result]);
  }
  textui::closeMenu(menu);
  return result >= 0 ? result + 1 : 0;
}

void choosePrinter() {
  // The previous run left this true, and runPage would close at once.
  dialog.done = false;
  std::fill(std::begin(dialog.lastItem), std::end(dialog.lastItem), 0);
  runPage(0);
}

}  // namespace print
