// The terminal presenter: ncursesw output of the changed cells, the start and the restore of the terminal.
#define NCURSES_WIDECHAR 1
#include "platform/terminal/terminal.h"

#include <ncursesw/curses.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <langinfo.h>
#include <string>

#include "platform/pc/clock.h"
#include "platform/pc/cp437.h"
#include "platform/pc/framebuffer.h"
#include "platform/pc/mouse_driver.h"
#include "platform/pc/presenter.h"
#include "platform/pc/text_video.h"
#include "platform/terminal/signals.h"
#include "platform/terminal/terminal_graphics.h"
#include "platform/terminal/terminal_input.h"
#include "platform/terminal/terminal_output.h"
#include "platform/terminal/terminal_style.h"
#include "platform/terminal/terminal_terminfo.h"

namespace terminal {
namespace {

// Mouse reporting: button presses and releases, any motion, in the SGR encoding; in pixels
// where the terminal knows how (mode 1016, turned on once it said so).
const char MOUSE_ON[] = "\x1b[?1000h\x1b[?1003h\x1b[?1006h";
const char PIXEL_MOUSE_ON[] = "\x1b[?1016h";
const char MOUSE_OFF[] = "\x1b[?1016l\x1b[?1006l\x1b[?1003l\x1b[?1000l";

class TerminalPresenter : public pc::Presenter {
 public:
  void present() override;
  void pollInput(int timeoutMs) override;
  void tone(int frequency, int durationMs) override;
};

struct Terminal {
  bool started = false;
  TerminalOptions options;
  SCREEN* screen = nullptr;
  FILE* out = nullptr;
  FILE* in = nullptr;
  termios savedModes{};
  bool savedModesValid = false;
  termios programModes{};
  bool programModesValid = false;
  bool brightColours = false;
  bool mouse = false;
  bool pixelMouse = false;
  TerminalPresenter presenter;
  pc::Presenter* previousPresenter = nullptr;

  // What the terminal shows now.
  uint8_t shown[pc::TEXT_BYTES] = {};
  int shownMode = -1;
  bool shownDisplay = true;
  bool needFull = true;
  int cursorRow = -1;
  int cursorColumn = -1;
  int cursorVisibility = -1;  // the last curs_set value
  bool cursorLost = false;    // the terminal may show another than that
  bool tooSmall = false;
  bool graphicsOnScreen = false;
  bool askedToGrowForGraphics = false;  // once each time the graphics come on

