// Tidying a place name: a leading full stop to a blank, surrounding blanks trimmed.
#include "textui/place_name.h"

#include <algorithm>
#include <cstring>

#include "textui/text_fit.h"

namespace textui {

void tidyPlaceName(const char* name, char* out, size_t size) {
  if (size == 0) return;
  const size_t length = std::min(std::strlen(name ? name : ""), size - 1);
  std::memmove(out, name ? name : "", length);
  out[length] = '\0';
  if (out[0] == '.') out[0] = ' ';
  trimText(out, out);
}

void tidyStoredPlaceName(char* name) {
  if (name[0] == '.') tidyPlaceName(name, name, std::strlen(name) + 1);
}

}  // namespace textui
