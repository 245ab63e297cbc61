// Deriving the Selection's place fields from the gazetteer or a special place's slot.
#include "places/selected_place.h"

#include "places/gazetteer.h"
#include "places/special_places.h"
#include "selection/selection.h"

namespace places {

// Turns the Selection's three indices into its names, coordinates and time zone; an area index
// equal to areaCount, one past the region's last gazetteer area, stands for the special places
// table.
void deriveSelection() {
  selection::Selection& s = selection::current();
  if (s.areaIndex == areaCount(s.regionIndex)) {
    SpecialPlaces& special = specialPlaces();
    s.areaName = SPECIAL_PLACES_LABEL;
    if (s.placeIndex < 0 || s.placeIndex >= MAX_SPECIAL_PLACES) {
      s.placeName = "";
      s.latitude = s.longitude = s.timeZone = 0;
      return;
    }
    const Place& place = special.slots[s.placeIndex];
    s.placeName = place.name;
    s.latitude = place.latitude;
    s.longitude = place.longitude;
    s.timeZone = place.timeZone;
    return;
  }
  s.areaName = areaName(s.regionIndex, s.areaIndex);
  s.placeName = townName(s.regionIndex, s.areaIndex, s.placeIndex);
  s.latitude = townLatitude(s.regionIndex, s.areaIndex, s.placeIndex);
  s.longitude = townLongitude(s.regionIndex, s.areaIndex, s.placeIndex);
  // Only this field depends on the date; the Selection's month counts from 0, so 1 is added for
  // the gazetteer.
  s.timeZone = areaTimeZoneOn(s.regionIndex, s.areaIndex, s.year, s.month + 1, s.day);
}

}  // namespace places
