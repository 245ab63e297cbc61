// The message box: a shadowed one-line window, one key, and the window closed again.
#include "places/message_box.h"

#include <cstring>

#include "textui/frames.h"
#include "textui/mouse_keys.h"
#include "textui/windows.h"

namespace places {

int messageBox(const char* text) {
  int length = static_cast<int>(std::strlen(text));
  int window = textui::openShadowWindow(11, (76 - length) / 2, 13, (length + 80) / 2, textui::FRAME_SINGLE);
  if (window >= 0) textui::windowPrint(window, text);
  // Mouse motion is no answer; the buttons are.
  textui::KeyEvent key;
  textui::readKey(key, textui::MouseMotion::IGNORED);
  if (window >= 0) textui::closeShadowWindow(window);
  return key.extendedKey ? EXTENDED_KEY_ANSWER + key.code : key.code;
}

}  // namespace places
