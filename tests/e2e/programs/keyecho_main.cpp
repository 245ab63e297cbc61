// A test-only program for the terminal end-to-end tests: draws a framed coloured screen and logs every
// key, mouse event, break and termination request it receives, one line each.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <unistd.h>

#include "platform/pc/framebuffer.h"
#include "platform/pc/keyboard.h"
#include "platform/pc/mouse_driver.h"
#include "platform/pc/presenter.h"
#include "platform/terminal/terminal.h"
#include "platform/pc/termination.h"
#include "platform/pc/text_video.h"

namespace {

// Stays null when no path is given or the file cannot be opened; logLine then drops its lines and
// the program runs on.
FILE* logFile = nullptr;

// Flushes after each line, so a reader of the log sees an event while the program is still
// running.
void logLine(const std::string& line) {
  if (!logFile) return;
  std::fprintf(logFile, "%s\n", line.c_str());
  std::fflush(logFile);
}

// A cell is two bytes, character then attribute, and a row is 160 bytes: row 10, column 2 starts
// at 10 * 160 + 2 * 2 = 1604. Text is cut at the right edge, but the row is not checked, so
// callers must pass a valid one.
void put(int row, int column, const std::string& text, uint8_t attribute) {
  uint8_t* memory = pc::textMemory();
  for (size_t i = 0; i < text.size() && column + static_cast<int>(i) < pc::TEXT_COLUMNS; ++i) {
    memory[row * 160 + (column + i) * 2] = static_cast<uint8_t>(text[i]);
    memory[row * 160 + (column + i) * 2 + 1] = attribute;
  }
}

void drawScreen() {
  for (int r = 0; r < pc::TEXT_ROWS; ++r) put(r, 0, std::string(80, ' '), 0x1E);
  // A double frame round the whole screen, in code page 437.
  put(0, 0, "\xc9" + std::string(78, '\xcd') + "\xbb", 0x1E);
  for (int r = 1; r < 24; ++r) {
    put(r, 0, "\xba", 0x1E);
    put(r, 79, "\xba", 0x1E);
  }
  put(24, 0, "\xc8" + std::string(78, '\xcd') + "\xbc", 0x1E);
  put(2, 2, "KEYECHO READY", 0x1F);
  put(3, 2, std::string("mode ") + std::to_string(pc::videoMode()), 0x1E);
  put(4, 2, " red on white ", 0x74);
  put(5, 2, "\xda\xc4\xc4\xbf \xb3 \xc0\xc4\xc4\xd9 \xf8", 0x4F);
  pc::setCursorPosition(10, 2);
}

void onMouse(int16_t conditions, int16_t buttons, int16_t x, int16_t y) {
  logLine("mouse " + std::to_string(conditions) + " " + std::to_string(buttons) + " " +
          std::to_string(x) + " " + std::to_string(y));
}

void onBreak() { logLine("break"); }

// Exits from inside the handler, so main's own ending never runs: the terminal must be stopped
// here, and the log ends with "term", without "end".
void onTerminate() {
  logLine("term");
  terminal::stopTerminal();
  std::exit(0);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) logFile = std::fopen(argv[1], "a");
  if (!terminal::startTerminal()) return 1;
  pc::setBreakHandler(onBreak);
  pc::setTerminationHandler(onTerminate);
  if (pc::mouseReset().installed) {
    pc::mouseSetEventCallback(0x7F, onMouse);
    pc::mouseSetMotionRatio(48, 48);
  }
  const terminal::TerminalCapabilities& caps = terminal::terminalCapabilities();
  logLine(std::string("start mode ") + std::to_string(pc::videoMode()) + " mouse " +
          (pc::mouseInstalled() ? "1" : "0") + " graphics " +
          std::to_string(static_cast<int>(caps.protocol)) + " pid " + std::to_string(getpid()));
  drawScreen();
  for (;;) {
    int key = pc::readKeyByte();
    // A zero byte is a prefix, so a second byte is read to complete the key: 0 then 72 is logged
    // as "0,72".
    std::string text = key == 0 ? "0," + std::to_string(pc::readKeyByte()) : std::to_string(key);
    logLine("key " + text);
    // The trailing blanks wipe what a longer key text left behind, as when "9" follows "0,72".
    if (key != 7) put(10, 2, "last key " + text + "      ", 0x1E);
    if (key == 24) break;  // Ctrl-X ends the program
    if (key == 7) {        // Ctrl-G shows or hides a test picture
      pc::Framebuffer& fb = pc::framebuffer();
      if (!pc::graphicsShown()) {
        pc::resizeFramebuffer(640, 480);
        // Sixteen vertical stripes, each 40 pixels wide: x = 0 gives colour 0, x = 639 gives 15.
        for (int y = 0; y < fb.height; ++y)
          for (int x = 0; x < fb.width; ++x) fb.at(x, y) = static_cast<uint8_t>((x / 40) & 15);
      }
      pc::setGraphicsShown(!pc::graphicsShown());
    }
  }
  terminal::stopTerminal();
  logLine("end");
  return 0;
}