  // Written by the emergency restore and the stop, which run inside a signal handler.
  char restoreBytes[256] = {};
  size_t restoreLength = 0;
  // Written when continued after a stop, inside its signal handler.
  char retakeBytes[64] = {};
  size_t retakeLength = 0;
};

Terminal term;
bool atExitRegistered = false;

void writeRaw(const char* bytes) {
  if (!term.out) return;
  std::fputs(bytes, term.out);
  std::fflush(term.out);
}

template <size_t N>
void appendBytes(char (&buffer)[N], size_t& used, const char* bytes) {
  if (!bytes) return;
  size_t length = std::strlen(bytes);
  if (used + length >= N) return;
  std::memcpy(buffer + used, bytes, length + 1);
  used += length;
}

void appendRestore(const char* bytes) { appendBytes(term.restoreBytes, term.restoreLength, bytes); }

// Async-signal-safe (writes that give up after a time-out, and tcsetattr): after a fatal
// signal, and before a stop.
void emergencyRestore() {
  if (!term.started) return;
  writeToTerminal(term.restoreBytes, term.restoreLength, RESTORE_WRITE_TIMEOUT_MS);
  if (term.savedModesValid) tcsetattr(term.options.inputFd, TCSANOW, &term.savedModes);
}

// Async-signal-safe: continued after a stop, the program's modes, screen and mouse
// reporting come back at once; the next present() repaints everything.
void retakeTerminal() {
  if (!term.started) return;
  if (term.programModesValid) tcsetattr(term.options.inputFd, TCSANOW, &term.programModes);
  writeToTerminal(term.retakeBytes, term.retakeLength, RESTORE_WRITE_TIMEOUT_MS);
}

void stopAtExit() { stopTerminal(); }

bool failStart(const char* message) {
  std::fprintf(stderr, "Brindlemar's Fishin' Predictions: %s\n", message);
  return false;
}

bool utf8Locale() {
  std::setlocale(LC_CTYPE, "");
  const char* codeset = nl_langinfo(CODESET);
  if (codeset && std::strcmp(codeset, "UTF-8") == 0) return true;
  return std::setlocale(LC_CTYPE, "C.UTF-8") != nullptr;
}

bool wantsMonochrome() {
  const char* noColor = std::getenv("NO_COLOR");
  return (noColor && *noColor) || !has_colors();
}

void setUpColours() {
  start_color();
  term.brightColours = COLORS >= 16 && COLOR_PAIRS > 128;
  if (term.brightColours) {
    for (int bg = 0; bg < 8; ++bg)
      for (int fg = 0; fg < 16; ++fg) init_pair(static_cast<short>(1 + bg * 16 + fg), fg, bg);
  } else {
    // Pair 0 is the terminal's default, made white on black; the 63 others fill 1..63.
    assume_default_colors(COLOR_WHITE, COLOR_BLACK);
    for (int bg = 0; bg < 8; ++bg)
      for (int fg = 0; fg < 8; ++fg) {
        int pair = bg * 8 + (fg ^ 7);
        if (pair != 0 && pair < COLOR_PAIRS) init_pair(static_cast<short>(pair), fg, bg);
      }
  }
}

short pairOf(const CellStyle& style) {
  if (style.foreground < 0) return 0;
  if (term.brightColours) return static_cast<short>(1 + style.background * 16 + style.foreground);
  int pair = style.background * 8 + ((style.foreground & 7) ^ 7);
  return static_cast<short>(pair < COLOR_PAIRS ? pair : 0);
}

cchar_t cellOf(uint8_t character, uint8_t attribute, int mode) {
  CellStyle style = cellStyle(attribute, mode, term.brightColours);
  attr_t attrs = A_NORMAL;
  if (style.bold) attrs |= A_BOLD;
  if (style.blink) attrs |= A_BLINK;
  if (style.reverse) attrs |= A_REVERSE;
  if (style.underline) attrs |= A_UNDERLINE;
  wchar_t text[2] = {static_cast<wchar_t>(pc::cp437ToUnicode(character)), 0};
  if (style.invisible) text[0] = L' ';
  cchar_t cell;
  setcchar(&cell, text, attrs, pairOf(style), nullptr);
  return cell;
}

void setCursorVisibility(int visibility) {
  if (visibility == term.cursorVisibility) return;
  // After a stop the terminal shows the shell's cursor, whatever ncurses believes, and
  // ncurses sends nothing for the state it believes in.
  if (term.cursorLost) curs_set(visibility == 1 ? 0 : 1);
  term.cursorLost = false;
  curs_set(visibility);
  term.cursorVisibility = visibility;
}

void readTerminalSize() {
  winsize size{};
  if (ioctl(term.options.outputFd, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0)
    resize_term(size.ws_row, size.ws_col);
}

// How long a terminal asked to grow may take to do it.
constexpr int GROW_WAIT_MS = 500;

bool terminalSize(int fd, int& rows, int& columns) {
  winsize size{};
  if (ioctl(fd, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0) return false;
  rows = size.ws_row;
  columns = size.ws_col;
  return true;
}

// Asks the terminal to become rows x columns cells: xterm's window operation, which many
// terminals honour. The answer is a new size, or nothing.
void requestSize(FILE* out, int rows, int columns) {
  std::fprintf(out, "\x1b[8;%d;%dt", rows, columns);
  std::fflush(out);
}

// A terminal smaller than the screen is asked to grow to it, keeping a dimension that is
// already large enough, and given a short wait to do it. Asked before the screen is set up,
// so that its scrolling region is the grown terminal's.
void askToGrow(FILE* out, int fd) {
  int rows = 0, columns = 0;
  if (!out || !terminalSize(fd, rows, columns)) return;
  if (rows >= pc::TEXT_ROWS && columns >= pc::TEXT_COLUMNS) return;
  requestSize(out, std::max(rows, pc::TEXT_ROWS), std::max(columns, pc::TEXT_COLUMNS));
  for (int waited = 0; waited < GROW_WAIT_MS; waited += 10) {
    if (terminalSize(fd, rows, columns) && rows >= pc::TEXT_ROWS && columns >= pc::TEXT_COLUMNS) return;
    usleep(10 * 1000);
  }
}

void showTooSmall() {
  erase();
  clearok(curscr, TRUE);  // whatever the terminal shows (a picture too) goes
  setCursorVisibility(0);
  const std::string lines[2] = {"This program needs a terminal of at least 80 x 25.",
                                "Now " + std::to_string(COLS) + " x " + std::to_string(LINES) +
                                    ": please make it larger."};
  int top = std::max(0, LINES / 2 - 1);
  for (int i = 0; i < 2 && top + i < LINES; ++i) {
    int width = std::min(static_cast<int>(lines[i].size()), COLS);
    mvaddnstr(top + i, std::max(0, (COLS - width) / 2), lines[i].c_str(), width);
  }
  refresh();
}

void paintText() {
  const uint8_t* memory = pc::textMemory();
  const int mode = pc::videoMode();
  const bool display = pc::displayEnabled();
  int row = 0;
  int column = 0;
  pc::cursorPosition(row, column);
  // A cursor parked beyond the screen (as after a window title) is not seen on a PC either.
  const bool onScreen = row >= 0 && row < pc::TEXT_ROWS && column >= 0 && column < pc::TEXT_COLUMNS;
  row = std::clamp(row, 0, pc::TEXT_ROWS - 1);
  column = std::clamp(column, 0, pc::TEXT_COLUMNS - 1);
  int first = 0;
  int last = 0;
  pc::cursorShape(first, last);
  const int visibility =
      display && onScreen && pc::cursorVisible() ? ((last - (first & 0x1F)) >= 4 ? 2 : 1) : 0;

  const bool full = term.needFull || mode != term.shownMode || display != term.shownDisplay;
  const bool cursorChanged = row != term.cursorRow || column != term.cursorColumn ||
                             visibility != term.cursorVisibility;

  // Each row is compared once: only rows that differ from what the terminal shows are sent.
  constexpr size_t ROW_BYTES = pc::TEXT_COLUMNS * 2;
  bool cellsChanged = false;
  cchar_t line[pc::TEXT_COLUMNS];
  for (int r = 0; r < pc::TEXT_ROWS; ++r) {
    const uint8_t* cells = memory + r * ROW_BYTES;
    uint8_t* shownCells = term.shown + r * ROW_BYTES;
    if (!full && std::memcmp(cells, shownCells, ROW_BYTES) == 0) continue;
    for (int c = 0; c < pc::TEXT_COLUMNS; ++c)
      line[c] = display ? cellOf(cells[c * 2], cells[c * 2 + 1], mode) : cellOf(' ', 0x00, mode);
    mvwadd_wchnstr(stdscr, r, 0, line, pc::TEXT_COLUMNS);
    std::memcpy(shownCells, cells, ROW_BYTES);
    cellsChanged = true;
  }
  if (!cellsChanged && !cursorChanged) return;

  if (full) clearok(curscr, TRUE);
  term.needFull = false;
  term.shownMode = mode;
  term.shownDisplay = display;
  term.cursorRow = row;
  term.cursorColumn = column;
  wmove(stdscr, row, column);
  wnoutrefresh(stdscr);
  setCursorVisibility(visibility);
  doupdate();
}

void TerminalPresenter::present() {
  if (!term.started) return;
  if (takeResizeRequest()) {
    // A resize, or a continue after a stop (when the shell may have reset the modes).
    reset_prog_mode();
    if (term.mouse) writeRaw(MOUSE_ON);
    if (term.pixelMouse) writeRaw(PIXEL_MOUSE_ON);
    readTerminalSize();
    term.needFull = true;
    term.cursorVisibility = -1;
    term.cursorLost = true;
    if (term.graphicsOnScreen) graphicsLeave(term.out, terminalInputCapabilities());  // sent anew on a cleared screen
    term.graphicsOnScreen = false;
  }
  if (LINES < pc::TEXT_ROWS || COLS < pc::TEXT_COLUMNS) {
    if (!term.tooSmall || term.needFull) showTooSmall();
    term.tooSmall = true;
    term.needFull = false;
    return;
  }
  if (term.tooSmall) {
    term.tooSmall = false;
    term.needFull = true;
  }
  if (pc::graphicsShown()) {
    if (!term.graphicsOnScreen) {
      // The text screen goes away; the graphics show on a clear screen.
      erase();
      clearok(curscr, TRUE);
      setCursorVisibility(0);
      refresh();
      term.graphicsOnScreen = true;
      graphicsInvalidate();
      // A window too small for the picture's pixels is asked to grow, without waiting: a
      // resize that follows sends the picture anew.
      int rows = 0, columns = 0;
      if (!term.askedToGrowForGraphics &&
          graphicsSizeToShowWhole(terminalInputCapabilities(), COLS, LINES, columns, rows))
        requestSize(term.out, rows, columns);
      term.askedToGrowForGraphics = true;
    }
    graphicsPresent(term.out, terminalInputCapabilities(), COLS, LINES, pc::monotonicMs());
    return;
  }
  if (term.graphicsOnScreen) {
    graphicsLeave(term.out, terminalInputCapabilities());
    term.graphicsOnScreen = false;
    term.needFull = true;
    term.cursorVisibility = -1;
  }
  term.askedToGrowForGraphics = false;
  paintText();
}

void TerminalPresenter::pollInput(int timeoutMs) {
  if (term.started) pollTerminalInput(timeoutMs);
}
void TerminalPresenter::tone(int frequency, int) {
  // The speaker's error tone sits above hearing (33 kHz); only audible tones ring the bell.
  if (frequency >= 20 && frequency <= 20000) beep();
}

}  // namespace

bool startTerminal(const TerminalOptions& options) {
  if (term.started) return true;
  const char* name = std::getenv("TERM");
  if (!name || !*name || std::strcmp(name, "dumb") == 0)
    return failStart("it needs a terminal that can show a full screen (TERM is unset or \"dumb\").");
  if (!isatty(options.inputFd) || !isatty(options.outputFd))
    return failStart("it needs an interactive terminal on its standard input and output.");
  if (!utf8Locale()) return failStart("no UTF-8 character set is available to show the screen.");

  term.options = options;
  term.savedModesValid = tcgetattr(options.inputFd, &term.savedModes) == 0;
  // Ours come first, so that ncurses leaves every signal to us.
  if (options.handleSignals) {
    SignalHooks hooks;
    hooks.restore = emergencyRestore;
    hooks.retake = retakeTerminal;
    hooks.abandon = abandonTerminalDrawing;
    installSignalHandlers(hooks);
  }
  int outFd = dup(options.outputFd);
  int inFd = dup(options.inputFd);
  term.out = outFd >= 0 ? fdopen(outFd, "w") : nullptr;
  term.in = inFd >= 0 ? fdopen(inFd, "r") : nullptr;
  if (term.out) setvbuf(term.out, nullptr, _IOFBF, 1 << 16);
  askToGrow(term.out, options.outputFd);
  term.screen = term.out && term.in ? newterm(nullptr, term.out, term.in) : nullptr;
  if (!term.screen) {
    if (term.out) std::fclose(term.out);
    if (term.in) std::fclose(term.in);
    term.out = term.in = nullptr;
    if (options.handleSignals) removeSignalHandlers();
    return failStart("this terminal type is unknown here (see TERM).");
  }
  openTerminalOutput(outFd);
  set_term(term.screen);
  raw();
  noecho();
  nonl();
  typeahead(-1);  // our own reader takes the input; ncurses must never wait for it
  intrflush(stdscr, FALSE);
  leaveok(stdscr, FALSE);
  scrollok(stdscr, FALSE);
  term.programModesValid = tcgetattr(options.inputFd, &term.programModes) == 0;
  readTerminalSize();

  pc::setVideoMode(wantsMonochrome() ? 7 : 3);
  if (pc::videoMode() == 3) setUpColours();

  term.mouse = terminfoString("kmous") != nullptr;

  term.restoreLength = 0;
  term.restoreBytes[0] = '\0';
  appendRestore(MOUSE_OFF);
  appendRestore(terminfoString("sgr0"));
  appendRestore(terminfoString("cnorm"));
  appendRestore(terminfoString("rmcup"));
  term.retakeLength = 0;
  term.retakeBytes[0] = '\0';
  appendBytes(term.retakeBytes, term.retakeLength, terminfoString("smcup"));
  if (term.mouse) appendBytes(term.retakeBytes, term.retakeLength, MOUSE_ON);

  term.started = true;
  term.needFull = true;
  term.shownMode = -1;
  term.cursorVisibility = -1;
  term.graphicsOnScreen = false;
  term.tooSmall = false;
  openTerminalInput(options.inputFd);
  if (!atExitRegistered) {
    std::atexit(stopAtExit);
    atExitRegistered = true;
  }
  if (term.mouse) {
    writeRaw(MOUSE_ON);
    pc::mouseSetInstalled(true);
  }
  detectTerminalGraphics(term.out, options.queryGraphics, COLS, LINES);
  // Pixel-exact pointer positions need the cell's size to become cells again.
  const TerminalCapabilities& caps = terminalInputCapabilities();
  term.pixelMouse = term.mouse && caps.pixelMouse && caps.cellWidthPx > 0 && caps.cellHeightPx > 0;
  if (term.pixelMouse) {
    writeRaw(PIXEL_MOUSE_ON);
    appendBytes(term.retakeBytes, term.retakeLength, PIXEL_MOUSE_ON);
  }
  setPixelMouseReports(term.pixelMouse);
  // A picture is taken away first; only then the screen and modes go back.
  std::string restore = std::string(graphicsRestoreBytes(terminalInputCapabilities())) + term.restoreBytes;
  if (restore.size() < sizeof term.restoreBytes) {
    std::memcpy(term.restoreBytes, restore.c_str(), restore.size() + 1);
    term.restoreLength = restore.size();
  }
  term.previousPresenter = pc::currentPresenter();
  pc::setPresenter(&term.presenter);
  return true;
}

void stopTerminal() {
  if (!term.started) return;
  // ncurses' restore is caught and sent with a time-out: a terminal that stopped reading
  // must not hold up the end.
  catchTerminalDrawing();
  if (term.graphicsOnScreen) graphicsLeave(term.out, terminalInputCapabilities());
  if (term.mouse) {
    writeRaw(MOUSE_OFF);
    pc::mouseSetInstalled(false);
  }
  endwin();
  std::fflush(term.out);
  delscreen(term.screen);
  std::fclose(term.out);
  std::fclose(term.in);
  term.screen = nullptr;
  term.out = term.in = nullptr;
  if (!sendCaughtDrawing()) writeToTerminal(term.restoreBytes, term.restoreLength, RESTORE_WRITE_TIMEOUT_MS);
  if (term.savedModesValid) tcsetattr(term.options.inputFd, TCSANOW, &term.savedModes);
  term.started = false;
  if (term.options.handleSignals) removeSignalHandlers();
  closeTerminalOutput();
  if (pc::currentPresenter() == &term.presenter) pc::setPresenter(term.previousPresenter);
}

const TerminalCapabilities& terminalCapabilities() { return terminalInputCapabilities(); }

}  // namespace terminal
