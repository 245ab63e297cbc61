// The Selection's place fields, derived from the gazetteer or the special places.
#pragma once

namespace places {

// The area name a special place shows.
constexpr const char* SPECIAL_PLACES_LABEL = "'Special' Places";

// Sets areaName, placeName, latitude, longitude and timeZone of the Selection from its
// three indices, which the caller has made valid: a gazetteer town takes its area's name
// and its area's time zone on the Selection's day, a special place its own zone and the
// label SPECIAL_PLACES_LABEL. Called again whenever the day changes.
void deriveSelection();

}  // namespace places
