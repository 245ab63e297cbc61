// The chart on a terminal that reports the pointer: a mouse motion to a column puts the cursor under it.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "chart/chart_screen.h"
#include "chart_fixture.h"
#include "harness/fake_terminal.h"
#include "harness/scoped_variable.h"
#include "platform/pc/clock.h"
#include "textui/mouse_keys.h"

namespace {

TEST(ChartPointer, AnSgrMotionToAColumnPutsTheCursorUnderIt) {
  // A sixel terminal of 80 x 25 cells of 10 x 20 pixels: the picture sits from column 9
  // (1-based), so column c is the chart's pixels (c - 9) * 10 to (c - 9) * 10 + 9.
  struct Case {
    const char* pixelMode;  // the reply about mode 1016
    const char* motion;     // an SGR report of a motion to column 39 (pixels 300 to 309)
  };
  const Case cases[] = {{"\x1b[?1016;0$y", "\x1b[<35;39;12M"}, {"\x1b[?1016;2$y", "\x1b[<35;385;230M"}};
  // The terminal is told apart by these; they go back as they were after the test.
  const harness::ScopedVariable term("TERM", "xterm-256color");
  const harness::ScopedVariable tmux("TMUX", nullptr);
  const harness::ScopedVariable kitty("KITTY_WINDOW_ID", nullptr);
  const harness::ScopedVariable noColour("NO_COLOR", nullptr);
  for (const Case& c : cases) {
    chart_test::ChartPc fixture;
    pc::useSystemClock();  // the presenter spaces its frames in real time
    harness::FakeTerminal terminal(std::string("\x1b[4;500;800t\x1b[6;20;10t") + c.pixelMode +
                                   "\x1b[?63;1;2;4c");
    ASSERT_TRUE(terminal.start(true));
    textui::mouseSetup(textui::MOUSE_EVENT_MASK);
    // Once the picture is on the terminal the pointer moves, and a key ends the chart (the
    // chart takes the motion first). Should the chart miss both, a key comes after a while.
    terminal.typeWhenSeen("\x1bP", std::string(c.motion) + "x");
    std::atomic<bool> done{false};
    std::thread watchdog([&] {
      for (int waited = 0; waited < 10000 && !done; waited += 10)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      if (!done) terminal.type("x");
    });
    chart::runChart();
    done = true;
    watchdog.join();
    EXPECT_GE(chart::cursorColumn(), 300) << c.motion;
    EXPECT_LE(chart::cursorColumn(), 309) << c.motion;
  }
}

}  // namespace
