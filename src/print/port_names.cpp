// The port names the program offers, and the names of its dated file entries.
#include "print/port_names.h"

#include <algorithm>
#include <cstdio>

#include "platform/pc/printer_devices.h"

namespace print {

// Builds and recognises the dated file names that stand beside the device and CUPS entries in the
// port list.
void portFileName(int month, int day, char (&name)[10], const char* extension) {
  // Clamping to two digits keeps the name at nine characters, which with the terminator fills the
  // array exactly.
  std::snprintf(name, sizeof name, "F%02d%02d%.4s", std::clamp(month, 0, 99),
                std::clamp(day, 0, 99), extension);
}

bool isPortFileName(std::string_view name, std::string_view extension) {
  // The length is tested first, so the indexing that follows stays inside a short name.
  if (name.size() != 5 + extension.size() || name[0] != 'F' || name.substr(5) != extension)
    return false;
  for (size_t i = 1; i < 5; ++i)
    if (name[i] < '0' || name[i] > '9') return false;
  return true;
}

bool isOfferedPortName(std::string_view name) {
  return pc::printerDeviceNamed(name) != nullptr || name == CUPS_PORT_NAME ||
         isPortFileName(name, DATA_FILE_EXTENSION) || isPortFileName(name, PICTURE_FILE_EXTENSION);
}

}  // namespace print
