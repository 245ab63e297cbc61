// Tests of the terminal presenter against a fake terminal (a pseudo-terminal whose other side the test reads
// and writes): what it writes for changes, how input and replies arrive, how attributes look.
#include "platform/terminal/terminal.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <string>

#include "harness/fake_terminal.h"
#include "harness/scoped_variable.h"
#include "platform/pc/clock.h"
#include "platform/pc/framebuffer.h"
#include "platform/pc/graphics.h"
#include "platform/pc/keyboard.h"
#include "platform/pc/mouse_driver.h"
#include "platform/pc/presenter.h"
#include "platform/terminal/terminal_capabilities.h"
#include "platform/terminal/terminal_style.h"
#include "platform/pc/text_video.h"

namespace {

using harness::FakeTerminal;

void setCell(int row, int column, uint8_t character, uint8_t attribute) {
  pc::textMemory()[row * 160 + column * 2] = character;
  pc::textMemory()[row * 160 + column * 2 + 1] = attribute;
}

// A colour xterm outside tmux and kitty, whatever terminal runs the tests; the environment
// is put back after each test.
class TerminalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pc::resetTextVideo();
    pc::setGraphicsShown(false);
    pc::useSystemClock();
  }
  harness::ScopedVariable term_{"TERM", "xterm-256color"};
  harness::ScopedVariable noColor_{"NO_COLOR", nullptr};
  harness::ScopedVariable tmux_{"TMUX", nullptr};
  harness::ScopedVariable kitty_{"KITTY_WINDOW_ID", nullptr};
};

TEST_F(TerminalTest, WritesOnlyWhatChanged) {
  FakeTerminal terminal;
  ASSERT_TRUE(terminal.start());
  EXPECT_EQ(pc::videoMode(), 3);
  std::string first = terminal.presentAndCapture();
  EXPECT_GT(first.size(), 80u);  // the whole screen once

  EXPECT_EQ(terminal.presentAndCapture(), "");  // nothing changed, nothing sent

  setCell(12, 40, 0xB3, 0x1E);
  std::string change = terminal.presentAndCapture();
  EXPECT_NE(change.find("\u2502"), std::string::npos) << change;
  EXPECT_LE(change.size(), 64u) << change;

  pc::setCursorPosition(3, 7);
  std::string move = terminal.presentAndCapture();
  EXPECT_NE(move.find("\x1b[4;8H"), std::string::npos) << move;
}

TEST_F(TerminalTest, ACursorParkedBeyondTheScreenIsHidden) {
  FakeTerminal terminal;
  ASSERT_TRUE(terminal.start());
  pc::setCursorPosition(3, 7);
  terminal.presentAndCapture();
  pc::setCursorPosition(30, 0);  // where windows leave it after drawing a title
  std::string parked = terminal.presentAndCapture();
  EXPECT_NE(parked.find("\x1b[?25l"), std::string::npos) << parked;
  pc::setCursorPosition(3, 7);
  std::string back = terminal.presentAndCapture();
  EXPECT_NE(back.find("\x1b[?25h"), std::string::npos) << back;
}

TEST_F(TerminalTest, KeysAndMouseReportsReachThePc) {
  FakeTerminal terminal;
  ASSERT_TRUE(terminal.start());
  EXPECT_TRUE(pc::mouseInstalled());
  terminal.type("\x1b[1;5Dx\x1b");
  std::string got;
  for (int i = 0; i < 4; ++i) got += std::to_string(pc::readKeyByte()) + " ";
  EXPECT_EQ(got, "0 115 120 27 ");  // the lone Escape comes without another key behind it

  static int released = 0;
  pc::mouseReset();
  pc::mouseSetEventCallback(0x7F, [](int16_t conditions, int16_t, int16_t, int16_t) {
    if (conditions == pc::MOUSE_LEFT_RELEASED) ++released;
  });
  terminal.type("\x1b[<35;10;5M\x1b[<0;10;5m");
  for (int i = 0; i < 50 && released == 0; ++i) pc::pumpInput(20);
  EXPECT_EQ(released, 1);
}

