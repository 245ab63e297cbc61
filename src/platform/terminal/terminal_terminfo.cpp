// Terminal description look-ups through ncurses' terminfo.
#include "platform/terminal/terminal_terminfo.h"

#include <ncursesw/curses.h>
#include <ncursesw/term.h>

namespace terminal {

const char* terminfoString(const char* name) {
  const char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<const char*>(-1) || *value == '\0') return nullptr;
  return value;
}

}  // namespace terminal
