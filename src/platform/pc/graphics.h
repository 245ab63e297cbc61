// The BGI-style graphics layer of our PC: drawing, text and error codes over pc::framebuffer().
#pragma once
#include <string>

namespace pc {

// Drivers and modes. DETECT picks the adapter set by setDetectedAdapter (VGA by default).
enum GraphicsDriver { DETECT = 0, CGA = 1, EGA = 3, VGA = 9 };
enum GraphicsMode { CGAHI = 4, EGAHI = 1, VGAHI = 2 };  // 640x200, 640x350, 640x480

// Drivers that can be registered (they are part of the program).
enum BgiDriver { EGAVGA_DRIVER = 0, CGA_DRIVER = 1 };

// Error codes of graphResult.
enum GraphicsError {
  grOk = 0,
  grNoInitGraph = -1,
  grNotDetected = -2,
  grFileNotFound = -3,
  grInvalidDriver = -4,
  grNoLoadMem = -5,
  grNoScanMem = -6,
  grNoFloodMem = -7,
  grFontNotFound = -8,
  grNoFontMem = -9,
  grInvalidMode = -10,
  grError = -11,
  grIOerror = -12,
  grInvalidFont = -13,
  grInvalidFontNum = -14,
  grInvalidVersion = -18,
};

// Fonts, text directions and sizes (charSize 0 = the user size of setUserCharSize).
enum TextFont { DEFAULT_FONT = 0, TRIPLEX_FONT = 1, SMALL_FONT = 2, SANS_SERIF_FONT = 3 };
enum TextDirection { HORIZ_DIR = 0, VERT_DIR = 1 };
constexpr int USER_CHAR_SIZE = 0;

// Text justification: horizontal LEFT/CENTER/RIGHT, vertical BOTTOM/CENTER/TOP.
enum TextJustify { LEFT_TEXT = 0, CENTER_TEXT = 1, RIGHT_TEXT = 2, BOTTOM_TEXT = 0, TOP_TEXT = 2 };

// Write modes: COPY_PUT sets the colour, XOR_PUT XORs the palette index into the pixel.
enum WriteMode { COPY_PUT = 0, XOR_PUT = 1 };

// Line styles and widths (NORM_WIDTH one pixel, THICK_WIDTH three pixels).
enum LineStyle { SOLID_LINE = 0, DOTTED_LINE = 1, CENTER_LINE = 2, DASHED_LINE = 3, USERBIT_LINE = 4 };
enum LineWidth { NORM_WIDTH = 1, THICK_WIDTH = 3 };

// Fill styles of bar: EMPTY_FILL fills with the background colour 0, SOLID_FILL with the fill colour.
enum FillStyle { EMPTY_FILL = 0, SOLID_FILL = 1 };

// --- registration, start and close ------------------------------------------------------

// Registers a built-in driver or stroked font; returns its number (>= 0) or a negative error code.
int registerBgiDriver(BgiDriver driver);
int registerBgiFont(TextFont font);

// Starts graphics: sizes the framebuffer (DETECT and the driver/mode pairs above), clears it,
// resets every drawing setting to its default and shows the framebuffer. On return driver
// and mode hold the chosen pair; graphResult tells whether it worked. The path is ignored
// (drivers and fonts are part of the program).
void initGraphics(int& driver, int& mode, const std::string& path = "");
// Leaves graphics: the text screen is shown again.
void closeGraphics();
bool graphicsOpen();

// What DETECT finds (VGA, EGA or CGA); VGA unless set.
void setDetectedAdapter(GraphicsDriver driver);

// The code of the last failure, cleared by the call.
int graphResult();
// The message of an error code, e.g. "Font file not found".
const char* graphErrorMsg(int code);

// Test hook: the next call of the named step fails with the given code (grOk: no failure).
enum class GraphicsStep { RegisterDriver, RegisterFont, Init, SetTextStyle };
void forceGraphicsFailure(GraphicsStep step, int code);

// Back to the start of the program: closed, VGA detected, no error, no failure forced and
// every drawing setting at its default.
void resetGraphics();

// --- screen and settings ----------------------------------------------------------------

void clearDevice();  // all pixels 0, current position (0, 0)
int getMaxX();
int getMaxY();

void setColor(int color);
void setWriteMode(int mode);
void setLineStyle(int style, unsigned pattern, int thickness);
void setFillStyle(int pattern, int color);

// --- drawing (all end points inclusive; nothing outside the screen is drawn) -----------

void putPixel(int x, int y, int color);  // always COPY
int getPixel(int x, int y);              // 0 outside the screen

void line(int x1, int y1, int x2, int y2);
void moveTo(int x, int y);
void lineTo(int x, int y);  // line from the current position, which then moves there
int getX();
int getY();

void rectangle(int left, int top, int right, int bottom);  // outline, current colour and line style
void bar(int left, int top, int right, int bottom);        // filled with the fill style, no outline

// --- text ---------------------------------------------------------------------------------

// Bytes are code page 437 (the 8 x 8 font has all 256; the stroked fonts have ASCII, and
// 0xB3 as a vertical bar).
void setTextStyle(int font, int direction, int charSize);
void setUserCharSize(int multX, int divX, int multY, int divY);
void setTextJustify(int horiz, int vert);

// Draws the text so that its box (textWidth x textHeight, or turned for VERT_DIR) sits at
// the point as the justification says. outText draws at the current position and, for
// horizontal left-justified text, moves it past the text.
void outText(const std::string& text);
void outTextXY(int x, int y, const std::string& text);

int textWidth(const std::string& text);
int textHeight(const std::string& text);

}  // namespace pc
