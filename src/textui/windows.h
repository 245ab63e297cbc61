// Overlapping text windows in a stack, each keeping the cells it covers, with frames, titles and shadows.
#pragma once
#include <cstdint>

namespace textui {

constexpr int MAX_WINDOWS = 25;

// Positions of a border text.
constexpr int BORDER_CENTRE = 0;
constexpr int BORDER_LEFT = 1;
constexpr int BORDER_RIGHT = 2;

struct Window {
  int16_t top, bottom, left, right;  // outer rectangle, frame included
  int16_t cursorRow, cursorCol;      // the window's cursor, from the first inner cell
  int16_t scrollFirst, scrollLast;   // inner rows that scroll
  int16_t style;                     // frame style, 0 = no frame
  int16_t textAttr, frameAttr;       // the attributes current at opening
  int16_t below, above;              // neighbours in the stack, -1 for none
  int16_t inUse;
  int16_t framed;       // 1 when style is not 0; the inner area is then one cell smaller
  uint8_t* background;  // the cells under the window while it is shown, its own image
                        // while it is hidden; (bottom-top+1) * (right-left+1) * 2 bytes
};

// The record of a window number (0-24); read only.
const Window& windowRecord(int window);
// The window on top, -1 when none is open.
int topWindow();
int openWindowCount();

// The new window number, or -1 when 25 windows are open or its background cannot be had.
int openWindow(int top, int left, int bottom, int right, int style);
// openWindow, then a drop shadow two columns wide on the right and one row below.
int openShadowWindow(int top, int left, int bottom, int right, int style);
// 0, or -1 when no window is open (or the number is not an open window).
int closeWindow(int window);
// Takes the shadow away, then closeWindow.
int closeShadowWindow(int window);
// Brings the window to the top; 1, or -1 when no window is open (or the number is not an
// open window).
int raiseWindow(int window);

// Moves the window's cursor (rows and columns past the inner area go to its last row or
// column).
void windowGoto(int window, int row, int column);
// Writes text at the window's cursor with tab, line feed, form feed and carriage
// return, wrapping and scrolling. 0, or -1 when the number is not an open window.
int windowPrint(int window, const char* text);
int windowPrintAt(int window, int row, int column, const char* text);
// Scrolls the inner rows up (0) or down (1) by lines; 0 lines clears them.
void windowScroll(int window, int direction, int lines);
void windowClear(int window);
// A text in the top or bottom border, centred (0), left (1) or right (2); the cursor is
// then moved off the screen.
void windowTitle(int window, const char* text, int position);
void windowFooter(int window, const char* text, int position);
// A horizontal divider over the inner row, joining the side borders.
void windowRowDivider(int window, int row);
// Redraws the frame in another style (wiping titles); 1, or -1 for a window without one.
int reframeWindow(int window, int style);
// textAttr and frameAttr of the screen, each reduced for monochrome.
void setWindowColours(int textAttribute, int frameAttribute);
int lastRowIndex(int window);
int lastColumnIndex(int window);

// Back to the start of the program: no window open (their backgrounds let go, the screen
// left as it is) and no shadow kept.
void resetWindows();

}  // namespace textui
