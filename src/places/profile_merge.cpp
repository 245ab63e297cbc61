// Merging the profile of two copies of the program field by field: place, printer, port, special places.
#include "places/profile_merge.h"

#include <cstring>

namespace places {
namespace {

// The three indices count as one, because an area or place index means something only under its
// region; one copy's region with another's town would name an unrelated place.
bool samePlace(const ProfileContents& a, const ProfileContents& b) {
  return a.regionIndex == b.regionIndex && a.areaIndex == b.areaIndex && a.placeIndex == b.placeIndex;
}

bool samePrinter(const ProfileContents& a, const ProfileContents& b) {
  return a.printerIndex == b.printerIndex;
}

bool samePort(const ProfileContents& a, const ProfileContents& b) {
  return std::strncmp(a.portName, b.portName, sizeof a.portName) == 0;
}

// Order matters: the same places in other slots count as a change. Slots from placeCount on are
// not compared.
bool sameSpecialPlaces(const ProfileContents& a, const ProfileContents& b) {
  if (a.placeCount != b.placeCount) return false;
  for (int i = 0; i < a.placeCount; ++i) {
    const Place& p = a.places[i];
    const Place& q = b.places[i];
    if (std::strncmp(p.name, q.name, sizeof p.name) != 0 || p.latitude != q.latitude ||
        p.longitude != q.longitude || p.timeZone != q.timeZone)
      return false;
  }
  return true;
}

void takePlace(ProfileContents& to, const ProfileContents& from) {
  to.regionIndex = from.regionIndex;
  to.areaIndex = from.areaIndex;
  to.placeIndex = from.placeIndex;
}

void takePrinter(ProfileContents& to, const ProfileContents& from) { to.printerIndex = from.printerIndex; }

void takePort(ProfileContents& to, const ProfileContents& from) {
  std::memcpy(to.portName, from.portName, sizeof to.portName);
}

void takeSpecialPlaces(ProfileContents& to, const ProfileContents& from) {
  to.placeCount = from.placeCount;
  for (int i = 0; i < MAX_SPECIAL_PLACES; ++i) to.places[i] = from.places[i];
}

// Both functions of a pair must cover the same members, or a change would be noticed but not
// carried over.
struct Field {
  bool (*same)(const ProfileContents&, const ProfileContents&);
  void (*take)(ProfileContents&, const ProfileContents&);
};

// A member that no pair covers keeps this run's value, as merged starts from ownNow.
constexpr Field FIELDS[] = {
    {samePlace, takePlace},
    {samePrinter, takePrinter},
    {samePort, takePort},
    {sameSpecialPlaces, takeSpecialPlaces},
};

}  // namespace

ProfileContents mergeProfiles(const ProfileContents& readAtStart, const ProfileContents& ownAtStart,
                              const ProfileContents& ownNow, const ProfileContents& fileNow) {
  ProfileContents merged = ownNow;
  // With printer 46 read at start, 12 in the file now and 46 still in memory, 12 is taken; had
  // this run chosen 7, 7 stays. Own changes are measured against ownAtStart, since an index
  // corrected on reading would otherwise pass for a change made during the run.
  for (const Field& field : FIELDS)
    if (!field.same(fileNow, readAtStart) && field.same(ownNow, ownAtStart)) field.take(merged, fileNow);
  return merged;
}

}  // namespace places
