// The PC speaker, played through the presenter.
#include "platform/pc/speaker.h"

#include "platform/pc/clock.h"
#include "platform/pc/presenter.h"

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
