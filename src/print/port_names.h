// The names of the ports the program offers: the PC's printer devices, the dated files and CUPS.
#pragma once
#include <string_view>

namespace print {

// The port entry that sends the picture to the system's default printer through CUPS.
constexpr const char* CUPS_PORT_NAME = "CUPS";

// The extensions of the file entries: the printer's bytes, and the chart's picture.
constexpr const char* DATA_FILE_EXTENSION = ".DAT";
constexpr const char* PICTURE_FILE_EXTENSION = ".PNG";

// A file entry of the port list for a month (1..12) and day: "F0704.DAT" for 4 July, or
// with another extension of four characters, "F0704.PNG".
void portFileName(int month, int day, char (&name)[10], const char* extension = DATA_FILE_EXTENSION);
// Whether a name is such a file entry: "F", four digits and the extension.
bool isPortFileName(std::string_view name, std::string_view extension);

// Whether a port name is one the port window offers: "LPT1".."LPT3", "COM1".."COM4",
// "CUPS", or "F", four digits and ".DAT" or ".PNG".
bool isOfferedPortName(std::string_view name);

}  // namespace print
