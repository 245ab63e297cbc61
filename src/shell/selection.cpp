// The one Selection, the month tables of its year, and the derivation of the place fields.
#include "shell/selection.h"

#include "places/gazetteer.h"
#include "places/special_places.h"

namespace shell {
namespace {

// Keeps the single Selection that callers share through selection(), and works out its names,
// coordinates and time zone from the region, area and place indexes. An index change does not
// update them by itself: deriveSelection has to run after it, or they still describe the former
// place. The month tables stand apart, so resetSelection leaves monthLength as it is.
constexpr Selection START{0, 0, 0, "", "", 0, 0, 0, 0, 0, 0};

Selection current = START;

}  // namespace

const char* const monthNames[12] = {"January", "February", "March",     "April",
                                    "May",     "June",     "July",      "August",
                                    "September", "October", "November", "December"};
int16_t monthLength[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
const int16_t daysBeforeMonth[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

Selection& selection() { return current; }

void resetSelection() { current = START; }

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

void fixFebruaryLength() { monthLength[1] = isLeapYear(SELECTION_YEAR) ? 29 : 28; }

int16_t weekdayOfFirst(int16_t month) {
  if (month < 0 || month > 11) return 0;
  // 1 January 1994 was a Saturday.
  int days = daysBeforeMonth[month];
  // daysBeforeMonth counts a 28-day February, so a leap day shifts only the months from March on.
  if (isLeapYear(SELECTION_YEAR) && month >= 2) days += 1;
  // Saturday counts as 6 and Sunday as 0; for March in a common year, (6 + 59) % 7 gives 2.
  return static_cast<int16_t>((6 + days) % 7);
}

void deriveSelection() {
  Selection& s = current;
  // An area index one past the last gazetteer area stands for the special places. Each of their
  // slots has its own time zone, while a gazetteer town takes its area's.
  if (s.areaIndex == places::areaCount(s.regionIndex)) {
    places::SpecialPlaces& special = places::specialPlaces();
    s.areaName = SPECIAL_PLACES_LABEL;
    // An index outside the slots gives an empty name and zeros instead of a read beyond the array.
    if (s.placeIndex < 0 || s.placeIndex >= places::MAX_SPECIAL_PLACES) {
      s.placeName = "";
      s.latitude = s.longitude = s.timeZone = 0;
      return;
    }
    const places::Place& place = special.slots[s.placeIndex];
    s.placeName = place.name;
    s.latitude = place.latitude;
    s.longitude = place.longitude;
    s.timeZone = place.timeZone;
    return;
  }
  s.areaName = places::areaName(s.regionIndex, s.areaIndex);
  s.placeName = places::townName(s.regionIndex, s.areaIndex, s.placeIndex);
  s.latitude = places::townLatitude(s.regionIndex, s.areaIndex, s.placeIndex);
  s.longitude = places::townLongitude(s.regionIndex, s.areaIndex, s.placeIndex);
  s.timeZone = places::areaTimeZone(s.regionIndex, s.areaIndex);
}

}  // namespace shell
