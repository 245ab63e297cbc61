// The line editor: a dotted field with overwrite and insert modes, clearing, restoring and exit keys.
#include "textui/line_editor.h"

#include <algorithm>
#include <cstring>

#include "platform/pc/key_codes.h"
#include "platform/pc/keyboard.h"
#include "textui/screen.h"
#include "textui/windows.h"

namespace textui {

namespace {

// Edits one line of text in a window, reading key bytes until Enter, Escape or an exit key ends
// the loop in editLine. The Editor holds the text and an index into it, while the screen cursor is
// moved separately, so a change of position needs a matching cursor move. Throughout, 0 <=
// position <= length <= width, and length alone marks the end of the text until handOver adds the
// terminating zero.
struct Editor {
  int window, row, column, width;
  char text[LINE_EDIT_MAX + 1];
  int length;
  int position;
};

void goToStart(const Editor& e) { windowGoto(e.window, e.row, e.column); }

// An empty text on a field of dots; the cursor stays at the field's start.
void clearField(Editor& e) {
  goToStart(e);
  putCellRepeat(LINE_FIELD_FILL, LINE_FIELD_ATTR, e.width);
  e.length = e.position = 0;
}

// Writes the text from index first on at the cursor, which ends after it.
void showText(const Editor& e, int first) {
  for (int i = first; i < e.length; ++i) putCellAdvance(static_cast<uint8_t>(e.text[i]), LINE_FIELD_ATTR);
}

// The source (cut to the width) as the whole text; the cursor at the field's start.
void takeText(Editor& e, const char* source) {
  clearField(e);
  e.length = std::min(static_cast<int>(std::strlen(source ? source : "")), e.width);
  if (e.length > 0) std::memcpy(e.text, source, static_cast<size_t>(e.length));
  showText(e, 0);
  goToStart(e);
}

// Each way out of the editor passes here, Escape included, so the caller gets the edited text even
// then. A non-null out needs room for the width plus the terminating zero.
int handOver(const Editor& e, char* out, int result) {
  if (out) {
    std::memcpy(out, e.text, static_cast<size_t>(e.length));
    out[e.length] = '\0';
  }
  return result;
}

bool isExitKey(int scan) {
  for (int key : EXIT_KEYS)
    if (key == scan) return true;
  return false;
}

void moveCursorBy(int columns) {
  int r, c;
  getCursor(r, c);
  setCursor(r, c + columns);
}

}  // namespace

int editLine(int window, int row, int column, int width, char* outText, const char* initialText) {
  Editor e{window, row, column, std::clamp(width, 0, LINE_EDIT_MAX), {}, 0, 0};
  takeText(e, initialText);
  bool insertMode = false;
  bool keyHandled = false;

  for (;;) {
    int byte = pc::readKeyByte();
    // A zero byte announces an extended key, whose scan code is the next byte.
    if (byte == 0) {
      int scan = pc::readKeyByte();
      if (scan == pc::SCAN_ALT_X) {
        clearField(e);
      } else if (scan == pc::SCAN_ALT_D) {
        // Reads initialText again, so the caller's string has to stay valid and unchanged during
        // the edit.
        takeText(e, initialText);
      } else if (scan == pc::SCAN_INSERT) {
        insertMode = !insertMode;
        if (!insertMode) {
          normalCursor();
        } else if (videoMode() == 7) {
          setCursorShape(5, 13);
        } else {
          setCursorShape(3, 7);
        }
      } else if (scan == pc::SCAN_LEFT && e.position > 0) {
        moveCursorBy(-1);
        --e.position;
      } else if (scan == pc::SCAN_RIGHT && e.position < e.length) {
        // Writing the same character again is what moves the screen cursor one cell to the right.
        putCellAdvance(static_cast<uint8_t>(e.text[e.position]), LINE_FIELD_ATTR);
        ++e.position;
      } else if (scan == pc::SCAN_DELETE && e.position < e.length) {
        std::memmove(e.text + e.position, e.text + e.position + 1,
                     static_cast<size_t>(e.length - e.position - 1));
        --e.length;
        int r, c;
        getCursor(r, c);
        showText(e, e.position);
        // The text is now one shorter, so a fill character covers its former last cell.
        putCell(LINE_FIELD_FILL, LINE_FIELD_ATTR);
        setCursor(r, c);
      } else {
        // Left at the start, and Right or Delete at the end, also land here: they leave the editor
        // if EXIT_KEYS lists them and are otherwise ignored.
        if (isExitKey(scan)) return handOver(e, outText, scan);
        continue;
      }
      // Even Insert alone counts as handled, so the text shown then survives the first typed
      // character.
      keyHandled = true;
      continue;
    }

    if (byte == pc::KEY_ESCAPE) return handOver(e, outText, pc::KEY_ESCAPE);
    if (byte == pc::KEY_ENTER) return handOver(e, outText, 0);
    if ((byte < 32 || byte > 126) && byte != pc::KEY_BACKSPACE) {
      errorTone();
      continue;
    }
    if (!keyHandled) {
      // Typing first replaces the initial text; moving the cursor first keeps it.
      clearField(e);
    }
    keyHandled = true;
    if (byte == pc::KEY_BACKSPACE) {
      // Backspace removes only the last character, with the cursor just after it; anywhere else it
      // gets the error tone.
      if (e.length > 0 && e.position == e.length) {
        --e.length;
        --e.position;
        moveCursorBy(-1);
        putCell(LINE_FIELD_FILL, LINE_FIELD_ATTR);
      } else {
        errorTone();
      }
      continue;
    }
    bool full = e.length == e.width;
    if (full && e.position == e.length) {
      errorTone();
      continue;
    }
    if (insertMode && e.position < e.length) {
      // In a full field the last character drops off: with width 5, x typed at position 1 of ABCDE
      // gives AxBCD. Otherwise the text grows by one.
      int newLength = full ? e.length : e.length + 1;
      std::memmove(e.text + e.position + 1, e.text + e.position,
                   static_cast<size_t>(newLength - e.position - 1));
      e.text[e.position] = static_cast<char>(byte);
      ++e.position;
      e.length = newLength;
      goToStart(e);
      showText(e, 0);
      windowGoto(e.window, e.row, e.column + e.position);
    } else {
      e.text[e.position] = static_cast<char>(byte);
      // Appending lengthens the text and overwriting does not; the test needs the position before
      // it steps on.
      if (e.position == e.length) ++e.length;
      putCellAdvance(static_cast<uint8_t>(byte), LINE_FIELD_ATTR);
      ++e.position;
    }
  }
}

}  // namespace textui
