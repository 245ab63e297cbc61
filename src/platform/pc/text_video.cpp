// Text video memory, cursor and mode state of our PC.
#include "platform/pc/text_video.h"

#include <cstring>

namespace pc {
namespace {

struct TextVideo {
  uint8_t memory[TEXT_BYTES];
  int mode = 3;
  int cursorRow = 0;
  int cursorColumn = 0;
  int cursorFirst = 6;
  int cursorLast = 7;
  bool display = true;
  TextVideo() { clear(); }
  void clear() {
    // A cell is two bytes, hence the step of 2: a space, then its attribute 0x07.
    for (int i = 0; i < TEXT_BYTES; i += 2) {
      memory[i] = ' ';
      memory[i + 1] = 0x07;
    }
  }
};

// The state is built on the first call, so it is already blank whichever function here is used
// first.
TextVideo& video() {
  static TextVideo state;
  return state;
}

}  // namespace

// Callers write straight into the shared state, and the pointer stays good until the program ends.
uint8_t* textMemory() { return video().memory; }

int videoMode() { return video().mode; }
// Only the number is stored; the screen memory and cursor keep their contents.
void setVideoMode(int mode) { video().mode = mode; }

void setCursorPosition(int row, int column) {
  video().cursorRow = row;
  video().cursorColumn = column;
}

void cursorPosition(int& row, int& column) {
  row = video().cursorRow;
  column = video().cursorColumn;
}

void setCursorShape(int first, int last) {
  video().cursorFirst = first;
  video().cursorLast = last;
}

void cursorShape(int& first, int& last) {
  first = video().cursorFirst;
  last = video().cursorLast;
}

// A first line of 0x26 hides the cursor, 6 shows it.
bool cursorVisible() { return (video().cursorFirst & 0x20) == 0; }

void setDisplayEnabled(bool enabled) { video().display = enabled; }
bool displayEnabled() { return video().display; }

// Resets the fields in place, so pointers from textMemory remain usable.
void resetTextVideo() {
  TextVideo& v = video();
  v.clear();
  v.mode = 3;
  v.cursorRow = v.cursorColumn = 0;
  v.cursorFirst = 6;
  v.cursorLast = 7;
  v.display = true;
}

}  // namespace pc
