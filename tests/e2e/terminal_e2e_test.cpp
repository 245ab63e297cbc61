// End-to-end tests of the terminal presenter: a real program in tmux at 80 x 25, keys and mouse in,
// the screen and the program's log out, the terminal restored on every way out.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "harness/temp_dir.h"
#include "harness/tmux_session.h"

namespace {

// Runs keyecho inside tmux and checks it from three sides: the screen text and colours, tmux's
// flags for the pane, and the log keyecho writes. The program runs beside the test, so a test
// waits for a screen text or a number of log lines before it sends input or checks a result.
// Sessions are not shared between tests, and one log line is expected before any input, so counts
// of answers start after it. The last test uses no tmux: it runs the program through the shell
// with its input and outputs redirected.
const std::string KEYECHO = harness::binaryPath("tests/keyecho");

using harness::shellQuote;

// keyecho in the shared tmux session, logging to a file in the session's working directory.
class TmuxSession : public harness::TmuxSession {
 public:
  // The environment text goes into the command unquoted, so it may hold several NAME=value
  // settings; when empty, env just runs the program.
  TmuxSession(int columns, int rows, const std::string& environment = "")
      : harness::TmuxSession("env " + environment + " " + shellQuote(KEYECHO) + " keyecho.log", columns, rows) {}

