// The headless presenter's script of keys, mouse events and breaks.
#include "harness/headless_presenter.h"

#include "platform/pc/keyboard.h"
#include "platform/pc/mouse_driver.h"

namespace harness {

namespace {
// Busy loops that only test for a waiting key get this many empty looks before the
// script counts as exhausted.
constexpr long MAX_EMPTY_POLLS = 2'000'000;
}  // namespace

void HeadlessPresenter::pollInput(int timeoutMs) {
  if (steps_.empty()) {
    // Somebody waits for input that will never come.
    if (timeoutMs > 0 || ++emptyPolls_ > MAX_EMPTY_POLLS) {
      if (!pc::mouseEventsPending()) throw ScriptExhausted();
    }
    return;
  }
  emptyPolls_ = 0;
  Step step = steps_.front();
  steps_.pop_front();
  switch (step.kind) {
    case Step::Key:
      pc::pushKey(step.character, step.scan);
      break;
    case Step::Mouse:
      pc::mouseFeedEvent(step.conditions, step.dx, step.dy);
      break;
    case Step::Position:
      pc::mouseFeedPosition(step.dx, step.dy);
      break;
    case Step::Break:
      pc::requestBreak();
      break;
  }
}

void HeadlessPresenter::key(uint8_t character) {
  Step s{Step::Key};
  s.character = character;
  steps_.push_back(s);
}

void HeadlessPresenter::extendedKey(uint8_t scanCode) {
  Step s{Step::Key};
  s.scan = scanCode;
  steps_.push_back(s);
}

void HeadlessPresenter::text(const std::string& characters) {
  for (unsigned char c : characters) key(c);
}

void HeadlessPresenter::mouseMickeys(int horizontal, int vertical) {
  mouseEvent(0x01, horizontal, vertical);
}

void HeadlessPresenter::mouseButton(int button, bool pressed) {
  static const int16_t bits[3][2] = {{0x04, 0x02}, {0x10, 0x08}, {0x40, 0x20}};
  if (button < 0 || button > 2) return;
  mouseEvent(bits[button][pressed ? 1 : 0], 0, 0);
}

void HeadlessPresenter::mouseEvent(int16_t conditions, int horizontalMickeys, int verticalMickeys) {
  Step s{Step::Mouse};
  s.conditions = conditions;
  s.dx = horizontalMickeys;
  s.dy = verticalMickeys;
  steps_.push_back(s);
}

void HeadlessPresenter::mousePosition(int x, int y) {
  Step s{Step::Position};
  s.dx = x;
  s.dy = y;
  steps_.push_back(s);
}

void HeadlessPresenter::breakRequest() { steps_.push_back(Step{Step::Break}); }

}  // namespace harness
