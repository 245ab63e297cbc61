// The built-in gazetteer of Kentucky: regions, their areas and towns, the state's name and bounds.
#pragma once
#include <cstdint>

namespace places {

constexpr int REGION_COUNT = 13;
constexpr int MAX_AREAS_PER_REGION = 21;  // the area menu adds "'Special' Places" as a 22nd
constexpr int MAX_TOWNS_PER_AREA = 23;    // a town menu and its two frame rows fill 25 rows
constexpr int TOWN_NAME_LENGTH = 19;

// Coordinates are degrees * 100 + minutes: latitude north, longitude west positive.
struct Town {
  const char* name;
  int16_t latitude;
  int16_t longitude;
};

// A county or an alphabetical part of one, named by the initials its towns run from and
// to; it holds 7 to 23 towns in byte order.
struct Area {
  const char* name;
  int16_t timeZone;  // whole hours behind Greenwich: 5 Eastern, 6 Central
  int16_t townCount;
  const Town* towns;
};

struct Region {
  const char* name;
  int16_t areaCount;
  const Area* areas;
};

struct Gazetteer {
  int16_t regionCount;
  const Region* regions;
  const char* stateName;
  int16_t latitudeMin;
  int16_t latitudeMax;
  int16_t longitudeMin;
  int16_t longitudeMax;
};

// The one constant table, for code that walks it directly (menus, name search).
const Gazetteer& gazetteer();

// Read-only look-ups by 0-based index. An index outside the table gives a count of 0,
// an empty name and a coordinate or zone of 0, so that a caller's slip never reads
// past the table.
int16_t regionCount();
const char* regionName(int16_t region);
int16_t areaCount(int16_t region);
const char* areaName(int16_t region, int16_t area);
int16_t areaTimeZone(int16_t region, int16_t area);
// The area's time zone on a day (month 1..12): the table's zone, or the zone a county
// moved to on or before that day (Wayne County, Central to Eastern on 29 October 2000).
int16_t areaTimeZoneOn(int16_t region, int16_t area, int year, int month, int day);
int16_t townCount(int16_t region, int16_t area);
const char* townName(int16_t region, int16_t area, int16_t town);
int16_t townLatitude(int16_t region, int16_t area, int16_t town);
int16_t townLongitude(int16_t region, int16_t area, int16_t town);

const char* stateName();
int16_t latitudeMin();
int16_t latitudeMax();
int16_t longitudeMin();
int16_t longitudeMax();

// Whether a point lies inside the state's bounds; the bounds themselves are inside.
bool insideState(int16_t latitude, int16_t longitude);

}  // namespace places
