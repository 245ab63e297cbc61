// Read-only look-ups into the built-in gazetteer and the state bounds test.
#include "places/gazetteer.h"

#include <cstring>

#include "places/gazetteer_table.h"

namespace places {
namespace {

// Resolves gazetteer indices through a chain of range checks: townAt relies on areaAt, which
// relies on regionAt, and an index out of range at one level gives a null pointer that the deeper
// levels pass on. The public look-ups turn that null into 0 or an empty string. Nothing here
// changes state, so the calls need no particular order.
const Region* regionAt(int16_t region) {
  if (region < 0 || region >= BUILT_IN_GAZETTEER.regionCount) return nullptr;
  return &BUILT_IN_GAZETTEER.regions[region];
}

const Area* areaAt(int16_t region, int16_t area) {
  const Region* r = regionAt(region);
  if (r == nullptr || area < 0 || area >= r->areaCount) return nullptr;
  return &r->areas[area];
}

const Town* townAt(int16_t region, int16_t area, int16_t town) {
  const Area* a = areaAt(region, area);
  // An area without towns has a count of 0, so every town index is refused before its towns
  // pointer is used.
  if (a == nullptr || town < 0 || town >= a->townCount) return nullptr;
  return &a->towns[town];
}

}  // namespace

// Code that walks the table through this reference bypasses the index checks and must keep to the
// counts itself.
const Gazetteer& gazetteer() { return BUILT_IN_GAZETTEER; }

int16_t regionCount() { return BUILT_IN_GAZETTEER.regionCount; }

const char* regionName(int16_t region) {
  const Region* r = regionAt(region);
  return r != nullptr ? r->name : "";
}

int16_t areaCount(int16_t region) {
  const Region* r = regionAt(region);
  return r != nullptr ? r->areaCount : 0;
}

const char* areaName(int16_t region, int16_t area) {
  const Area* a = areaAt(region, area);
  return a != nullptr ? a->name : "";
}

int16_t areaTimeZone(int16_t region, int16_t area) {
  const Area* a = areaAt(region, area);
  return a != nullptr ? a->timeZone : 0;
}

int16_t areaTimeZoneOn(int16_t region, int16_t area, int year, int month, int day) {
  // Counties whose zone changed after the table's year: the county's name as its areas'
  // names begin, the first day of the new zone (year * 10000 + month * 100 + day), the zone.
  struct ZoneChange {
    const char* county;
    int firstDay;
    int16_t timeZone;
  };
  static const ZoneChange CHANGES[] = {{"Wayne", 20001029, 5}};
  const char* name = areaName(region, area);
  // With the year leading, plain integer order is date order: 28 October 2000 gives 20001028,
  // below 20001029, and keeps the table's zone.
  const int date = year * 10000 + month * 100 + day;
  for (const ZoneChange& c : CHANGES) {
    const size_t n = std::strlen(c.county);
    // The name must end or continue with a space after the county, so a longer word such as
    // "Waynesburg" does not match. The prefix test comes first because it ensures that name[n]
    // lies within the string.
    const bool ofCounty = std::strncmp(name, c.county, n) == 0 && (name[n] == ' ' || !name[n]);
    // The first match wins, so a county with several changes needs its latest one listed first.
    if (ofCounty && date >= c.firstDay) return c.timeZone;
  }
  return areaTimeZone(region, area);
}

int16_t townCount(int16_t region, int16_t area) {
  const Area* a = areaAt(region, area);
  return a != nullptr ? a->townCount : 0;
}

const char* townName(int16_t region, int16_t area, int16_t town) {
  const Town* t = townAt(region, area, town);
  return t != nullptr ? t->name : "";
}

int16_t townLatitude(int16_t region, int16_t area, int16_t town) {
  const Town* t = townAt(region, area, town);
  return t != nullptr ? t->latitude : 0;
}

int16_t townLongitude(int16_t region, int16_t area, int16_t town) {
  const Town* t = townAt(region, area, town);
  return t != nullptr ? t->longitude : 0;
}

const char* stateName() { return BUILT_IN_GAZETTEER.stateName; }
int16_t latitudeMin() { return BUILT_IN_GAZETTEER.latitudeMin; }
int16_t latitudeMax() { return BUILT_IN_GAZETTEER.latitudeMax; }
int16_t longitudeMin() { return BUILT_IN_GAZETTEER.longitudeMin; }
int16_t longitudeMax() { return BUILT_IN_GAZETTEER.longitudeMax; }

bool insideState(int16_t latitude, int16_t longitude) {
  const Gazetteer& g = BUILT_IN_GAZETTEER;
  // Minutes stay below 60, so the packed values compare correctly as integers: 3859 is below 3900.
  return !(latitude > g.latitudeMax || latitude < g.latitudeMin || longitude > g.longitudeMax ||
           longitude < g.longitudeMin);
}

}  // namespace places
