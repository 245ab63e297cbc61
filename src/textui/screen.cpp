// The text screen of cells: attributes, cursor, cell and string writes, display blanking, error tone.
#include "textui/screen.h"

#include "platform/pc/speaker.h"
#include "platform/pc/text_video.h"

namespace textui {

namespace {

constexpr int16_t START_ATTR = 0x07;
constexpr int32_t TONE_FREQUENCY = 33000;
constexpr int32_t TONE_DURATION_MS = 100;
// A videoSegment of 0 marks the record as not yet filled; videoAccess tests for it.
constexpr VideoAccess UNREAD_ACCESS{0, 0, 0x01};

VideoAccess access = UNREAD_ACCESS;
int16_t rememberedCursor = 0;

bool onScreen(int row, int column) {
  return row >= 0 && row < SCREEN_ROWS && column >= 0 && column < SCREEN_COLUMNS;
}

void writeCell(int row, int column, uint8_t character, int attribute) {
  // Cells off the screen are dropped silently, so callers can write partly outside it without
  // touching memory beyond the screen.
  if (!onScreen(row, column)) return;
  // Two bytes per cell and 160 per row: row 2, column 5 starts at byte 330.
  uint8_t* cell = pc::textMemory() + row * SCREEN_COLUMNS * 2 + column * 2;
  cell[0] = character;
  cell[1] = static_cast<uint8_t>(attribute);
}

}  // namespace

int16_t textAttr = START_ATTR;
int16_t frameAttr = START_ATTR;
int32_t toneFrequency = TONE_FREQUENCY;
int32_t toneDuration = TONE_DURATION_MS;

const VideoAccess& videoAccess() {
  // The mode is asked for once and the answer kept, so a later change of mode goes unnoticed until
  // resetScreen.
  if (access.videoSegment == 0) {
    int mode = pc::videoMode();
    access.videoSegment = mode == 7 ? 0xB000 : 0xB800;
    access.directCopy = (mode == 7 || mode == 0 || mode == 2) ? 1 : 0;
  }
  return access;
}

int monoMapAttr(int attribute) {
  if (!videoAccess().directCopy) return attribute;
  int foreground = attribute & 0x07;
  int background = (attribute >> 4) & 0x07;
  // 0x88 keeps blink and intensity while the colours are reduced. For example 0x4E has foreground
  // 6 on background 4, which gives base 0x07, and with its intensity bit the result is 0x0F.
  int kept = attribute & 0x88;
  int base;
  if (foreground == 0) {
    base = background == 0 ? 0x00 : 0x70;
  } else if (foreground == 7) {
    base = 0x07;
  } else {
    base = background == 7 ? 0x70 : 0x07;
  }
  return kept | base;
}

int setTextAttr(int attribute) {
  // Passing -1 is the way to ask for the current attribute without changing it.
  if (attribute != -1) {
    textAttr = static_cast<int16_t>(monoMapAttr(attribute));
    frameAttr = textAttr;
  }
  return textAttr;
}

void clearScreen(int attribute) {
  uint8_t* memory = pc::textMemory();
  for (int i = 0; i < SCREEN_BYTES; i += 2) {
    memory[i] = ' ';
    memory[i + 1] = static_cast<uint8_t>(attribute);
  }
  setCursor(0, 0);
}

void setCursor(int row, int column) { pc::setCursorPosition(row, column); }

void getCursor(int& row, int& column) { pc::cursorPosition(row, column); }

int saveCursorPos() {
  int row, column;
  getCursor(row, column);
  // Row 12, column 40 packs to 3112; the column fits in the low byte because it stays below 256.
  rememberedCursor = static_cast<int16_t>(row * 256 + column);
  return rememberedCursor;
}

void restoreCursorPos(int packed) {
  // A packed 0 is also what row 0, column 0 packs to, so this call cannot name that corner
  // directly and goes to the remembered position instead.
  int position = packed == 0 ? rememberedCursor : packed;
  setCursor((position >> 8) & 0xFF, position & 0xFF);
}

void setCursorShape(int firstLine, int lastLine) { pc::setCursorShape(firstLine, lastLine); }

void normalCursor() {
  // Mode 7 draws taller characters, so the two bottom lines of the cell have higher numbers there.
  if (videoMode() == 7) {
    setCursorShape(12, 13);
  } else {
    setCursorShape(6, 7);
  }
}

void hideCursor() {
  int first, last;
  // The shape is read first only to pass its last line back unchanged.
  pc::cursorShape(first, last);
  setCursorShape(0x20, last);
}

int videoMode() { return pc::videoMode(); }

void putCell(uint8_t character, int attribute) {
  int row, column;
  getCursor(row, column);
  writeCell(row, column, character, attribute);
}

void putCellAdvance(uint8_t character, int attribute) {
  int row, column;
  getCursor(row, column);
  writeCell(row, column, character, attribute);
  // The cursor is moved on even when writeCell dropped the cell, so a string running off the edge
  // does not pile up in one column.
  setCursor(row, column + 1);
}

void putCellRepeat(uint8_t character, int attribute, int count) {
  int row, column;
  getCursor(row, column);
  // Along the screen: past column 79 the run goes on at the start of the next row.
  int offset = row * SCREEN_COLUMNS + column;
  for (int i = 0; i < count; ++i, ++offset) {
    // A run that starts before the screen uses up its count until it reaches the first cell,
    // whereas one past the last cell can stop at once.
    if (offset < 0) continue;
    if (offset >= SCREEN_ROWS * SCREEN_COLUMNS) break;
    writeCell(offset / SCREEN_COLUMNS, offset % SCREEN_COLUMNS, character, attribute);
  }
}

void putString(const char* text, int attribute) {
  if (!text) return;
  for (const char* p = text; *p; ++p) {
    if (*p == '\n') {
      int row, column;
      getCursor(row, column);
      setCursor(row, 0);
    }
    putCellAdvance(static_cast<uint8_t>(*p), attribute);
  }
}

void putStringAt(int row, int column, const char* text) {
  setCursor(row, column);
  putString(text, textAttr);
}

void blankDisplay() {
  if (!videoAccess().directCopy) pc::setDisplayEnabled(false);
}

void unblankDisplay() {
  if (!videoAccess().directCopy) pc::setDisplayEnabled(true);
}

void errorTone() { pc::tone(toneFrequency, toneDuration); }

void resetScreen() {
  textAttr = frameAttr = START_ATTR;
  toneFrequency = TONE_FREQUENCY;
  toneDuration = TONE_DURATION_MS;
  // Makes the next videoAccess call read the video mode again.
  access = UNREAD_ACCESS;
  rememberedCursor = 0;
}

}  // namespace textui
