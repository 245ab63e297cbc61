// The information window's text and its show-and-wait.
#include "shell/information_window.h"

#include "textui/mouse_keys.h"
#include "textui/screen.h"
#include "textui/windows.h"

namespace shell {
namespace {

// Shows one fixed page of text in a window and waits until a single input event dismisses it. The
// lines are printed in array order, each ending in its own newline except the last, so nothing is
// advanced past the closing line.
const char* const INFORMATION_LINES[] = {
    "                   Welcome to Brindlemar's Fishin' Prediction\n",
    "\n",
    " This program finds and graphically displays astronomic data needed to\n",
    " predict optimum wildlife activity times. Location, month and day can be\n",
    " changed.\n",
    "       See the accompanying READ.ME file for more operating details.\n",
    " Areas under the lower curve indicate predicted game activity. Higher is\n",
    " better. The predictions account for MOONRISE, SUNRISE, MOONSET,\n",
    " MOONPHASE, MOON_TRANSIT, EARTH-MOON_DISTANCE, SEASON, and SUNSET.\n",
    " The prediction curve is then mathematically smoothed. ESC, Enter, Arrows,\n",
    " Keys, and SpaceBar perform as expected. Typing a 'P', while viewing the\n",
    " graphics display, will format the display for the printer and send it to\n",
    " the selected output. A 'T' toggles the display. Each state has a version.\n",
    "                           Good Luck Fishin' !",
};

}  // namespace

void showInformation() {
  // As a PC text attribute, 0x1F is bright white (15) on blue (1).
  textui::setTextAttr(0x1F);
  int window = textui::openWindow(1, 1, 23, 78, 1);
  // A negative handle means there is no window to print to or close, so the tone is the only sign
  // given and nothing waits for a key.
  if (window < 0) {
    textui::errorTone();
    return;
  }
  for (const char* line : INFORMATION_LINES) textui::windowPrint(window, line);
  textui::windowFooter(window, "<<< Strike a key when ready to proceed >>>", textui::BORDER_CENTRE);
  // The key reader without mouse motion: any key, or a left or right button release.
  textui::KeyEvent key;
  // The event only ends the wait; key is not looked at afterwards.
  textui::readKey(key, textui::MouseMotion::IGNORED);
  textui::closeWindow(window);
}

}  // namespace shell
