// The window stack: opening, raising and closing by swapping each window's cells with its background.
#include "textui/windows.h"

#include <cstring>
#include <new>
#include <vector>

#include "textui/frames.h"
#include "textui/screen.h"
#include "textui/screen_copy.h"

namespace textui {

namespace {

// Keeps overlapping windows as a doubly linked stack inside a fixed array, with below and above as
// indices and topNumber as its head. A shown window's background holds the cells it covers, a
// hidden one's its own image, and one swap turns either state into the other. Raising and closing
// therefore take windows off from the top down, relink the stack and put them back from the bottom
// up. Moving the cursor, printing, scrolling and border drawing raise their window first, so they
// draw on one that no other window overlaps.
Window windows[MAX_WINDOWS];
int16_t topNumber = -1;
int openCount = 0;
std::vector<uint8_t> workBuffer;

bool isOpen(int w) { return w >= 0 && w < MAX_WINDOWS && openCount > 0 && windows[w].inUse; }

int windowBytes(const Window& w) { return rectBytes(w.top, w.left, w.bottom, w.right); }

// Exchanges what the screen shows in x's rectangle with x's background.
void swapWindow(int x) {
  Window& w = windows[x];
  int bytes = windowBytes(w);
  if (static_cast<int>(workBuffer.size()) < bytes) workBuffer.resize(static_cast<size_t>(bytes));
  // The screen is read before it is overwritten and the background is replaced last, so a second
  // swap undoes the first. The work buffer grows to the largest window swapped and is then reused.
  saveRect(w.top, w.left, w.bottom, w.right, workBuffer.data());
  restoreRect(w.top, w.left, w.bottom, w.right, w.background);
  std::memcpy(w.background, workBuffer.data(), static_cast<size_t>(bytes));
}

// Hides every window from the top down to and including w; gives w's above neighbour.
void hideDownTo(int w) {
  // Going from the top down means that a window's background still fits the screen when it goes
  // back. The loop stops on reaching w without swapping it; raiseWindow and closeWindow handle w
  // themselves.
  for (int x = topNumber; x != w && x != -1; x = windows[x].below) swapWindow(x);
}

// Shows again every window from x up to the top.
void showUpFrom(int x) {
  // Lower windows come first, so that the ones above save them as part of their background.
  for (; x != -1; x = windows[x].above) swapWindow(x);
}

void writeBorderText(int window, int row, const char* text, int position) {
  raiseWindow(window);
  const Window& w = windows[window];
  if (!w.framed || !text) return;
  int length = static_cast<int>(std::strlen(text));
  int column;
  if (position == BORDER_RIGHT) {
    column = w.right - 2 - length;
  } else if (position == BORDER_LEFT) {
    column = w.left + 2;
  } else {
    // With left 10, right 29, a frame and a text of 4, lastColumnIndex is 17 and the text starts
    // at 10 + (17 + 3 - 4) / 2 = 18, leaving 7 free cells on both sides.
    column = w.left + (lastColumnIndex(window) + 3 - length) / 2;
  }
  // A text too long for the border is cut at the corners.
  for (int i = 0; i < length; ++i, ++column) {
    if (column <= w.left || column >= w.right) continue;
    setCursor(row, column);
    putCell(static_cast<uint8_t>(text[i]), w.frameAttr);
  }
  setCursor(30, 0);
}

// One strip of a window's shadow: its rectangle and the cells it lies over.
struct ShadowStrip {
  int top = 0, left = 0, bottom = 0, right = 0;
  std::vector<uint8_t> saved;
};
struct Shadow {
  ShadowStrip right, bottom;
};
Shadow shadows[MAX_WINDOWS];

// Keeps the rectangle's cells in the strip and greys them.
void shadeStrip(ShadowStrip& strip, int top, int left, int bottom, int right) {
  strip.top = top;
  strip.left = left;
  strip.bottom = bottom;
  strip.right = right;
  strip.saved.assign(static_cast<size_t>(rectBytes(top, left, bottom, right)), 0);
  saveRect(top, left, bottom, right, strip.saved.data());
  std::vector<uint8_t> work = strip.saved;
  // The second byte of a cell is its attribute; the characters stay and turn grey on black.
  for (size_t i = 1; i < work.size(); i += 2) work[i] = 0x07;
  restoreRect(top, left, bottom, right, work.data());
}

void giveBack(const ShadowStrip& strip) {
  if (!strip.saved.empty())
    restoreRect(strip.top, strip.left, strip.bottom, strip.right, strip.saved.data());
}

}  // namespace

const Window& windowRecord(int window) {
  static const Window none{};
  return window >= 0 && window < MAX_WINDOWS ? windows[window] : none;
}

int topWindow() { return topNumber; }

int openWindowCount() { return openCount; }

int openWindow(int top, int left, int bottom, int right, int style) {
  textAttr = static_cast<int16_t>(monoMapAttr(textAttr));
  frameAttr = static_cast<int16_t>(monoMapAttr(frameAttr));
  if (openCount >= MAX_WINDOWS) return -1;
  if (openCount == 0) {
    for (Window& w : windows) w.inUse = 0;
  }
  if (bottom < top || right < left) return -1;
  int number = 0;
  while (windows[number].inUse) ++number;
  Window& w = windows[number];
  int bytes = rectBytes(top, left, bottom, right);
  // Allocation comes before the slot and the links change, so a failure leaves the stack as it
  // was. The parentheses zero the bytes, which gives cells off the screen a defined value.
  uint8_t* background = new (std::nothrow) uint8_t[static_cast<size_t>(bytes)]();
  if (!background) return -1;
  int16_t framed = style != 0 ? 1 : 0;
  w = Window{};
  w.top = static_cast<int16_t>(top);
  w.bottom = static_cast<int16_t>(bottom);
  w.left = static_cast<int16_t>(left);
  w.right = static_cast<int16_t>(right);
  w.scrollFirst = 0;
  // Framed rows 5 to 14 give 14 - 5 - 2 = 7: inner rows 0 to 7, eight in all.
  w.scrollLast = static_cast<int16_t>(bottom - top - 2 * framed);
  w.style = static_cast<int16_t>(style);
  w.textAttr = textAttr;
  w.frameAttr = frameAttr;
  w.inUse = 1;
  w.framed = framed;
  w.background = background;
  w.below = topNumber;
  w.above = -1;
  if (topNumber != -1) windows[topNumber].above = static_cast<int16_t>(number);
  topNumber = static_cast<int16_t>(number);
  ++openCount;

  blankDisplay();
  saveRect(top, left, bottom, right, w.background);
  unblankDisplay();
  scrollRegion(top, left, bottom, right, SCROLL_UP, 0, w.textAttr);
  if (framed) drawFrame(top, left, bottom, right, style);
  windowGoto(number, 0, 0);
  return number;
}

int openShadowWindow(int top, int left, int bottom, int right, int style) {
  int number = openWindow(top, left, bottom, right, style);
  if (number < 0) return -1;
  // For rows 5 to 14 and columns 10 to 29 this strip covers rows 6 to 15, columns 30 and 31; the
  // bottom one covers row 15, columns 12 to 29. The corner belongs to this strip, so the two share
  // no cell.
  shadeStrip(shadows[number].right, top + 1, right + 1, bottom + 1, right + 2);
  shadeStrip(shadows[number].bottom, bottom + 1, left + 2, bottom + 1, right);
  return number;
}

int raiseWindow(int window) {
  if (!isOpen(window)) return -1;
  // The window on top needs no move; this return also ends the mutual calls between raiseWindow
  // and windowGoto.
  if (openCount == 1 || window == topNumber) return 1;
  blankDisplay();
  hideDownTo(window);
  swapWindow(window);

  Window& w = windows[window];
  int formerTop = topNumber;
  int formerAbove = w.above;
  if (w.below != -1) windows[w.below].above = w.above;
  windows[formerAbove].below = w.below;

  // The walk must run before formerTop's above link names window, or it would go on into window
  // itself. Raising 0 in the stack 0, 1, 2 shows 1, then 2, then 0.
  showUpFrom(formerAbove);
  swapWindow(window);
  unblankDisplay();

  windows[formerTop].above = static_cast<int16_t>(window);
  w.below = static_cast<int16_t>(formerTop);
  w.above = -1;
  topNumber = static_cast<int16_t>(window);
  windowGoto(window, w.cursorRow, w.cursorCol);
  return 1;
}

int closeWindow(int window) {
  if (!isOpen(window)) return -1;
  blankDisplay();
  hideDownTo(window);
  Window& w = windows[window];
  // The closing window's own image is not needed again, so its background is drawn without a swap.
  restoreRect(w.top, w.left, w.bottom, w.right, w.background);

  int formerAbove = w.above;
  if (window == topNumber) {
    topNumber = w.below;
    if (topNumber != -1) windows[topNumber].above = -1;
  } else {
    if (w.below != -1) windows[w.below].above = w.above;
    windows[w.above].below = w.below;
  }
  --openCount;
  w.inUse = 0;
  delete[] w.background;
  w.background = nullptr;

  if (formerAbove != -1) showUpFrom(formerAbove);
  unblankDisplay();

  if (openCount == 0) {
    setCursor(0, 0);
  } else {
    const Window& t = windows[topNumber];
    windowGoto(topNumber, t.cursorRow, t.cursorCol);
  }
  return 0;
}

int closeShadowWindow(int window) {
  if (isOpen(window)) {
    giveBack(shadows[window].right);
    giveBack(shadows[window].bottom);
    shadows[window] = Shadow{};
  }
  return closeWindow(window);
}

void windowGoto(int window, int row, int column) {
  if (raiseWindow(window) < 0) return;
  Window& w = windows[window];
  int screenRow = w.top + row + w.framed;
  // A position past the inner area is pulled back, and the record stores the corrected one. In
  // framed rows 5 to 14, row 9 gives 5 + 9 + 1 = 15, which becomes 13 and is stored as 7.
  if (screenRow >= w.bottom) screenRow = w.bottom - w.framed;
  int screenColumn = w.left + column + w.framed;
  if (screenColumn >= w.right) screenColumn = w.right - w.framed;
  setCursor(screenRow, screenColumn);
  w.cursorRow = static_cast<int16_t>(screenRow - w.top - w.framed);
  w.cursorCol = static_cast<int16_t>(screenColumn - w.left - w.framed);
}

int windowPrint(int window, const char* text) {
  if (!isOpen(window)) return -1;
  int16_t savedAttr = textAttr;
  Window& w = windows[window];
  textAttr = w.textAttr;
  windowGoto(window, w.cursorRow, w.cursorCol);
  int lastColumn = lastColumnIndex(window);
  // Leaves placing the screen cursor to the callers, which follow with windowGoto. On the last
  // scrolling row the contents move up and the cursor row stays.
  auto nextLine = [&] {
    w.cursorCol = 0;
    if (w.cursorRow == w.scrollLast) {
      windowScroll(window, SCROLL_UP, 1);
    } else {
      ++w.cursorRow;
    }
  };
  for (const char* p = text ? text : ""; *p; ++p) {
    switch (*p) {
      case '\t':
        // A tab moves 8 columns on, not to a tab stop. With last column 17 it goes from 9 to 17,
        // but from 10 back to column 0 of the same row.
        if (w.cursorCol <= lastColumn - 8) {
          w.cursorCol = static_cast<int16_t>(w.cursorCol + 8);
        } else {
          w.cursorCol = 0;
        }
        windowGoto(window, w.cursorRow, w.cursorCol);
        break;
      case '\n':
        nextLine();
        windowGoto(window, w.cursorRow, w.cursorCol);
        break;
      case '\f':
        windowClear(window);
        break;
      case '\r':
        w.cursorCol = 0;
        windowGoto(window, w.cursorRow, w.cursorCol);
        break;
      default:
        putCellAdvance(static_cast<uint8_t>(*p), w.textAttr);
        // Wrapping happens as soon as the last column is filled, so a text that exactly fills a
        // row leaves the cursor at the start of a new one.
        if (w.cursorCol != lastColumn) {
          ++w.cursorCol;
        } else {
          nextLine();
          windowGoto(window, w.cursorRow, w.cursorCol);
        }
        break;
    }
  }
  windowGoto(window, w.cursorRow, w.cursorCol);
  textAttr = savedAttr;
  return 0;
}

int windowPrintAt(int window, int row, int column, const char* text) {
  windowGoto(window, row, column);
  return windowPrint(window, text);
}

void windowScroll(int window, int direction, int lines) {
  if (raiseWindow(window) < 0) return;
  const Window& w = windows[window];
  scrollRegion(w.top + w.framed + w.scrollFirst, w.left + w.framed, w.top + w.framed + w.scrollLast,
               w.right - w.framed, direction, lines, w.textAttr);
}

void windowClear(int window) {
  if (!isOpen(window)) return;
  windowScroll(window, SCROLL_UP, 0);
  windowGoto(window, windows[window].scrollFirst, 0);
}

void windowTitle(int window, const char* text, int position) {
  if (!isOpen(window)) return;
  writeBorderText(window, windows[window].top, text, position);
}

void windowFooter(int window, const char* text, int position) {
  if (!isOpen(window)) return;
  writeBorderText(window, windows[window].bottom, text, position);
}

void windowRowDivider(int window, int row) {
  if (raiseWindow(window) < 0) return;
  const Window& w = windows[window];
  int16_t savedFrame = frameAttr;
  // drawHDivider takes no attribute, so the window's own goes through the shared frameAttr and the
  // former value is put back afterwards.
  frameAttr = w.frameAttr;
  drawHDivider(w.top + row + w.framed, w.left, w.right, w.style);
  frameAttr = savedFrame;
}

int reframeWindow(int window, int style) {
  if (raiseWindow(window) < 0) return -1;
  Window& w = windows[window];
  if (!w.framed) return -1;
  w.style = static_cast<int16_t>(style);
  int16_t savedFrame = frameAttr;
  frameAttr = w.frameAttr;
  drawFrame(w.top, w.left, w.bottom, w.right, style);
  frameAttr = savedFrame;
  return 1;
}

void setWindowColours(int textAttribute, int frameAttribute) {
  textAttr = static_cast<int16_t>(monoMapAttr(textAttribute));
  frameAttr = static_cast<int16_t>(monoMapAttr(frameAttribute));
}

int lastRowIndex(int window) {
  const Window& w = windowRecord(window);
  // An index, not a count: framed rows 5 to 14 give 7. A number out of range reads a record of
  // zeros and gives 0.
  return w.bottom - w.top - 2 * w.framed;
}

int lastColumnIndex(int window) {
  const Window& w = windowRecord(window);
  return w.right - w.left - 2 * w.framed;
}

void resetWindows() {
  for (Window& w : windows) {
    delete[] w.background;
    w = Window{};
  }
  for (Shadow& s : shadows) s = Shadow{};
  topNumber = -1;
  openCount = 0;
}

}  // namespace textui
