// Tests of the Selection's derived place fields: a gazetteer town or a special place.
#include "places/selected_place.h"

#include <gtest/gtest.h>

#include <cstring>

#include "harness/selected_place.h"
#include "places/gazetteer.h"
#include "places/special_places.h"
#include "selection/selection.h"

namespace {

using selection::current;

void choose(int16_t region, int16_t area, int16_t place) {
  current().regionIndex = region;
  current().areaIndex = area;
  current().placeIndex = place;
  places::deriveSelection();
}

// Adds a special place in the next free slot and gives its index.
int16_t addSpecialPlace(const char* name, int16_t latitude, int16_t longitude, int16_t zone) {
  places::SpecialPlaces& table = places::specialPlaces();
  places::Place& slot = table.slots[table.count];
  std::strncpy(slot.name, name, places::PLACE_NAME_LENGTH);
  slot.latitude = latitude;
  slot.longitude = longitude;
  slot.timeZone = zone;
  return table.count++;
}

TEST(SelectedPlace, FirstPlaceOfTheGazetteerIsAbsher) {
  places::createSpecialPlaces();
  choose(0, 0, 0);
  EXPECT_EQ(harness::selectedPlace(),
            (harness::SelectedPlace{0, 0, 0, "Adair A-F", "Absher", 3710, 8516, 6}));
}

TEST(SelectedPlace, TownTakesItsAreasNameAndZone) {
  // Lexington in "Fayette I-M", region 3 "Daviess - Floyd".
  int16_t area = -1, town = -1;
  for (int16_t a = 0; a < places::areaCount(3); ++a)
    for (int16_t t = 0; t < places::townCount(3, a); ++t)
      if (std::strcmp(places::townName(3, a, t), "Lexington") == 0) area = a, town = t;
  ASSERT_GE(town, 0);
  choose(3, area, town);
  const selection::Selection& s = current();
  EXPECT_EQ(harness::selectedPlace(),
            (harness::SelectedPlace{3, area, town, "Fayette I-M", "Lexington", 3803, 8430, 5}));
  // The names are the gazetteer's own text, not copies.
  EXPECT_EQ(s.placeName, places::townName(3, area, town));
  EXPECT_EQ(s.areaName, places::areaName(3, area));
}

TEST(SelectedPlace, SpecialPlaceTakesTheLabelAndItsOwnCoordinatesAndZone) {
  places::createSpecialPlaces();
  addSpecialPlace("Home", 3650, 8700, 6);
  const int16_t pond = addSpecialPlace("My pond", 3705, 8438, 7);
  const int16_t special = places::areaCount(0);
  ASSERT_EQ(special, 20);
  choose(0, special, pond);
  // The zone is the place's own 7, not any area's.
  EXPECT_EQ(harness::selectedPlace(), (harness::SelectedPlace{0, special, pond, "'Special' Places",
                                                              "My pond", 3705, 8438, 7}));

  // The name refers to the slot's buffer: a rewrite of the slot shows through.
  std::strcpy(places::specialPlaces().slots[pond].name, "Back pond");
  EXPECT_STREQ(current().placeName, "Back pond");

  // The same place reached from the largest region's special places.
  choose(11, places::areaCount(11), pond);
  EXPECT_STREQ(current().placeName, "Back pond");
  EXPECT_EQ(current().timeZone, 7);
}

TEST(SelectedPlace, CreatingTheSpecialPlacesEmptiesEverySlot) {
  addSpecialPlace("Camp", 3700, 8500, 5);
  places::createSpecialPlaces();
  const places::SpecialPlaces& table = places::specialPlaces();
  EXPECT_EQ(table.count, 0);
  for (const places::Place& slot : table.slots) {
    for (char c : slot.name) EXPECT_EQ(c, 0);
    EXPECT_EQ(slot.latitude, 0);
    EXPECT_EQ(slot.timeZone, 0);
  }
}


// Wayne County moved from Central to Eastern time on 29 October 2000 (a federal zone
// boundary change); its areas take zone 6 before that day and 5 from it on, and no other
// area's zone changes.
TEST(SelectedPlace, WayneCountysZoneFollowsTheDay) {
  int16_t region = -1, area = -1;
  for (int16_t r = 0; r < places::regionCount(); ++r)
    for (int16_t a = 0; a < places::areaCount(r); ++a)
      if (std::strcmp(places::areaName(r, a), "Wayne L-R") == 0) region = r, area = a;
  ASSERT_GE(area, 0);
  ASSERT_GT(places::townCount(region, area), 0);
  const struct {
    int16_t year, month, day, zone;  // month 0..11
  } cases[] = {{1994, 6, 1, 6}, {2000, 9, 28, 6}, {2000, 9, 29, 5}, {2026, 0, 1, 5}, {1900, 0, 1, 6}};
  for (const auto& c : cases) {
    current().year = c.year;
    current().month = c.month;
    current().day = c.day;
    choose(region, area, 0);
    EXPECT_EQ(current().timeZone, c.zone) << c.year << "-" << c.month + 1 << "-" << c.day;
  }
  int wayneAreas = 0;
  for (int16_t r = 0; r < places::regionCount(); ++r)
    for (int16_t a = 0; a < places::areaCount(r); ++a) {
      const bool wayne = std::strncmp(places::areaName(r, a), "Wayne ", 6) == 0;
      wayneAreas += wayne;
      EXPECT_EQ(places::areaTimeZoneOn(r, a, 2026, 1, 1), wayne ? 5 : places::areaTimeZone(r, a))
          << places::areaName(r, a);
    }
  EXPECT_EQ(wayneAreas, 3);
}

}  // namespace
