// The presenter: whoever shows our PC to a person and feeds it keys and mouse reports.
#pragma once

namespace pc {

class Presenter {
 public:
  virtual ~Presenter() = default;
  // Shows what changed: the text screen, or the framebuffer while graphics is shown.
  virtual void present() = 0;
  // Reads input for at most timeoutMs milliseconds (0: only what is there already) and
  // feeds it to the keyboard queue, the mouse driver and the break request.
  virtual void pollInput(int timeoutMs) = 0;
  // Sounds the speaker (a terminal bell, or nothing).
  virtual void tone(int frequency, int durationMs) = 0;
};

// The presenter in use; nullptr means none (no input ever arrives, nothing is shown).
void setPresenter(Presenter* presenter);
Presenter* currentPresenter();

// The one place where input enters: presents, polls the presenter, delivers one queued
// mouse event to the driver and runs the break hook if a break was requested.
void pumpInput(int timeoutMs);

// Waits up to timeoutMs for input (returns early when some arrives). Loops that wait for
// a key call this between their looks so that they do not spin.
void waitForInput(int timeoutMs);

}  // namespace pc
