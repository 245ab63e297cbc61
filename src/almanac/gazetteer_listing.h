// The gazetteer as text: one tab-separated line per town, in gazetteer order.
#pragma once
#include <cstdio>

namespace almanac {

// Writes, for every town, its region index and name, area index and name, town index
// and name, latitude, longitude and the area's time zone, separated by tabs; with json, a
// JSON array of one object per town with those fields.
void printGazetteer(std::FILE* out, bool json = false);

}  // namespace almanac
