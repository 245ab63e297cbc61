// Reading and saving the user profile: the file's contents checked against the gazetteer and put in place.
#include "places/profile.h"

#include <cstring>
#include <string>

#include "places/gazetteer.h"
#include "places/profile_file.h"
#include "places/profile_format.h"
#include "places/profile_merge.h"
#include "places/selected_place.h"
#include "places/special_places.h"
#include "platform/pc/file_temporary.h"
#include "print/printer_models.h"
#include "selection/selection.h"

namespace places {
namespace {

// The name of entry index of the list an area index designates.
const char* listedName(int16_t region, int16_t area, int16_t index) {
  if (area == areaCount(region)) return specialPlaces().slots[index].name;
  return townName(region, area, index);
}

bool unusable(const char* name) { return name[0] == '#' || name[0] == '-'; }

// What this run read: the file's contents as they stood, and what the run made of them.
// The save compares the file with the first, and the run's state with the second, to keep
// the changes of another copy that saved meanwhile.
struct ProfileAsRead {
  bool read = false;
  std::string path;
  ProfileContents fromFile;
  ProfileContents inMemory;
};

ProfileAsRead asRead;

// The Selection's place, the printer choice and the special places as they stand.
ProfileContents currentContents() {
  ProfileContents contents;
  const selection::Selection& s = selection::current();
  contents.regionIndex = s.regionIndex;
  contents.areaIndex = s.areaIndex;
  contents.placeIndex = s.placeIndex;
  const print::PrinterChoice& printer = print::printerChoice();
  contents.printerIndex = printer.printerIndex;
  std::memcpy(contents.portName, printer.portName, sizeof contents.portName);
  const SpecialPlaces& special = specialPlaces();
  contents.placeCount = special.count;
  for (int i = 0; i < special.count; ++i) contents.places[i] = special.slots[i];
  return contents;
}

// The profile at path as it stands now, when it is the one this run read and holds
// something; false otherwise (a missing or emptied file is no other copy's save).
bool fileNow(const char* path, ProfileContents& contents) {
  std::string text;
  if (!asRead.read || asRead.path != path || !readProfileFile(path, text) || text.empty()) return false;
  contents = parseProfileText(text);
  return true;
}

// Brings the three indices to a valid place: an unknown region or area becomes 0, a place
// outside its list 0, and a place whose name the menus cannot offer gives way to the next
// usable one.
void validatePlace(int16_t& region, int16_t& area, int16_t& place) {
  if (region < 0 || region >= regionCount()) region = 0;
  int16_t areas = areaCount(region);
  if (area < 0 || area > areas) area = 0;
  int16_t listLength = area == areas ? specialPlaces().count : townCount(region, area);
  if (place < 0 || place >= listLength) place = 0;
  if (listLength == 0) {
    area = 0;
    place = 0;
    return;
  }
  int wraps = 0;
  while (unusable(listedName(region, area, place))) {
    if (++place < listLength) continue;
    place = 0;
    if (++wraps == 3) {
      area = 0;
      return;
    }
  }
}

}  // namespace

void readProfile(const char* path) {
  createSpecialPlaces();
  std::string text;
  if (!readProfileFile(path, text)) text.clear();
  ProfileContents contents = parseProfileText(text);

  SpecialPlaces& special = specialPlaces();
  for (int i = 0; i < contents.placeCount; ++i) special.slots[i] = contents.places[i];
  special.count = contents.placeCount;

  print::setPrinterIndex(contents.printerIndex);
  print::setPortName(contents.portName);

  selection::Selection& s = selection::current();
  s.regionIndex = contents.regionIndex;
  s.areaIndex = contents.areaIndex;
  s.placeIndex = contents.placeIndex;
  validatePlace(s.regionIndex, s.areaIndex, s.placeIndex);
  deriveSelection();

  asRead.read = true;
  asRead.path = path;
  asRead.fromFile = contents;
  asRead.inMemory = currentContents();
}

std::string profileSaveProblem(const char* path) { return profileFileSaveProblem(path); }

void removeProfileLeftovers(const char* path) {
  std::string target;
  if (profileTarget(path, target)) pc::removeLeftoverTemporaries(target);
}

int writeProfile(const char* path, std::string* problem) {
  ProfileContents contents = currentContents();
  ProfileContents other;
  if (fileNow(path, other))
    contents = mergeProfiles(asRead.fromFile, asRead.inMemory, contents, other);
  return saveProfileFile(path, formatProfileText(contents), problem);
}

void forgetProfileRead() { asRead = ProfileAsRead{}; }

}  // namespace places
