// End-to-end test of the real fishin in tmux: a town picked through the place menus and a day
// set on the calendar, both read back from the status lines.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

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

std::string quote(const std::string& text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// fishin in a fresh directory (so no profile: the place starts on Absher), on a tmux
// server of its own.
class ChooseSession {
 public:
  ChooseSession() {
    char pattern[] = "/tmp/choose_e2e_XXXXXX";
    if (mkdtemp(pattern)) dir_ = pattern;
    socket_ = "fishin-choose-e2e-" + std::to_string(getpid());
  }
  ~ChooseSession() {
    tmux("kill-server");
    if (!dir_.empty()) std::system(("rm -rf " + quote(dir_)).c_str());
  }
  ChooseSession(const ChooseSession&) = delete;
  ChooseSession& operator=(const ChooseSession&) = delete;

  void start() {
    std::string script = "cd " + quote(dir_) + " && TZ=EST5EDT " + quote(FISHIN) +
                         "; echo PROGRAM ENDED $?; sleep 60";
    tmux("new-session -d -s t -x 80 -y 25 " + quote("sh -c " + quote(script)));
  }
  std::string tmux(const std::string& arguments) const {
    return run("tmux -L " + socket_ + " -f /dev/null " + arguments + " 2>/dev/null");
  }
  std::string screen() const { return tmux("capture-pane -t t -p -N"); }
  void keys(const std::string& keys) const { tmux("send-keys -t t " + keys); }

  bool waitForScreen(const std::string& text, bool present = true) const {
    for (int i = 0; i < 500; ++i) {
      if ((screen().find(text) != std::string::npos) == present) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }
  bool ok() const { return !dir_.empty(); }

 private:
  std::string dir_;
  std::string socket_;
};

#define REQUIRE_TMUX() \
  if (std::system("tmux -V > /dev/null 2>&1") != 0) GTEST_SKIP() << "tmux is not installed"

TEST(ChooseE2e, PicksATownAndADayAndShowsThemOnTheStatusLines) {
  REQUIRE_TMUX();
  ChooseSession session;
  ASSERT_TRUE(session.ok());
  session.start();
  ASSERT_TRUE(session.waitForScreen("\u25ba Predictions for Absher on ")) << session.screen();

  // The place menus open on Absher; back to the regions, region D by letter, the area
  // "Fayette I-M" (K) by letter, then the town with the arrows.
  session.keys("a");
  ASSERT_TRUE(session.waitForScreen("ENT keeps ESC exits")) << session.screen();
  ASSERT_TRUE(session.waitForScreen("A. Absher")) << session.screen();
  session.keys("Left Left");
  ASSERT_TRUE(session.waitForScreen("ENT keeps ESC exits", false)) << session.screen();
  ASSERT_TRUE(session.waitForScreen("Select a Region")) << session.screen();
  session.keys("d");
  ASSERT_TRUE(session.waitForScreen("Select an Area")) << session.screen();
  session.keys("k");
  ASSERT_TRUE(session.waitForScreen("A. Lexington")) << session.screen();
  session.keys("Down Up Enter");
  ASSERT_TRUE(session.waitForScreen("Predictions for Lexington on ")) << session.screen();
  EXPECT_TRUE(session.waitForScreen("\u2502 Fayette I-M, Kentucky \u2502")) << session.screen();
  EXPECT_NE(session.screen().find("Located 38\u00b003' N, 84\u00b030' W; Time Zone 5"), std::string::npos)
      << session.screen();
  EXPECT_EQ(session.screen().find("Select a Region"), std::string::npos) << session.screen();

  // The date: the calendar of today's month comes up at once; back to the month menu,
  // January, up to its 1st (the year's edge holds it there), then across into February.
  session.keys("b");
  ASSERT_TRUE(session.waitForScreen(" Su Mo Tu We Th Fr Sa ")) << session.screen();
  ASSERT_TRUE(session.waitForScreen("Enter the beginning day:")) << session.screen();
  session.keys("Escape");
  ASSERT_TRUE(session.waitForScreen(" Su Mo Tu We Th Fr Sa ", false)) << session.screen();
  session.keys("a");
  ASSERT_TRUE(session.waitForScreen("\u2502       January        \u2502")) << session.screen();
  session.keys("Up Up Up Up Up Down Down Right");
  session.keys("Down Down Down");
  ASSERT_TRUE(session.waitForScreen("\u2502       February       \u2502")) << session.screen();
  session.keys("Enter");
  ASSERT_TRUE(session.waitForScreen("Predictions for Lexington on February 6, 1994")) << session.screen();
  EXPECT_EQ(session.screen().find(" Su Mo Tu We Th Fr Sa "), std::string::npos) << session.screen();
  EXPECT_NE(session.screen().find("Printer output styled for"), std::string::npos) << session.screen();

  session.keys("Escape");
  EXPECT_TRUE(session.waitForScreen("PROGRAM ENDED 0")) << session.screen();
}

}  // namespace
