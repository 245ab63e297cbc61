// The input pump shared by every presenter.
#include "platform/pc/presenter.h"

#include "platform/pc/keyboard.h"
#include "platform/pc/mouse_driver.h"
#include "platform/pc/termination.h"

namespace pc {
namespace {
Presenter* activePresenter = nullptr;
}

void setPresenter(Presenter* presenter) { activePresenter = presenter; }
Presenter* currentPresenter() { return activePresenter; }

void pumpInput(int timeoutMs) {
  // A request to end is taken before anything is drawn: a terminal that stopped reading
  // must not hold off the shutdown.
  endIfTerminationRequested();
  if (activePresenter) {
    activePresenter->present();
    activePresenter->pollInput(timeoutMs);
  }
  endIfTerminationRequested();
  mouseDeliverNextEvent();
  if (takeBreakRequest()) {
    // A break outside a hooked section is ignored.
    if (BreakHandler handler = breakHandler()) handler();
  }
}

void waitForInput(int timeoutMs) { pumpInput(timeoutMs); }

}  // namespace pc
