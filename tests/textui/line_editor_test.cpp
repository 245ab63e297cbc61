// The line editor: replacing, overwriting, inserting, deleting, clearing, restoring and the exit keys.
#include "textui/line_editor.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "harness/headless_pc.h"
#include "key_script.h"
#include "platform/pc/key_codes.h"
#include "platform/pc/speaker.h"
#include "platform/pc/text_video.h"
#include "textui/windows.h"

using namespace textui;
using harness::attrAt;
using harness::expectCursorAt;
using harness::screenText;
using namespace key_script;

namespace {

// The field starts at inner row 0, column 2 of a window at rows 4-6, columns 10-50:
// screen row 5, column 13.
constexpr int FIELD_ROW = 5;
constexpr int FIELD_COLUMN = 13;

// Runs the editor on a fresh window with the given keys and gives its result and text.
struct Outcome {
  // 0 after Enter, 27 after Escape, otherwise the scan code of the exit key.
  int result;
  std::string text;
};

// The keys must include one that ends the editor; without it editLine throws ScriptExhausted and
// no Outcome is returned, which some tests use to look at the screen in mid-edit.
Outcome edit(harness::HeadlessPc& pc, const char* initial, int width, const Keys& keys) {
  send(pc, keys);
  int w = openWindow(4, 10, 6, 50, 1);
  char out[LINE_EDIT_MAX + 1];
  // With the buffer full of 'Q' and no zero byte in it, a result that editLine failed to terminate
  // would show up as trailing Q's in the text.
  std::memset(out, 'Q', sizeof out);
  int result = editLine(w, 0, 2, width, out, initial);
  return {result, out};
}

}  // namespace

TEST(LineEditor, TypingReplacesTheInitialTextEnterAtOnceKeepsIt) {
  harness::HeadlessPc pc;
  std::string dots(20, '.');
  Outcome typedOver = edit(pc, dots.c_str(), 20, typed("abcd") + ENTER);
  EXPECT_EQ(typedOver.result, 0);
  EXPECT_EQ(typedOver.text, "abcd");
  // Four typed characters and 16 filler dots make up the 20 cells; the 21st is a blank outside the
  // field.
  EXPECT_EQ(screenText(FIELD_ROW, FIELD_COLUMN, 21), "abcd" + std::string(16, '.') + " ");
  EXPECT_EQ(attrAt(FIELD_ROW, FIELD_COLUMN + 19), LINE_FIELD_ATTR);

  // Dots in the initial text are real characters, though they look like the filler: Enter gives
  // all 20 of them back.
  Outcome kept = edit(pc, dots.c_str(), 20, ENTER);
  EXPECT_EQ(kept.result, 0);
  EXPECT_EQ(kept.text, dots);
}

TEST(LineEditor, FieldShowsTheInitialTextOnDots) {
  harness::HeadlessPc pc;
  // With no keys the editor throws at its first read, so the screen shows the field as first
  // drawn: three letters, five dots up to width 8, then a blank beyond it.
  EXPECT_THROW(edit(pc, "Lex", 8, {}), harness::ScriptExhausted);
  EXPECT_EQ(screenText(FIELD_ROW, FIELD_COLUMN, 9), "Lex..... ");
  expectCursorAt(FIELD_ROW, FIELD_COLUMN);
}

TEST(LineEditor, ExitKeysEndItWithTheirScanCodesAndTheText) {
  for (int scan : EXIT_KEYS) {
    harness::HeadlessPc pc;
    // Right comes first because a character typed at once would replace the whole text. From
    // position 1 the X overwrites the "b" instead.
    Outcome o = edit(pc, "abc", 10, RIGHT + typed("X") + ext(scan));
    EXPECT_EQ(o.result, scan);
    EXPECT_EQ(o.text, "aXc") << scan;
  }
  // The codes are spelled out since the loop above takes both its keys and its expectations from
  // EXIT_KEYS and would not notice a changed table.
  std::vector<int> expected{71, 72, 73, 79, 80, 81, 16, 18, 35};
  EXPECT_EQ(std::vector<int>(std::begin(EXIT_KEYS), std::end(EXIT_KEYS)), expected);
}

TEST(LineEditor, OtherExtendedKeysAndEscape) {
  harness::HeadlessPc pc;
  // F1 and Ctrl-Left are ignored; Left at position 0 does nothing, so typing still replaces.
  Outcome o =
      edit(pc, "abc", 10, ext(pc::SCAN_F1) + ext(pc::SCAN_CTRL_LEFT) + LEFT + typed("z") + ENTER);
  EXPECT_EQ(o.result, 0);
  EXPECT_EQ(o.text, "z");
  Outcome escaped = edit(pc, "abc", 10, RIGHT + typed("q\x1b"));
  // Escape hands back the edited text, not the initial one; a caller that wants to drop the edit
  // has to do so on the result 27.
  EXPECT_EQ(escaped.result, 27);
  EXPECT_EQ(escaped.text, "aqc");
}

