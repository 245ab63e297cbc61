// The place name of fishin-almanac --chart's title: the gazetteer's town, in the zone its county has on the day.
#include <gtest/gtest.h>

#include <string>

#include "almanac/chart_picture.h"

namespace {

std::string nameOf(int latitude, int longitude, int zone, int year, int month, int day) {
  char name[64];
  almanac::chartPlaceName(latitude, longitude, zone, year, month, day, name, sizeof name);
  return name;
}

// Monticello, Wayne County (36 50' N, 84 51' W): Central time in the gazetteer, Eastern
// from 29 October 2000 on, as the program's own status line shows it.
TEST(ChartPlaceName, NamesATownInTheZoneItsCountyHasOnTheDay) {
  const struct {
    int zone, year, month, day;
    const char* name;
  } cases[] = {
      {6, 1994, 1, 1, "Monticello"},
      {5, 2005, 6, 1, "Monticello"},
      {5, 2000, 10, 29, "Monticello"},
      {5, 2000, 10, 28, "36\xf8" "50' N 84\xf8" "51' W"},
      {5, 1994, 1, 1, "36\xf8" "50' N 84\xf8" "51' W"},
      {7, 2005, 6, 1, "36\xf8" "50' N 84\xf8" "51' W"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(nameOf(3650, 8451, c.zone, c.year, c.month, c.day), c.name)
        << c.zone << " " << c.year << "-" << c.month << "-" << c.day;
}

}  // namespace
