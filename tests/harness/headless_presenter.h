// The headless presenter: input from a script, nothing shown; the test double of the terminal.
#pragma once
#include <cstdint>
#include <deque>
#include <exception>
#include <string>

#include "platform/pc/presenter.h"

namespace harness {

// Thrown when the program waits for input that the script no longer has, so that a test
// never hangs.
struct ScriptExhausted : std::exception {
  const char* what() const noexcept override { return "the input script is exhausted"; }
};

class HeadlessPresenter : public pc::Presenter {
 public:
  void present() override { ++presents_; }
  void pollInput(int timeoutMs) override;
  void tone(int, int) override { ++tones_; }

  // Script steps, delivered one per poll in the order given.
  void key(uint8_t character);
  void extendedKey(uint8_t scanCode);
  void text(const std::string& characters);  // one plain key per byte
  void mouseMickeys(int horizontal, int vertical);
  void mouseButton(int button, bool pressed);
  void mouseEvent(int16_t conditions, int horizontalMickeys, int verticalMickeys);
  // The pointer's position as a terminal reports it, in driver units.
  void mousePosition(int x, int y);
  void breakRequest();

  bool scriptDone() const { return steps_.empty(); }
  int presents() const { return presents_; }
  int tones() const { return tones_; }

 private:
  struct Step {
    enum Kind { Key, Mouse, Position, Break } kind;
    uint8_t character = 0;
    uint8_t scan = 0;
    int16_t conditions = 0;
    int dx = 0;
    int dy = 0;
  };
  std::deque<Step> steps_;
  int presents_ = 0;
  int tones_ = 0;
  long emptyPolls_ = 0;
};

}  // namespace harness
