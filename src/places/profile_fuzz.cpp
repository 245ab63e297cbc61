// Fuzz target: any bytes as the profile file; read, saved and read again, it must give the same settings.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "places/gazetteer.h"
#include "places/profile.h"
#include "places/profile_file.h"
#include "places/profile_format.h"
#include "places/special_places.h"
#include "print/port_names.h"
#include "print/printer_models.h"
#include "selection/selection.h"

namespace {

// What a read of the profile leaves in memory.
struct Settings {
  int16_t regionIndex, areaIndex, placeIndex;
  // Held as text of their own, since the Selection gives pointers and the next read rewrites the
  // slots they may point into.
  std::string areaName, placeName;
  int16_t latitude, longitude, timeZone;
  int16_t printerIndex;
  std::string portName;
  int16_t count;
  std::string names[places::MAX_SPECIAL_PLACES];
  int16_t latitudes[places::MAX_SPECIAL_PLACES], longitudes[places::MAX_SPECIAL_PLACES],
      zones[places::MAX_SPECIAL_PLACES];
};

// Takes a full copy because readProfile refills the same global state: the settings of the first
// read must outlast the second for checkSame to compare them.
Settings current() {
  Settings out{};
  const selection::Selection& s = selection::current();
  out.regionIndex = s.regionIndex;
  out.areaIndex = s.areaIndex;
  out.placeIndex = s.placeIndex;
  // A null name becomes empty text, as a std::string cannot be built from a null pointer.
  out.areaName = s.areaName ? s.areaName : "";
  out.placeName = s.placeName ? s.placeName : "";
  out.latitude = s.latitude;
  out.longitude = s.longitude;
  out.timeZone = s.timeZone;
  const print::PrinterChoice& printer = print::printerChoice();
  out.printerIndex = printer.printerIndex;
  out.portName.assign(printer.portName, strnlen(printer.portName, sizeof printer.portName));
  const places::SpecialPlaces& special = places::specialPlaces();
  out.count = special.count;
  // The second bound keeps the copy inside the arrays if the count is wrong; out.count stays
  // unclipped, so checkValid still reports it.
  for (int i = 0; i < special.count && i < places::MAX_SPECIAL_PLACES; ++i) {
    const places::Place& p = special.slots[i];
    out.names[i].assign(p.name, strnlen(p.name, sizeof p.name));
    out.latitudes[i] = p.latitude;
    out.longitudes[i] = p.longitude;
    out.zones[i] = p.timeZone;
  }
  return out;
}

// abort makes the fuzzer record the input as a crash. It skips the atexit handlers, so the work
// directory stays behind.
void fail(const char* what) {
  std::fprintf(stderr, "profile round trip: %s\n", what);
  std::abort();
}

// What every read must give, whatever the file held.
void checkValid(const Settings& s) {
  // Checked first, because the loop below indexes the arrays by this count.
  if (s.count < 0 || s.count > places::MAX_SPECIAL_PLACES) fail("special place count");
  for (int i = 0; i < s.count; ++i) {
    if (s.names[i].size() > places::PLACE_NAME_LENGTH) fail("name longer than 20");
    if (!s.names[i].empty() && (s.names[i].front() == ' ' || s.names[i].back() == ' '))
      fail("name not trimmed");
    if (!places::insideState(s.latitudes[i], s.longitudes[i])) fail("place outside the state");
    if (s.zones[i] < 5 || s.zones[i] > 10) fail("time zone outside 5..10");
  }
  if (s.printerIndex < 0 || s.printerIndex >= print::PRINTER_MODEL_COUNT) fail("printer index");
  if (!print::isOfferedPortName(s.portName)) fail("port name");
  // Must hold before areaCount and townCount are asked about the region.
  if (s.regionIndex < 0 || s.regionIndex >= places::regionCount()) fail("region index");
  int16_t areas = places::areaCount(s.regionIndex);
  // An index equal to the number of areas is valid: with 5 areas, 0 to 4 are areas and 5 means the
  // special places.
  if (s.areaIndex < 0 || s.areaIndex > areas) fail("area index");
  int16_t listLength = s.areaIndex == areas ? s.count : places::townCount(s.regionIndex, s.areaIndex);
  // An empty list has no valid index to require; validatePlace then leaves area and place at 0.
  if (listLength > 0 && (s.placeIndex < 0 || s.placeIndex >= listLength)) fail("place index");
}

void checkSame(const Settings& a, const Settings& b) {
  if (a.regionIndex != b.regionIndex || a.areaIndex != b.areaIndex || a.placeIndex != b.placeIndex)
    fail("place indices changed");
  if (a.areaName != b.areaName || a.placeName != b.placeName || a.latitude != b.latitude ||
      a.longitude != b.longitude || a.timeZone != b.timeZone)
    fail("derived place changed");
  if (a.printerIndex != b.printerIndex || a.portName != b.portName) fail("printer choice changed");
  // Equal counts let the loop below index both sides by a.count.
  if (a.count != b.count) fail("special place count changed");
  for (int i = 0; i < a.count; ++i)
    if (a.names[i] != b.names[i] || a.latitudes[i] != b.latitudes[i] ||
        a.longitudes[i] != b.longitudes[i] || a.zones[i] != b.zones[i])
      fail("a special place changed");
}

// Empty until the first input; later inputs in the same process reuse the directory.
std::string workDirectory;

void removeWorkDirectory() {
  // The file goes first, since rmdir removes only an empty directory.
  std::remove((workDirectory + "/" + places::PROFILE_FILE_NAME).c_str());
  rmdir(workDirectory.c_str());
}

// The profile's path in a directory of this run's own, removed when the run ends.
std::string workPath() {
  if (workDirectory.empty()) {
    // /dev/shm is held in memory on Linux, which spares the disk several writes per input.
    const char* base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    std::string pattern = std::string(base) + "/fuzz_profile_XXXXXX";
    // mkdtemp replaces the X characters in place, so pattern holds the real directory name
    // afterwards.
    if (!mkdtemp(pattern.data())) fail("no work directory");
    workDirectory = pattern;
    std::atexit(removeWorkDirectory);
  }
  return workDirectory + "/" + places::PROFILE_FILE_NAME;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = workPath();
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) fail("cannot write the input file");
  // An empty input writes nothing but still leaves an empty file, as "wb" has already cut the
  // previous one.
  if (size > 0 && std::fwrite(data, 1, size, file) != size) fail("cannot write the input file");
  std::fclose(file);

  places::readProfile(path.c_str());
  // Taken after validation, so odd input is already settled: a first line starting with "Z" gives
  // region 25, which becomes 0 if there are no more than 25 regions, is saved as "A" and must read
  // back as 0.
  Settings first = current();
  checkValid(first);
  // The file still parses to what readProfile recorded, so the merge finds no change by another
  // copy and the state in memory is what gets saved.
  if (places::writeProfile(path.c_str()) != 0) fail("the profile could not be saved");
  std::string saved;
  if (!places::readProfileFile(path.c_str(), saved)) fail("the saved profile cannot be read");
  // Also renews the record that writeProfile compares with, so the second save is measured against
  // the saved text and not the fuzz input.
  places::readProfile(path.c_str());
  Settings second = current();
  checkSame(first, second);
  // A second save of what was read back writes the very same file.
  if (places::writeProfile(path.c_str()) != 0) fail("the profile could not be saved again");
  std::string savedAgain;
  if (!places::readProfileFile(path.c_str(), savedAgain) || savedAgain != saved)
    fail("a second save wrote a different file");
  return 0;
}
