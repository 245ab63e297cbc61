// The PC speaker, played through the presenter.
#include "platform/speaker.h"

#include "platform/clock.h"
#include "platform/presenter.h"

namespace pc {
namespace {
int tonesSounded = 0;
}

void tone(int frequency, int durationMs) {
  ++tonesSounded;
  if (Presenter* p = currentPresenter()) p->tone(frequency, durationMs);
  pauseMs(durationMs);
}

int toneCount() { return tonesSounded; }

}  // namespace pc
