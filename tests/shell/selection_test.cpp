// Tests of the Selection: its start state, the derived place fields and the month tables.
#include "shell/selection.h"

#include <gtest/gtest.h>

#include <cstring>

#include "harness/selected_place.h"
#include "places/gazetteer.h"
#include "places/special_places.h"

namespace {

using shell::selection;

void choose(int16_t region, int16_t area, int16_t place) {
  selection().regionIndex = region;
  selection().areaIndex = area;
  selection().placeIndex = place;
  shell::deriveSelection();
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

TEST(Selection, StartsZeroAndEmpty) {
  const shell::Selection& s = selection();
  EXPECT_EQ(harness::selectedPlace(), (harness::SelectedPlace{0, 0, 0, "", "", 0, 0, 0}));
  EXPECT_EQ(s.month, 0);
  EXPECT_EQ(s.day, 0);
}

TEST(Selection, FirstPlaceOfTheGazetteerIsAbsher) {
  places::createSpecialPlaces();
  choose(0, 0, 0);
  EXPECT_EQ(harness::selectedPlace(),
            (harness::SelectedPlace{0, 0, 0, "Adair A-F", "Absher", 3710, 8516, 6}));
}

TEST(Selection, TownTakesItsAreasNameAndZone) {
  // Lexington in "Fayette I-M", region 3 "Daviess - Floyd".
  int16_t area = -1, town = -1;
  for (int16_t a = 0; a < places::areaCount(3); ++a)
    for (int16_t t = 0; t < places::townCount(3, a); ++t)
      if (std::strcmp(places::townName(3, a, t), "Lexington") == 0) area = a, town = t;
  ASSERT_GE(town, 0);
  choose(3, area, town);
  const shell::Selection& s = selection();
  EXPECT_EQ(harness::selectedPlace(),
            (harness::SelectedPlace{3, area, town, "Fayette I-M", "Lexington", 3803, 8430, 5}));
  // The names are the gazetteer's own text, not copies.
  EXPECT_EQ(s.placeName, places::townName(3, area, town));
  EXPECT_EQ(s.areaName, places::areaName(3, area));
}

TEST(Selection, SpecialPlaceTakesTheLabelAndItsOwnCoordinatesAndZone) {
  places::createSpecialPlaces();
  addSpecialPlace("Home", 3650, 8700, 6);
  const int16_t pond = addSpecialPlace("My pond", 3705, 8438, 7);
  const int16_t special = places::areaCount(0);
  ASSERT_EQ(special, 20);
  choose(0, special, pond);
  // The zone is the place's own 7, not any area's.
  EXPECT_EQ(harness::selectedPlace(),
            (harness::SelectedPlace{0, special, pond, "'Special' Places", "My pond", 3705, 8438, 7}));

  // The name refers to the slot's buffer: a rewrite of the slot shows through.
  std::strcpy(places::specialPlaces().slots[pond].name, "Back pond");
  EXPECT_STREQ(selection().placeName, "Back pond");

  // The same place reached from the largest region's special places.
  choose(11, places::areaCount(11), pond);
  EXPECT_STREQ(selection().placeName, "Back pond");
  EXPECT_EQ(selection().timeZone, 7);
}

TEST(Selection, CreatingTheSpecialPlacesEmptiesEverySlot) {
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

TEST(Selection, LeapYearsFollowTheGregorianRule) {
  struct Case {
    int year;
    bool leap;
  };
  const Case cases[] = {{1994, false}, {1996, true}, {1900, false}, {2000, true},
                        {2024, true},  {2100, false}, {1993, false}};
  for (const Case& c : cases) EXPECT_EQ(shell::isLeapYear(c.year), c.leap) << c.year;
}

TEST(Selection, FebruaryOf1994KeepsTwentyEightDays) {
  shell::fixFebruaryLength();
  EXPECT_EQ(shell::monthLength[1], 28);
  int total = 0;
  for (int m = 0; m < 12; ++m) {
    EXPECT_EQ(shell::daysBeforeMonth[m], total) << shell::monthNames[m];
    total += shell::monthLength[m];
  }
  EXPECT_EQ(total, 365);
  EXPECT_STREQ(shell::monthNames[0], "January");
  EXPECT_STREQ(shell::monthNames[11], "December");
}

TEST(Selection, WeekdayOfTheFirstOfEachMonthOf1994) {
  // 1 January 1994 was a Saturday, 1 May a Sunday.
  const int16_t expected[12] = {6, 2, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
  for (int16_t m = 0; m < 12; ++m)
    EXPECT_EQ(shell::weekdayOfFirst(m), expected[m]) << shell::monthNames[m];
}

}  // namespace
