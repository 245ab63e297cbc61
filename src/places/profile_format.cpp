// Reading and writing the fixed-column text of the profile file.
#include "places/profile_format.h"

#include <cstdio>
#include <cstring>

#include "places/gazetteer.h"
#include "print/port_names.h"

namespace places {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimBlanks(std::string_view s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

// Reads an optionally signed decimal number after blanks; false when there is none.
// The value is kept wide so that absurd numbers are judged, not wrapped.
bool readNumber(std::string_view& s, long& value) {
  size_t i = 0;
  while (i < s.size() && isBlank(s[i])) ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
  size_t digitsStart = i;
  long v = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
    if (v < 1'000'000) v = v * 10 + (s[i] - '0');
    ++i;
  }
  if (i == digitsStart) return false;
  value = negative ? -v : v;
  s.remove_prefix(i);
  return true;
}

bool readComma(std::string_view& s) {
  if (s.empty() || s.front() != ',') return false;
  s.remove_prefix(1);
  return true;
}

void readFirstLine(std::string_view line, ProfileContents& out) {
  if (line.size() > 0) out.regionIndex = static_cast<int16_t>(static_cast<unsigned char>(line[0]) - 'A');
  if (line.size() > 2) out.areaIndex = static_cast<int16_t>(static_cast<unsigned char>(line[2]) - 'A');
  if (line.size() > 4) out.placeIndex = static_cast<int16_t>(static_cast<unsigned char>(line[4]) - 'A');
  if (line.size() <= 5) return;
  std::string_view rest = line.substr(5);
  long printer = 0;
  if (!readNumber(rest, printer)) return;
  out.printerIndex = (printer < 0 || printer >= print::PRINTER_MODEL_COUNT)
                         ? print::DEFAULT_PRINTER_INDEX
                         : static_cast<int16_t>(printer);
  while (!rest.empty() && isBlank(rest.front())) rest.remove_prefix(1);
  if (rest.empty()) return;
  std::string_view port = trimBlanks(rest.substr(0, print::PORT_NAME_LENGTH));
  if (!print::isOfferedPortName(port)) port = print::DEFAULT_PORT_NAME;
  std::memset(out.portName, 0, sizeof out.portName);
  std::memcpy(out.portName, port.data(), port.size());
}

// One record line; false when it lacks a number or a comma.
struct RecordNumbers {
  long latDegrees, latMinutes, lonDegrees, lonMinutes, zone;
};

// "dd,mm ddd,mm zz", with blanks allowed before each number.
bool readRecordNumbers(std::string_view rest, RecordNumbers& n) {
  return readNumber(rest, n.latDegrees) && readComma(rest) && readNumber(rest, n.latMinutes) &&
         readNumber(rest, n.lonDegrees) && readComma(rest) && readNumber(rest, n.lonMinutes) &&
         readNumber(rest, n.zone);
}

// Where the last three blank-separated fields of the line begin (the numbers of a record
// whose hand-typed name ran past its 20 columns), or npos.
size_t startOfLastThreeFields(std::string_view line) {
  size_t end = line.size();
  for (int field = 0; field < 3; ++field) {
    while (end > 0 && isBlank(line[end - 1])) --end;
    if (end == 0) return std::string_view::npos;
    while (end > 0 && !isBlank(line[end - 1])) --end;
  }
  return end;
}

bool readPlaceLine(std::string_view line, Place& place) {
  // The name ends at a NUL byte, as the stored name will, and is trimmed after that cut
  // so that saving and reading it again gives the same name.
  std::string_view field = line.substr(0, PLACE_NAME_LENGTH);
  std::string_view name = trimBlanks(field.substr(0, field.find('\0')));
  std::string_view rest = line.size() > PLACE_NAME_LENGTH ? line.substr(PLACE_NAME_LENGTH) : "";
  RecordNumbers n;
  if (!readRecordNumbers(rest, n)) {
    // A longer name is cut to its first 20 characters rather than losing the place: its
    // numbers are then the line's last three fields, after the name's column.
    size_t tail = startOfLastThreeFields(line);
    if (tail == std::string_view::npos || tail < PLACE_NAME_LENGTH ||
        !readRecordNumbers(line.substr(tail), n))
      return false;
  }
  long latDegrees = n.latDegrees, latMinutes = n.latMinutes, lonDegrees = n.lonDegrees,
       lonMinutes = n.lonMinutes, zone = n.zone;
  long latitude = latDegrees * 100 + latMinutes;
  long longitude = lonDegrees * 100 + lonMinutes;
  if (latitude < INT16_MIN || latitude > INT16_MAX || longitude < INT16_MIN || longitude > INT16_MAX)
    return false;
  if (!insideState(static_cast<int16_t>(latitude), static_cast<int16_t>(longitude))) return false;
  if (zone < 5 || zone > 10) return false;
  std::memset(place.name, 0, sizeof place.name);
  std::memcpy(place.name, name.data(), name.size());
  place.latitude = static_cast<int16_t>(latitude);
  place.longitude = static_cast<int16_t>(longitude);
  place.timeZone = static_cast<int16_t>(zone);
  return true;
}

}  // namespace

ProfileContents parseProfileText(std::string_view text) {
  ProfileContents out;
  size_t lineNumber = 0;
  while (!text.empty()) {
    size_t end = text.find('\n');
    bool terminated = end != std::string_view::npos;
    std::string_view line = text.substr(0, terminated ? end : text.size());
    text.remove_prefix(terminated ? end + 1 : text.size());
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    ++lineNumber;
    if (lineNumber == 1) {
      readFirstLine(line, out);
    } else if (lineNumber > 2 && terminated && out.placeCount < MAX_SPECIAL_PLACES) {
      if (readPlaceLine(line, out.places[out.placeCount])) ++out.placeCount;
    }
  }
  return out;
}

std::string formatProfileText(const ProfileContents& c) {
  std::string text;
  char line[128];
  std::snprintf(line, sizeof line, "%c %c %c %3d %-12s%-7s%-5s%-9s\n", 'A' + c.regionIndex,
                'A' + c.areaIndex, 'A' + c.placeIndex, c.printerIndex, c.portName, "LAT", "LON",
                "TimeZone");
  text += line;
  text += PROFILE_HEADING;
  text += '\n';
  for (int i = 0; i < c.placeCount; ++i) {
    const Place& p = c.places[i];
    std::snprintf(line, sizeof line, "%-20s %2d,%02d %3d,%02d %2d\n", p.name, p.latitude / 100,
                  p.latitude % 100, p.longitude / 100, p.longitude % 100, p.timeZone);
    text += line;
  }
  return text;
}

}  // namespace places