TEST(LineEditor, InsertThenDeleteOnTheSecondCharacter) {
  harness::HeadlessPc pc;
  int w = openWindow(4, 10, 6, 50, 1);
  send(pc, RIGHT + ext(pc::SCAN_INSERT) + typed("x"));
  char out[LINE_EDIT_MAX + 1];
  EXPECT_THROW(editLine(w, 0, 2, 10, out, "abcd"), harness::ScriptExhausted);
  EXPECT_EQ(screenText(FIELD_ROW, FIELD_COLUMN, 10), "axbcd.....");
  expectCursorAt(FIELD_ROW, FIELD_COLUMN + 2);  // still on the "b"
  int first, last;
  pc::cursorShape(first, last);
  EXPECT_EQ(first, 3);
  EXPECT_EQ(last, 7);

  // The run before was cut off in insert mode, yet one Insert switches the mode on again, so each
  // call starts in overwrite mode. Had the mode carried over, Insert would have turned it off, x
  // would have overwritten "b" and Delete would have taken "c", leaving "axd".
  Outcome o = edit(pc, "abcd", 10,
                   RIGHT + ext(pc::SCAN_INSERT) + typed("x") + ext(pc::SCAN_DELETE) + ENTER);
  EXPECT_EQ(o.text, "axcd");
  EXPECT_EQ(screenText(FIELD_ROW, FIELD_COLUMN, 10), "axcd......");
}

TEST(LineEditor, InsertModeCursorInMonochromeAndBackToNormal) {
  harness::HeadlessPc pc;
  // Mode 7 is the monochrome text mode, whose cursor has other scan lines: 5 to 13 for inserting,
  // 12 to 13 for overwriting.
  pc::setVideoMode(7);
  EXPECT_THROW(edit(pc, "ab", 5, ext(pc::SCAN_INSERT)), harness::ScriptExhausted);
  int first, last;
  pc::cursorShape(first, last);
  EXPECT_EQ(first, 5);
  EXPECT_EQ(last, 13);
  EXPECT_THROW(edit(pc, "ab", 5, ext(pc::SCAN_INSERT) + ext(pc::SCAN_INSERT)),
               harness::ScriptExhausted);
  pc::cursorShape(first, last);
  EXPECT_EQ(first, 12);
  EXPECT_EQ(last, 13);
}

// Refusals sound one tone per key and leave the text alone, as with Backspace inside the text or a
// fourth character in a field of three. Inserting into a full field is no refusal: "abc" becomes
// "axb", the last letter dropping off silently. Backspace as the first key empties the field and
// still sounds a tone. Alt-D brings back the initial text with the cursor at its start, so Right
// and "q" give "aqc".
TEST(LineEditor, EditingCases) {
  struct Case {
    const char* name;
    const char* initial;
    int width;
    Keys keys;
    // Expected both as the returned text and on the screen, where dots fill it up to the width.
    const char* text;
    int tones;
  } cases[] = {
      {"overwrite", "abcd", 10, RIGHT + typed("x"), "axcd", 0},
      {"append after moving", "ab", 10, RIGHT + RIGHT + typed("c"), "abc", 0},
      {"right stops at the end", "ab", 10, RIGHT + RIGHT + RIGHT + typed("c"), "abc", 0},
      {"backspace at the end", "abc", 10, RIGHT + RIGHT + RIGHT + typed("\b"), "ab", 0},
      {"backspace inside", "abc", 10, RIGHT + typed("\b"), "abc", 1},
      {"backspace first empties", "abc", 10, typed("\b"), "", 1},
      {"full field", "", 3, typed("abcd"), "abc", 1},
      {"insert into a full text", "abc", 3, RIGHT + ext(pc::SCAN_INSERT) + typed("x"), "axb", 0},
      {"delete at the end does nothing", "ab", 5, RIGHT + RIGHT + ext(pc::SCAN_DELETE), "ab", 0},
      {"delete the first", "abc", 5, ext(pc::SCAN_DELETE), "bc", 0},
      {"alt-x clears", "abc", 5, ext(pc::SCAN_ALT_X) + typed("z"), "z", 0},
      {"alt-d restores", "abc", 5, typed("zz") + ext(pc::SCAN_ALT_D) + RIGHT + typed("q"), "aqc",
       0},
      {"keys outside the printable range", "ab", 5, typed("\x01\x7f\xe9\t"), "ab", 4},
      {"left then overwrite", "abc", 5, RIGHT + RIGHT + LEFT + typed("y"), "ayc", 0},
  };
  for (const Case& c : cases) {
    harness::HeadlessPc pc;
    // Tones are counted as a difference, so those sounded earlier do not matter.
    int tones = pc::toneCount();
    Outcome o = edit(pc, c.initial, c.width, c.keys + ENTER);
    EXPECT_EQ(o.result, 0) << c.name;
    EXPECT_EQ(o.text, c.text) << c.name;
    EXPECT_EQ(pc::toneCount() - tones, c.tones) << c.name;
    std::string shown = screenText(FIELD_ROW, FIELD_COLUMN, c.width);
    EXPECT_EQ(shown, std::string(c.text) + std::string(c.width - std::strlen(c.text), '.')) << c.name;
  }
}

TEST(LineEditor, TooLongInitialTextOrWidthIsCut) {
  harness::HeadlessPc pc;
  // The initial text is cut to "abcd" first; inserting x after "a" then pushes out the "d".
  Outcome o = edit(pc, "abcdefgh", 4, RIGHT + ext(pc::SCAN_INSERT) + typed("x") + ENTER);
  EXPECT_EQ(o.text, "axbc");
  std::string longText(200, 'w');
  // The buffer in edit() has LINE_EDIT_MAX + 1 bytes whatever width is asked for, so editLine has
  // to bound both the width of 500 and the 200 characters itself.
  Outcome wide = edit(pc, longText.c_str(), 500, typed("abc") + ENTER);
  EXPECT_EQ(wide.text, "abc");
}
