// The input pump shared by every presenter.
#include "platform/pc/presenter.h"

#include "platform/pc/keyboard.h"
#include "platform/pc/mouse_driver.h"
#include "platform/pc/termination.h"

#include <cstdlib>

namespace pc {
namespace {
Presenter* activePresenter = nullptr;
}

void setPresenter(Presenter* presenter) { activePresenter = presenter; }
Presenter* currentPresenter() { return activePresenter; }

void pumpInput(int timeoutMs) {
  if (activePresenter) {
    activePresenter->present();
    activePresenter->pollInput(timeoutMs);
  }
  mouseDeliverNextEvent();
  if (takeTerminationRequest()) {
    if (TerminationHandler handler = terminationHandler()) handler();
    std::exit(1);
  }
  if (takeBreakRequest()) {
    // A break outside a hooked section is ignored.
    if (BreakHandler handler = breakHandler()) handler();
  }
}

void waitForInput(int timeoutMs) { pumpInput(timeoutMs); }

}  // namespace pc
