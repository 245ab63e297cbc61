// Test harness: the real program in a kitty window on a private Xvfb display, read through kitty's remote control and screenshots.
#pragma once
#include <string>

#include "harness/temp_dir.h"

namespace harness {

// Whether Xvfb, kitty (with a software OpenGL) and ImageMagick's import are installed.
bool kittyAvailable();

// An Xvfb display of its own with one kitty window of columns x rows cells running a shell
// command in a directory; both end on destruction.
class KittyWindow {
 public:
  KittyWindow(const std::string& command, const std::string& directory, int columns = 80, int rows = 25);
  ~KittyWindow();
  KittyWindow(const KittyWindow&) = delete;
  KittyWindow& operator=(const KittyWindow&) = delete;

  bool started() const { return !windowId_.empty(); }
  // The characters kitty shows, a line a row.
  std::string text() const;
  // Types the text into the window.
  void type(const std::string& text) const;
  // Writes a PNG of the window as it is seen; true when it was written.
  bool screenshot(const std::string& path) const;
  // The window's inner size in pixels, from the screenshot's size.
  bool windowSize(int& width, int& height) const;

  bool waitForText(const std::string& text, int milliseconds = 15000) const;
  bool waitForTextGone(const std::string& text, int milliseconds = 15000) const;
  // Waits until kitty's text has stood still for the given time, and gives it.
  std::string settledText(int stillMilliseconds = 1000) const;

 private:
  std::string remote(const std::string& arguments) const;
  // Xvfb's display number and kitty's socket; the window's screenshots. Removed after both
  // have ended.
  TempDir scratch_{"fishin_kitty"};
  std::string display_, socket_, windowId_;
  int xvfbPid_ = -1, kittyPid_ = -1;
};

}  // namespace harness