TEST_F(TerminalTest, RepliesSettleTheGraphicsAndTypedKeysAreKept) {
  struct Case {
    const char* answer;
    terminal::GraphicsProtocol protocol;
  };
  const Case cases[] = {
      {"\x1b_Gi=31;OK\x1b\\\x1b[?62;c", terminal::GraphicsProtocol::Kitty},
      {"q\x1b[?63;1;2;4;6;9;15;16;22;28c", terminal::GraphicsProtocol::Sixel},
      {"\x1b[?1;2c", terminal::GraphicsProtocol::Symbols},
      {"", terminal::GraphicsProtocol::Symbols},  // no answer at all: the time budget ends it
  };
  for (const Case& c : cases) {
    pc::flushKeys();
    FakeTerminal terminal(c.answer);
    ASSERT_TRUE(terminal.start(true));
    EXPECT_EQ(terminal::terminalCapabilities().protocol, c.protocol) << c.answer + 1;
    EXPECT_EQ(terminal::terminalCapabilities().answered, *c.answer != 0);
    if (*c.answer == 'q') {
      ASSERT_TRUE(pc::keyWaiting());
      EXPECT_EQ(pc::readKeyByte(), 'q');
    }
  }
}

// Where the driver puts a pointer the terminal reports while the chart's picture is shown:
// under the cell (or pixel) the report names, in the framebuffer's pixels.
TEST_F(TerminalTest, APointerOverThePictureIsAtItsFramebufferPixel) {
  struct Case {
    const char* answer;
    const char* report;  // a motion
    int minX, maxX;      // the framebuffer columns under it
    bool pixelMode;      // 1016 was turned on
  };
  const char* sizes = "\x1b[4;500;800t\x1b[6;20;10t";
  const Case cases[] = {
      // Cells: column 39 (1-based) is picture pixels 300-309 of a sixel picture from column 9.
      {"\x1b[?1016;0$y\x1b[?63;1;2;4c", "\x1b[<35;39;5M", 300, 309, false},
      // Pixels (mode 1016): terminal pixel 381 (1-based) is picture pixel 300.
      {"\x1b[?1016;2$y\x1b[?63;1;2;4c", "\x1b[<35;381;90M", 300, 300, true},
      // Kitty, cells: 80 columns of 10 pixels; the picture over 66 columns from column 8 (0-based 7).
      {"\x1b_Gi=31;OK\x1b\\\x1b[?1016;2$y\x1b[?62;c", "\x1b[<35;8;5M", 0, 9, true},
  };
  for (const Case& c : cases) {
    pc::resetMouseDriver();
    FakeTerminal terminal(std::string(sizes) + c.answer);
    ASSERT_TRUE(terminal.start(true));
    EXPECT_EQ(terminal.output().find("\x1b[?1016h") != std::string::npos, c.pixelMode);
    int driver = pc::VGA, mode = pc::VGAHI;
    pc::initGraphics(driver, mode);
    terminal.presentAndCapture();
    terminal.type(c.report);
    for (int i = 0; i < 50 && !pc::mousePositionReported(); ++i) pc::pumpInput(20);
    for (int i = 0; i < 20 && pc::mouseEventsPending(); ++i) pc::pumpInput(0);
    EXPECT_GE(pc::mouseDriverState().x, c.minX) << c.report + 1;
    EXPECT_LE(pc::mouseDriverState().x, c.maxX) << c.report + 1;
    pc::closeGraphics();
  }
}

// The first request for a size in cells (ESC [ 8 ; rows ; columns t) in the bytes, or "".
std::string sizeRequest(const std::string& bytes) {
  for (size_t at = bytes.find("\x1b[8;"); at != std::string::npos; at = bytes.find("\x1b[8;", at + 1)) {
    size_t end = at + 4;
    int semicolons = 1;
    while (end < bytes.size() && (std::isdigit(static_cast<unsigned char>(bytes[end])) || bytes[end] == ';'))
      semicolons += bytes[end++] == ';';
    if (end < bytes.size() && bytes[end] == 't' && semicolons == 2) return bytes.substr(at, end + 1 - at);
  }
  return "";
}