  // Each call reads the file anew, so two calls can differ while the program runs; a test that
  // compares several lines takes one copy first.
  std::vector<std::string> log() const {
    return harness::screenLines(harness::readFile(directory() + "/keyecho.log"));
  }
  // Waits for at least count lines, so surplus lines pass here and show up only in what the test
  // checks afterwards.
  bool waitForLogLines(size_t count) const {
    return waitFor([&] { return log().size() >= count; });
  }
};

TEST(TerminalE2e, ShowsBoxCharactersAndColours) {
  REQUIRE_TMUX();
  TmuxSession session(80, 25);
  ASSERT_TRUE(session.waitForScreen("KEYECHO READY")) << session.screen();
  std::vector<std::string> lines = harness::screenLines(session.screen());
  // An ASSERT, because the lines are indexed below and a shorter vector would be read past its
  // end.
  ASSERT_GE(lines.size(), 25u);
  // One corner, 78 bars and one corner make the full 80 columns.
  std::string top = "\u2554";
  for (int i = 0; i < 78; ++i) top += "\u2550";
  top += "\u2557";
  EXPECT_EQ(lines[0], top);
  // substr counts bytes: the double bar takes three in UTF-8, so four bytes are the bar and the
  // space after it.
  EXPECT_EQ(lines[5].substr(0, 4), "\u2551 ");
  EXPECT_NE(lines[5].find("\u250c\u2500\u2500\u2510 \u2502 \u2514\u2500\u2500\u2518 \u00b0"), std::string::npos);
  EXPECT_NE(lines[3].find("mode 3"), std::string::npos);
  // Yellow (bright brown) on blue, bright white on red, red on light grey.
  std::string coloured = session.screenWithColours();
  EXPECT_NE(coloured.find("93"), std::string::npos) << coloured;
  EXPECT_NE(coloured.find("44"), std::string::npos);
  EXPECT_NE(coloured.find("41"), std::string::npos);
  EXPECT_NE(coloured.find("47"), std::string::npos);
  EXPECT_EQ(session.flag("mouse_sgr_flag"), "1");
  EXPECT_EQ(session.flag("mouse_any_flag"), "1");
  // tmux counts from 0, so this is the third column of the eleventh row.
  EXPECT_EQ(session.flag("cursor_x") + "," + session.flag("cursor_y"), "2,10");
}

TEST(TerminalE2e, KeysArriveAsBiosCodes) {
  REQUIRE_TMUX();
  TmuxSession session(80, 25);
  ASSERT_TRUE(session.waitForScreen("KEYECHO READY")) << session.screen();
  struct Key {
    // These are tmux's key names: PPage and NPage are Page Up and Page Down, IC and DC are Insert
    // and Delete, C- is Control and M- is Alt.
    const char* tmuxKey;
    // A single number is a character code; after a 0 comes the scan code of an extended key, so Up
    // is 0,72.
    const char* logged;
  };
  const Key keys[] = {
      {"Enter", "key 13"},       {"Escape", "key 27"},      {"BSpace", "key 8"},
      {"Tab", "key 9"},          {"Up", "key 0,72"},        {"Down", "key 0,80"},
      {"Left", "key 0,75"},      {"Right", "key 0,77"},     {"Home", "key 0,71"},
      {"End", "key 0,79"},       {"PPage", "key 0,73"},     {"NPage", "key 0,81"},
      {"IC", "key 0,82"},        {"DC", "key 0,83"},        {"C-Left", "key 0,115"},
      {"C-Right", "key 0,116"},  {"F1", "key 0,59"},        {"F2", "key 0,60"},
      {"F3", "key 0,61"},        {"F4", "key 0,62"},        {"F5", "key 0,63"},
      {"F6", "key 0,64"},        {"F7", "key 0,65"},        {"F8", "key 0,66"},
      {"F9", "key 0,67"},        {"F10", "key 0,68"},       {"M-q", "key 0,16"},
      {"M-e", "key 0,18"},       {"M-d", "key 0,32"},       {"M-h", "key 0,35"},
      {"M-x", "key 0,45"},       {"M-b", "key 0,48"},       {"M-n", "key 0,49"},
      {"M-m", "key 0,50"},       {"M-a", "key 0,30"},       {"M-z", "key 0,44"},
      {"a", "key 97"},           {"C-c", "break"},          {"Escape", "key 27"},
  };
  ASSERT_TRUE(session.waitForLogLines(1));
  size_t expected = session.log().size();
  // One key at a time: the log's last line then belongs to this key, and an Escape is not followed
  // at once by bytes that could be read with it as an Alt key.
  for (const Key& key : keys) {
    session.keys(key.tmuxKey);
    ++expected;
    ASSERT_TRUE(session.waitForLogLines(expected)) << "no answer to " << key.tmuxKey;
    EXPECT_EQ(session.log().back(), key.logged) << key.tmuxKey;
  }
  // The keypad's application mode gives the same codes.
  session.literal("\x1bOA\x1bOH\x1b[H\x1b[F");
  // expected is now also the index of the first new line: with one line before the loop, the 39
  // keys bring it to 40, and the four sequences log at 40 to 43.
  ASSERT_TRUE(session.waitForLogLines(expected + 4));
  std::vector<std::string> log = session.log();
  EXPECT_EQ(log[expected], "key 0,72");
  EXPECT_EQ(log[expected + 1], "key 0,71");
  EXPECT_EQ(log[expected + 2], "key 0,71");
  EXPECT_EQ(log[expected + 3], "key 0,79");
  EXPECT_TRUE(session.waitForScreen("last key 0,79"));
}

TEST(TerminalE2e, MouseReportsReachTheDriver) {
  REQUIRE_TMUX();
  TmuxSession session(80, 25);
  ASSERT_TRUE(session.waitForScreen("KEYECHO READY"));
  ASSERT_TRUE(session.waitForLogLines(1));
  EXPECT_NE(session.log()[0].find("mouse 1"), std::string::npos) << session.log()[0];
  // The pointer appears at column 10 row 5, moves one cell right, then left-clicks and right-clicks.
  session.literal("\x1b[<35;10;5M\x1b[<35;11;5M\x1b[<0;11;5M\x1b[<0;11;5m\x1b[<2;11;5M\x1b[<2;11;5m");
  // The line from before any input plus one for each of the six reports.
  ASSERT_TRUE(session.waitForLogLines(7));
  std::vector<std::string> log = session.log();
  std::vector<std::string> conditions;
  // "mouse " is six characters, so the search for a space starts at the number and the cut falls
  // right after it; without a later space the whole line is kept.
  for (size_t i = 1; i < log.size(); ++i) conditions.push_back(log[i].substr(0, log[i].find(' ', 6)));
  // In the reports 35 is motion (32) with no button (3), 0 is left, 2 is right, and a final M or m
  // is press or release. So the two motions give 1, the left button 2 then 4, the right button 8
  // then 16.
  std::vector<std::string> expected = {"mouse 1", "mouse 1", "mouse 2", "mouse 4", "mouse 8", "mouse 16"};
  EXPECT_EQ(conditions, expected);
}

TEST(TerminalE2e, TerminalIsRestoredOnEveryWayOut) {
  REQUIRE_TMUX();
  struct WayOut {
    const char* name;
    int signal;  // 0: the program's own end by Ctrl-X
    // nullptr: the log's last line is not checked.
    const char* lastLog;
  };
  const WayOut ways[] = {
      {"normal end", 0, "end"},
      {"SIGTERM", SIGTERM, "term"},
      {"SIGHUP", SIGHUP, "term"},
      {"SIGSEGV", SIGSEGV, nullptr},
  };
  for (const WayOut& way : ways) {
    TmuxSession session(80, 25);
    ASSERT_TRUE(session.waitForScreen("KEYECHO READY")) << way.name;
    // Shows that the alternate screen was in use; without this the 0 expected after the exit would
    // prove nothing.
    ASSERT_EQ(session.flag("alternate_on"), "1") << way.name;
    ASSERT_TRUE(session.waitForLogLines(1));
    if (way.signal)
      ASSERT_EQ(kill(session.programPid(), way.signal), 0) << way.name;
    else
      session.keys("C-x");
    // The pane outlives the program, so its flags can still be asked for after the exit.
    ASSERT_TRUE(session.waitForExit()) << way.name;
    EXPECT_EQ(session.flag("alternate_on"), "0") << way.name;
    EXPECT_EQ(session.flag("mouse_any_flag"), "0") << way.name;
    EXPECT_EQ(session.flag("mouse_sgr_flag"), "0") << way.name;
    EXPECT_EQ(session.flag("cursor_flag"), "1") << way.name;
    if (way.lastLog) {
      ASSERT_FALSE(session.log().empty());
      EXPECT_EQ(session.log().back(), way.lastLog) << way.name;
    }
  }
}

TEST(TerminalE2e, GraphicsShowAsColouredSymbolsAndLeaveTheTextScreenExactly) {
  REQUIRE_TMUX();
  TmuxSession session(80, 25);
  ASSERT_TRUE(session.waitForScreen("KEYECHO READY"));
  // Taken with its colours, so the comparison at the end covers attributes as well as characters.
  const std::string text = session.screenWithColours();
  session.keys("C-g");  // a picture of 16 vertical colour bands
  ASSERT_TRUE(session.waitForScreenGone("KEYECHO"));
  // The text being gone does not mean the picture is complete, so this waits for two of its
  // backgrounds, blue (44) and bright blue (104).
  ASSERT_TRUE(session.waitFor([&] {
    std::string picture = session.screenWithColours();
    return picture.find("44m") != std::string::npos && picture.find("104m") != std::string::npos;
  })) << session.screenWithColours();
  EXPECT_EQ(session.flag("cursor_flag"), "0");
  session.keys("C-g");
  ASSERT_TRUE(session.waitForScreen("KEYECHO READY"));
  EXPECT_EQ(session.screenWithColours(), text);
  EXPECT_EQ(session.flag("cursor_flag"), "1");
}

TEST(TerminalE2e, InterruptIsABreakNotAnExit) {
  REQUIRE_TMUX();
  TmuxSession session(80, 25);
  ASSERT_TRUE(session.waitForScreen("KEYECHO READY"));
  ASSERT_TRUE(session.waitForLogLines(1));
  // The signal is sent to the process itself, a different path from the C-c typed in the key test.
  ASSERT_EQ(kill(session.programPid(), SIGINT), 0);
  ASSERT_TRUE(session.waitForLogLines(2));
  EXPECT_EQ(session.log().back(), "break");
  // A key that still gets its answer shows that the program reads on after the break.
  session.keys("Up");
  ASSERT_TRUE(session.waitForLogLines(3));
  EXPECT_EQ(session.log().back(), "key 0,72");
  EXPECT_EQ(session.screen().find("PROGRAM ENDED"), std::string::npos);
}

TEST(TerminalE2e, SmallTerminalShowsAMessageUntilResized) {
  REQUIRE_TMUX();
  TmuxSession session(60, 20);
  ASSERT_TRUE(session.waitForScreen("at least 80 x 25")) << session.screen();
  EXPECT_EQ(session.screen().find("KEYECHO"), std::string::npos);
  // The window grows under the running program, which must draw its screen without being started
  // again.
  session.tmux("resize-window -t t -x 80 -y 25");
  ASSERT_TRUE(session.waitForScreen("KEYECHO READY")) << session.screen();
  EXPECT_EQ(session.screen().find("at least"), std::string::npos);
}

TEST(TerminalE2e, NoColorRunsInMonochrome) {
  REQUIRE_TMUX();
  TmuxSession session(80, 25, "NO_COLOR=1");
  ASSERT_TRUE(session.waitForScreen("KEYECHO READY"));
  EXPECT_TRUE(session.waitForScreen("mode 7"));
  std::string coloured = session.screenWithColours();
  // Each colour is looked for both as the first code of a sequence and after a semicolon; the bare
  // digits could also match ordinary text.
  for (const char* code : {"[44m", ";44m", "[41m", ";41m", "[93m", ";93m"})
    EXPECT_EQ(coloured.find(code), std::string::npos) << code;
}

// Without a usable terminal: a message on standard error, status 1, nothing on standard output.
TEST(TerminalE2e, RefusesAnUnusableTerminal) {
  struct Case {
    const char* environment;
    const char* input;
  };
  // The first two cases have no usable TERM. The third names a good one, so there only the
  // redirected input and outputs can be the reason to refuse.
  const Case cases[] = {
      {"env -u TERM", "/dev/null"},
      {"env TERM=dumb", "/dev/null"},
      {"env TERM=xterm", "/dev/null"},
  };
  for (const Case& c : cases) {
    // The process id keeps test runs at the same time apart; the cases run one after another and
    // remove the files before the next.
    std::string out = "/tmp/fishin-e2e-refuse-" + std::to_string(getpid());
    std::string command = std::string(c.environment) + " " + KEYECHO + " < " + c.input + " > " + out +
                          ".out 2> " + out + ".err";
    int status = std::system(command.c_str());
    // WEXITSTATUS has a meaning only after a normal exit, so this is checked first.
    ASSERT_TRUE(WIFEXITED(status)) << c.environment;
    EXPECT_EQ(WEXITSTATUS(status), 1) << c.environment;
    std::string printed = harness::readFile(out + ".out");
    std::string message = harness::readFile(out + ".err");
    EXPECT_EQ(printed, "") << c.environment;
    EXPECT_NE(message.find("terminal"), std::string::npos) << c.environment << ": " << message;
    std::remove((out + ".out").c_str());
    std::remove((out + ".err").c_str());
  }
}

}  // namespace
