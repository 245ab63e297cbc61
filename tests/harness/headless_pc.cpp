// The headless PC used by tests, and its screen readers.
#include "harness/headless_pc.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "harness/fresh_program.h"
#include "platform/pc/clock.h"
#include "platform/pc/cp437.h"
#include "platform/pc/framebuffer.h"
#include "platform/pc/keyboard.h"
#include "platform/pc/mouse_driver.h"
#include "platform/pc/text_video.h"

namespace harness {

// Puts the PC modules into a known state for one test and reads the result back out of text
// memory. The constructor resets the program first and sets the clock, the zone and the presenter
// after it, because the reset would undo them. The destructor detaches the presenter, a member
// that is about to go. The readers below work on the shared text memory, so they need no
// HeadlessPc object.
HeadlessPc::HeadlessPc(int64_t clockUtc, const char* tz) {
  startFreshProgram();
  pc::useVirtualClock(clockUtc);
  pc::setTimeZone(tz);
  pc::setPresenter(&presenter_);
}

HeadlessPc::~HeadlessPc() {
  if (::testing::Test::HasFailure()) std::fprintf(stderr, "%s", screenDump().c_str());
  pc::setPresenter(nullptr);
  pc::mouseSetInstalled(false);
  pc::clearBreakHandler();
}

void HeadlessPc::setMouse(bool installed) { pc::mouseSetInstalled(installed); }

// A row takes 160 bytes: 80 cells, each a character byte followed by its attribute byte. Row 2,
// column 5 has its character at offset 330 and its attribute at 331. Neither index is checked.
uint8_t charAt(int row, int column) { return pc::textMemory()[row * 160 + column * 2]; }
uint8_t attrAt(int row, int column) { return pc::textMemory()[row * 160 + column * 2 + 1]; }

std::string screenText(int row, int column, int count) {
  std::string out;
  // The count is cut at the right edge: 10 cells from column 75 give 5 characters.
  for (int c = column; c < column + count && c < 80; ++c) out += static_cast<char>(charAt(row, c));
  return out;
}

std::string screenRowBytes(int row) { return screenText(row, 0, 80); }

std::string screenRow(int row) { return pc::cp437ToUtf8(screenRowBytes(row)); }

std::vector<uint8_t> screenBytes() {
  return std::vector<uint8_t>(pc::textMemory(), pc::textMemory() + pc::TEXT_BYTES);
}

void expectCursorAt(int row, int column) {
  int r, c;
  pc::cursorPosition(r, c);
  EXPECT_EQ(r, row) << "cursor row";
  EXPECT_EQ(c, column) << "cursor column";
}

void fillScreenWithPattern() {
  uint8_t* memory = pc::textMemory();
  // Letters repeat after 26 cells and attributes after 3, so the pair repeats after 78. A row has
  // 80 cells, so each row starts two letters further on than the one above it.
  for (int i = 0; i < pc::TEXT_BYTES; i += 2) {
    memory[i] = static_cast<uint8_t>('a' + (i / 2) % 26);
    memory[i + 1] = static_cast<uint8_t>(0x07 + (i / 2) % 3);
  }
}

std::string screenDump() {
  std::string out = "screen:\n";
  for (int r = 0; r < 25; ++r) {
    char number[8];
    std::snprintf(number, sizeof number, "%2d|", r);
    out += number + screenRow(r) + "|\n";
  }
  int row, column;
  pc::cursorPosition(row, column);
  out += "cursor at " + std::to_string(row) + "," + std::to_string(column) + "\n";
  return out;
}

}  // namespace harness