// A kitty or sixel window too small for the picture's pixels is asked, once each time the
// graphics come on, to grow to the cells that hold it; one large enough, or symbols, is not.
TEST_F(TerminalTest, AWindowTooSmallForThePictureIsAskedToGrowOnce) {
  struct Case {
    const char* answer;
    const char* request;  // "" for none
  };
  const Case cases[] = {
      {"\x1b[4;450;720t\x1b[6;18;9t\x1b_Gi=31;OK\x1b\\\x1b[?62;c", "\x1b[8;27;80t"},
      {"\x1b[4;450;720t\x1b[6;18;9t\x1b[?63;1;2;4c", "\x1b[8;28;80t"},
      {"\x1b[4;500;800t\x1b[6;20;10t\x1b_Gi=31;OK\x1b\\\x1b[?62;c", ""},
      {"\x1b[4;450;720t\x1b[6;18;9t\x1b[?1;2c", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.request);
    FakeTerminal terminal(c.answer);
    ASSERT_TRUE(terminal.start(true));
    terminal.presentAndCapture();
    for (int chart = 0; chart < 2; ++chart) {
      int driver = pc::VGA, mode = pc::VGAHI;
      pc::initGraphics(driver, mode);
      EXPECT_EQ(sizeRequest(terminal.presentAndCapture()), c.request);
      pc::putPixel(5, 5, 9);
      EXPECT_EQ(sizeRequest(terminal.presentAndCapture()), "") << "asked once";
      pc::closeGraphics();
      terminal.presentAndCapture();
    }
  }
}

// tmux takes the kitty query for a pane title; kitty itself is known from its environment
// and asked only its sizes. A tmux that passes sixel on says so in its attributes.
TEST_F(TerminalTest, TheKittyQueryIsNotSentInsideTmuxNorToAKnownKitty) {
  struct Case {
    const char* variable;
    const char* value;
    const char* attributes;
    terminal::GraphicsProtocol protocol;
  };
  const Case cases[] = {
      {"TMUX", "/tmp/tmux-0/default,1,0", "\x1b[?1;2c", terminal::GraphicsProtocol::Symbols},
      {"TMUX", "/tmp/tmux-0/default,1,0", "\x1b[?1;2;4c", terminal::GraphicsProtocol::Sixel},
      {"KITTY_WINDOW_ID", "1", "\x1b[?1;2c", terminal::GraphicsProtocol::Kitty}};
  for (const Case& c : cases) {
    harness::ScopedVariable variable(c.variable, c.value);
    FakeTerminal terminal(std::string("\x1b[6;18;9t") + c.attributes);
    ASSERT_TRUE(terminal.start(true));
    std::string sent = terminal.output();
    EXPECT_EQ(sent.find("\x1b_G"), std::string::npos) << c.variable;
    EXPECT_NE(sent.find("\x1b[16t"), std::string::npos) << c.variable;
    EXPECT_EQ(terminal::terminalCapabilities().protocol, c.protocol) << c.variable;
    EXPECT_EQ(terminal::terminalCapabilities().cellWidthPx, 9) << c.variable;
  }
}

TEST_F(TerminalTest, ATerminalOfTwentyFourRowsIsAskedToGrowFirst) {
  for (bool grows : {true, false}) {
    FakeTerminal terminal("", 24, grows);
    ASSERT_TRUE(terminal.start());
    std::string sent = terminal.output();
    EXPECT_NE(sent.find("\x1b[8;25;80t"), std::string::npos);
    std::string shown = terminal.presentAndCapture();
    EXPECT_EQ(shown.find("needs a terminal of at least 80 x 25") == std::string::npos, grows) << shown;
    terminal::stopTerminal();
  }
  FakeTerminal large;
  ASSERT_TRUE(large.start());
  EXPECT_EQ(large.output().find("\x1b[8;"), std::string::npos) << "80 x 25 is not asked";
}

TEST_F(TerminalTest, NoColorGivesMonochrome) {
  harness::ScopedVariable noColor("NO_COLOR", "1");
  FakeTerminal terminal;
  ASSERT_TRUE(terminal.start());
  EXPECT_EQ(pc::videoMode(), 7);
}

TEST(TerminalEnvironment, DecidesWhereItKnowsAndAsksElsewhere) {
  struct Case {
    const char* term;
    const char* program;
    const char* kitty;
    const char* tmux;
    bool decided;
    terminal::GraphicsProtocol protocol;
  };
  using P = terminal::GraphicsProtocol;
  const Case cases[] = {
      {"xterm-kitty", nullptr, nullptr, nullptr, true, P::Kitty},
      {"xterm-256color", nullptr, "1", nullptr, true, P::Kitty},
      {"tmux-256color", nullptr, "1", "/tmp/tmux-0/default,1,0", false, P::Symbols},  // kitty outside
      {"screen", nullptr, nullptr, nullptr, false, P::Symbols},
      {"linux", nullptr, nullptr, nullptr, true, P::Symbols},
      {"xterm-256color", "WezTerm", nullptr, nullptr, true, P::Kitty},
      {"xterm-256color", nullptr, nullptr, nullptr, false, P::Symbols},
  };
  for (const Case& c : cases) {
    terminal::EnvironmentVerdict v =
        terminal::graphicsFromEnvironment(c.term, c.program, c.kitty, c.tmux);
    EXPECT_EQ(v.decided, c.decided) << c.term;
    if (c.decided) {
      EXPECT_EQ(v.protocol, c.protocol) << c.term;
    }
  }
}

