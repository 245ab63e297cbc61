// The text of the profile file "userpro.fil": its fixed-column lines, read and written.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "places/place.h"
#include "places/special_places.h"
#include "print/printer_models.h"

namespace places {

// Line 2 of the file: shows the columns of the place lines and is never read as data.
constexpr const char* PROFILE_HEADING = "........NAME........ ##,## ###,## ##";

// Everything the file holds. The place indices are as read: their check against the
// gazetteer is the caller's (it needs the gazetteer and the places below).
struct ProfileContents {
  int16_t regionIndex = 0;
  int16_t areaIndex = 0;
  int16_t placeIndex = 0;
  int16_t printerIndex = print::DEFAULT_PRINTER_INDEX;
  char portName[print::PORT_NAME_LENGTH + 1] = "LPT1";
  int16_t placeCount = 0;
  Place places[MAX_SPECIAL_PLACES] = {};
};

// Parses a profile's text (LF or CR LF line ends). Line 1 gives the place letters, the
// printer index (outside 0..123: 46) and the port (not one the port window offers:
// "LPT1", since the port name decides where printer output is written); fields
// it lacks keep their defaults. Line 2 is skipped. Each further line ending in a newline
// is a special place, kept when it holds all its numbers, lies inside the state and has
// a time zone of 5 to 10; at most 21 are kept, names cut to 20 characters and trimmed.
ProfileContents parseProfileText(std::string_view text);

// The file's text for these contents: line 1, the heading, one line per place.
std::string formatProfileText(const ProfileContents& contents);

}  // namespace places
