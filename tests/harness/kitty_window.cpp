// Test harness: Xvfb and kitty started as children of the test, the program inside kitty, its text and its pixels read back.
#include "harness/kitty_window.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "harness/png_image.h"
#include "harness/temp_dir.h"
#include "harness/tmux_session.h"
#include "harness/waiting.h"

namespace harness {
namespace {

// kitty's text is read this often; a text that does not stand still is taken after 20 seconds.
constexpr int POLL_MS = 100;
constexpr int SETTLE_GIVE_UP_MS = 20000;

// Starts the shell command in the background and gives its process id (-1 on failure).
int startBackground(const std::string& command) {
  // The command's own output is discarded, so the process id is all that is read back. Commands
  // start their program with exec, which makes that id the program's own and not a shell's.
  const std::string pid = runCommand("sh -c " + shellQuote(command + " >/dev/null 2>&1 & echo $!"));
  const int n = std::atoi(pid.c_str());
  // Text without a number counts as 0 and becomes -1, which stop() ignores.
  return n > 0 ? n : -1;
}

void stop(int pid) {
  // For kill(), 0 and negative numbers mean whole groups of processes, the test's own among them.
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  const bool ended = pollUntil(
      [&] {
        // Signal 0 only asks whether the process exists, and an ended child still does until it is
        // collected. If it is no child of this process, waitpid merely fails.
        waitpid(pid, nullptr, WNOHANG);
        return kill(pid, 0) != 0;
      },
      2000, 20);
  if (!ended) kill(pid, SIGKILL);
}

}  // namespace

bool kittyAvailable() {
  return std::system("command -v Xvfb >/dev/null && command -v kitty >/dev/null && command -v import >/dev/null") == 0;
}

KittyWindow::KittyWindow(const std::string& command, const std::string& directory, int columns, int rows) {
  if (scratch_.path().empty()) return;
  // Xvfb picks a free display itself and writes its number.
  const std::string displayFile = scratch_.file("display");
  // The shell opens descriptor 3 on the file, and Xvfb writes the number of its display there.
  xvfbPid_ = startBackground("exec Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>" + shellQuote(displayFile));
  const bool displayed = pollUntil(
      [&] {
        std::string n = readFile(displayFile);
        while (!n.empty() && (n.back() == '\n' || n.back() == ' ')) n.pop_back();
        // A file holding "99" and a line break gives ":99".
        if (!n.empty()) display_ = ":" + n;
        return !n.empty();
      },
      5000, 50);
  if (!displayed) return;
  socket_ = "unix:" + scratch_.file("kitty.socket");
  // Without the user's configuration or a remembered size, the window opens at the given size; the
  // c after each number means cells, not pixels.
  kittyPid_ = startBackground("cd " + shellQuote(directory) + " && DISPLAY=" + display_ +
                              " LIBGL_ALWAYS_SOFTWARE=1 exec kitty --config NONE -o initial_window_width=" +
                              std::to_string(columns) + "c -o initial_window_height=" + std::to_string(rows) +
                              "c -o remember_window_size=no -o allow_remote_control=yes --listen-on " +
                              socket_ + " sh -c " + shellQuote(command));
  // The result is not looked at: if kitty does not answer in time, windowId_ simply stays empty.
  pollUntil(
      [&] {
        const std::string ls = remote("ls");
        const size_t at = ls.find("\"platform_window_id\":");
        // 21 is the length of the quoted key with its colon, and atol skips the blank after it and
        // stops at the comma.
        if (at != std::string::npos) windowId_ = std::to_string(std::atol(ls.c_str() + at + 21));
        return !windowId_.empty();
      },
      15000, POLL_MS);
}

KittyWindow::~KittyWindow() {
  // kitty goes first, while the display it draws on still exists.
  stop(kittyPid_);
  stop(xvfbPid_);
}

std::string KittyWindow::remote(const std::string& arguments) const {
  // The arguments reach a shell as they are, so callers must quote any text that is not fixed.
  return runCommand("DISPLAY=" + display_ + " kitty @ --to " + socket_ + " " + arguments + " 2>/dev/null");
}

std::string KittyWindow::text() const { return remote("get-text"); }

void KittyWindow::type(const std::string& text) const { remote("send-text " + shellQuote(text)); }

bool KittyWindow::screenshot(const std::string& path) const {
  // Starts as a failure, so that only a reported 0 counts as success.
  int status = -1;
  runCommand("DISPLAY=" + display_ + " import -window " + windowId_ + " " + shellQuote(path) + " 2>/dev/null",
             &status);
  return status == 0;
}

bool KittyWindow::windowSize(int& width, int& height) const {
  const std::string path = scratch_.file("size.png");
  // If no picture can be taken, width and height keep the caller's values.
  if (!screenshot(path)) return false;
  const RgbImage image = decodePng(readFile(path));
  width = image.width;
  height = image.height;
  return width > 0;
}

bool KittyWindow::waitForText(const std::string& wanted, int milliseconds) const {
  return pollUntil([&] { return text().find(wanted) != std::string::npos; }, milliseconds, POLL_MS);
}

bool KittyWindow::waitForTextGone(const std::string& gone, int milliseconds) const {
  // An empty text also counts as gone, so this alone does not show that the program is still
  // running.
  return pollUntil([&] { return text().find(gone) == std::string::npos; }, milliseconds, POLL_MS);
}

std::string KittyWindow::settledText(int stillMilliseconds) const {
  // The text is fetched from kitty anew at each look.
  return settledCapture([&] { return text(); }, stillMilliseconds, POLL_MS, SETTLE_GIVE_UP_MS);
}

}  // namespace harness
