// Test harness: a fresh headless PC per test, and readers of its screen.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "harness/headless_presenter.h"

namespace harness {

// Sets up the headless PC on a program that starts over (startFreshProgram): blank text
// screen in mode 3, empty key queue, no mouse, virtual clock at the given instant (default
// 1994-05-15 12:00 UTC), TZ as given.
// On destruction after a failed test it prints the screen.
class HeadlessPc {
 public:
  explicit HeadlessPc(int64_t clockUtc = 769003200, const char* tz = "EST5EDT");
  ~HeadlessPc();
  HeadlessPc(const HeadlessPc&) = delete;
  HeadlessPc& operator=(const HeadlessPc&) = delete;

  harness::HeadlessPresenter& input() { return presenter_; }
  // Installs (or removes) the mouse driver.
  void setMouse(bool installed);

 private:
  harness::HeadlessPresenter presenter_;
};

// A screen row as UTF-8 text (code page 437 shown as Unicode), all 80 cells.
std::string screenRow(int row);
// A screen row as its code page 437 bytes.
std::string screenRowBytes(int row);
// Part of a row: count cells from column, as code page 437 bytes.
std::string screenText(int row, int column, int count);
uint8_t charAt(int row, int column);
uint8_t attrAt(int row, int column);
// The 4000 bytes of the text screen as they stand.
std::vector<uint8_t> screenBytes();
// Expects the hardware cursor at (row, column).
void expectCursorAt(int row, int column);
// The whole screen, one UTF-8 line per row, with the cursor position below.
std::string screenDump();
// Fills the text screen with letters in three attributes, so that a screen that puts back
// what it covered is seen to do so.
void fillScreenWithPattern();

}  // namespace harness
