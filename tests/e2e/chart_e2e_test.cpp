// End-to-end test of the chart in tmux: opened from the main menu, read, redrawn, left, broken off.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

const std::string FISHIN = std::string(FISHIN_BINARY_DIR) + "/fishin";

std::string run(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return out;
  char buffer[4096];
  size_t got;
  while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, got);
  pclose(pipe);
  return out;
}

// The program in a tmux session of its own, at 80 x 25, in a fresh working directory.
class ChartSession {
 public:
  ChartSession() {
    socket_ = "fishin-chart-e2e-" + std::to_string(getpid());
    directory_ = "/tmp/" + socket_;
    run("rm -rf " + directory_ + " && mkdir -p " + directory_);
    tmux("new-session -d -s t -x 80 -y 25 \"cd " + directory_ + " && env TZ=CST6CDT " + FISHIN +
         "; echo PROGRAM ENDED; sleep 60\"");
  }
  ~ChartSession() {
    tmux("kill-server");
    run("rm -rf " + directory_);
  }
  std::string tmux(const std::string& arguments) const {
    return run("tmux -L " + socket_ + " -f /dev/null " + arguments + " 2>/dev/null");
  }
  void keys(const std::string& names) const { tmux("send-keys -t t " + names); }
  std::string screen() const { return tmux("capture-pane -t t -p -N"); }
  std::string screenWithColours() const { return tmux("capture-pane -t t -p -e -N"); }

  template <typename Condition>
  bool waitFor(Condition condition, int milliseconds = 8000) const {
    for (int waited = 0; waited < milliseconds; waited += 20) {
      if (condition()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }
  bool menuShown() const { return screen().find("Pick a location for predictions") != std::string::npos; }
  // The chart is drawn with block symbols in place of the text screen.
  bool chartShown() const {
    std::string s = screen();
    return s.find("Pick a location") == std::string::npos && s.find("\u2580") != std::string::npos;
  }
  // Waits until the screen has stood still for 800 ms (longer than the chart's pauses).
  std::string settledScreen() const {
    std::string last = screen();
    int still = 0;
    for (int i = 0; i < 200 && still < 8; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      std::string now = screen();
      still = now == last ? still + 1 : 0;
      last = now;
    }
    return last;
  }

 private:
  std::string socket_;
  std::string directory_;
};

std::vector<std::string> rows(const std::string& screen) {
  std::vector<std::string> lines;
  std::istringstream in(screen);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

bool tmuxAvailable() { return std::system("tmux -V > /dev/null 2>&1") == 0; }

TEST(ChartE2e, OpenReadRedrawLeaveAndBreak) {
  if (!tmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  ChartSession session;
  ASSERT_TRUE(session.waitFor([&] { return session.menuShown(); })) << session.screen();
  std::string before = session.settledScreen();
  std::vector<std::string> colouredBefore = rows(session.screenWithColours());

  // The highlight starts on "Graphically display the predictions".
  session.keys("Enter");
  ASSERT_TRUE(session.waitFor([&] { return session.chartShown(); })) << session.screen();
  std::string chart = session.settledScreen();
  session.keys("Left C-Left");
  EXPECT_TRUE(session.waitFor([&] { return session.screen() != chart; })) << "the cursor did not move";
  session.keys("T");
  session.settledScreen();
  session.keys("T");
  session.settledScreen();
  EXPECT_TRUE(session.chartShown()) << session.screen();
  session.keys("Escape");
  ASSERT_TRUE(session.waitFor([&] { return session.menuShown(); })) << session.screen();
  std::string after = session.settledScreen();
  EXPECT_EQ(after, before);
  // The status lines keep their colours too (the menu's highlight moves to its first item).
  std::vector<std::string> colouredAfter = rows(session.screenWithColours());
  ASSERT_EQ(colouredAfter.size(), colouredBefore.size());
  for (size_t r : {0, 1, 2, 3, 4, 5, 6, 18, 19, 20, 21, 22, 23, 24}) {
    if (r < colouredAfter.size()) {
      EXPECT_EQ(colouredAfter[r], colouredBefore[r]) << "row " << r;
    }
  }

  // Ctrl-C inside the chart returns to the menu.
  session.keys("c");
  ASSERT_TRUE(session.waitFor([&] { return session.chartShown(); })) << session.screen();
  session.keys("C-c");
  ASSERT_TRUE(session.waitFor([&] { return session.menuShown(); })) << session.screen();
  EXPECT_EQ(session.settledScreen(), before);

  // A Ctrl-C on the menu is ignored; the program still quits normally.
  session.keys("C-c");
  EXPECT_EQ(session.settledScreen(), before);
  session.keys("Escape");
  EXPECT_TRUE(session.waitFor([&] { return session.screen().find("PROGRAM ENDED") != std::string::npos; }))
      << session.screen();
}

}  // namespace