TEST(TerminalCapabilities, TheCellSizeFromTheTextAreaOrALikelySixelArea) {
  struct Case {
    int cellW, cellH, textW, textH, sixelW, sixelH, limitW, limitH;
    int expectW, expectH;
  };
  const Case cases[] = {
      {9, 18, 800, 500, 0, 0, 0, 0, 9, 18},              // told
      {0, 0, 800, 500, 0, 0, 0, 0, 10, 20},              // from the text area
      {0, 0, 0, 0, 800, 500, 1000, 1000, 10, 20},        // from xterm's sixel area
      {0, 0, 0, 0, 800, 1000, 1000, 1000, 0, 0},         // cut to the limit
      {0, 0, 0, 0, 800, 500, 0, 0, 0, 0},                // no limit told
      {0, 0, 0, 0, 4096, 4096, 8192, 8192, 0, 0},        // no cell of that shape
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},                    // nothing known
  };
  for (const Case& c : cases) {
    terminal::TerminalCapabilities caps;
    caps.cellWidthPx = c.cellW;
    caps.cellHeightPx = c.cellH;
    caps.textAreaWidthPx = c.textW;
    caps.textAreaHeightPx = c.textH;
    caps.sixelAreaWidthPx = c.sixelW;
    caps.sixelAreaHeightPx = c.sixelH;
    caps.sixelLimitWidthPx = c.limitW;
    caps.sixelLimitHeightPx = c.limitH;
    terminal::settleCellSize(caps, 80, 25);
    EXPECT_EQ(caps.cellWidthPx, c.expectW) << c.sixelW << "x" << c.sixelH;
    EXPECT_EQ(caps.cellHeightPx, c.expectH) << c.sixelW << "x" << c.sixelH;
  }
}

TEST(TerminalStyle, ColoursIntensityBlinkAndMonochromeLooks) {
  struct Case {
    uint8_t attribute;
    int mode;
    bool bright;
    int foreground, background;
    bool bold, blink, reverse, underline, invisible;
  };
  const Case cases[] = {
      {0x1E, 3, true, 11, 4, false, false, false, false, false},  // yellow on blue
      {0x1E, 3, false, 3, 4, true, false, false, false, false},   // brown made bold
      {0x4F, 3, true, 15, 1, false, false, false, false, false},  // bright white on red
      {0x74, 3, true, 1, 7, false, false, false, false, false},   // red on light grey
      {0x83, 3, true, 6, 0, false, true, false, false, false},    // blinking cyan
      {0x07, 7, true, -1, -1, false, false, false, false, false},
      {0x0F, 7, true, -1, -1, true, false, false, false, false},
      {0x70, 7, true, -1, -1, false, false, true, false, false},
      {0xF8, 7, true, -1, -1, true, true, true, false, false},
      {0x01, 7, true, -1, -1, false, false, false, true, false},
      {0x00, 7, true, -1, -1, false, false, false, false, true},
      {0x1E, 7, true, -1, -1, true, false, false, false, false},
  };
  for (const Case& c : cases) {
    terminal::CellStyle s = terminal::cellStyle(c.attribute, c.mode, c.bright);
    SCOPED_TRACE(testing::Message() << "attribute " << int(c.attribute) << " mode " << c.mode);
    EXPECT_EQ(s.foreground, c.foreground);
    EXPECT_EQ(s.background, c.background);
    EXPECT_EQ(s.bold, c.bold);
    EXPECT_EQ(s.blink, c.blink);
    EXPECT_EQ(s.reverse, c.reverse);
    EXPECT_EQ(s.underline, c.underline);
    EXPECT_EQ(s.invisible, c.invisible);
  }
}

}  // namespace
