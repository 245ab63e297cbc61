// Tests of the built-in gazetteer: its regions and areas, zones, towns and the state bounds.
#include "places/gazetteer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using places::areaCount;
using places::areaName;
using places::areaTimeZone;
using places::regionCount;
using places::regionName;
using places::townCount;
using places::townLatitude;
using places::townLongitude;
using places::townName;

// Compares the built-in gazetteer with an expected layout written out here and with rules that its
// entries must keep. The table is read through functions that take region, area and town indices,
// so the order of the lists below is part of what is tested. The first tests settle the structure
// and the time zones, the next ones walk through the towns for order, names and coordinates, and
// the last ones probe the state's bounds and indices outside the table. countyOf and forEachTown
// are shared between them.
struct RegionLayout {
  const char* name;
  const char* areas;  // comma-separated, in menu order
};

// The position in this array is the region's index and the position in the comma-separated list
// the area's index, so an entry moved here fails even if its name is right. A county with many
// towns is split by initials into several areas, each of which counts on its own.
const RegionLayout REGIONS[] = {
    {"Adair - Bracken", "Adair A-F, Adair G-W, Allen A-H, Allen M-Y, Anderson, Ballard, Barren A-G, Barren H-T, Bath, Bell A-E, Bell F-N, Bell O-Y, Boone B-H, Boone I-W, Bourbon, Boyd A-L, Boyd M-W, Boyle, Bracken A-N, Bracken P-W"},
    {"Breathitt - Carroll", "Breathitt A-H, Breathitt J-Q, Breathitt R-W, Breckinridge A-D, Breckinridge F-L, Breckinridge M-W, Bullitt B-L, Bullitt M-Z, Butler A-H, Butler J-Q, Butler R-Y, Caldwell B-H, Caldwell L-W, Calloway A-H, Calloway I-W, Campbell A-F, Campbell G-W, Carlisle, Carroll"},
    {"Carter - Cumberland", "Carter A-F, Carter G-N, Carter O-W, Casey A-J, Casey L-Y, Christian A-F, Christian G-L, Christian M-W, Clark A-K, Clark L-P, Clark R-W, Clay A-F, Clay G-O, Clay P-W, Clinton A-J, Clinton M-W, Crittenden, Cumberland A-G, Cumberland H-W"},
    {"Daviess - Floyd", "Daviess B-N, Daviess O-Y, Edmonson A-M, Edmonson N-W, Elliott A-G, Elliott H-W, Estill A-M, Estill N-W, Fayette A-C, Fayette D-H, Fayette I-M, Fayette N-R, Fayette S-Z, Fleming B-G, Fleming H-W, Floyd A-B, Floyd C-G, Floyd H-M, Floyd N-R, Floyd S-W"},
    {"Franklin - Hardin", "Franklin, Fulton, Gallatin, Garrard, Grant B-F, Grant H-Z, Graves B-K, Graves L-W, Grayson A-H, Grayson I-P, Grayson R-Y, Green A-K, Green L-W, Greenup A-M, Greenup N-Y, Hancock, Hardin B-K, Hardin L-R, Hardin S-Y"},
    {"Harlan - Jackson", "Harlan A-B, Harlan C-D, Harlan E-K, Harlan L-P, Harlan R-R, Harlan S-Y, Harrison A-G, Harrison H-V, Hart B-K, Hart L-P, Hart R-W, Henderson A-G, Henderson H-Z, Henry, Hickman, Hopkins A-K, Hopkins M-W, Jackson A-H, Jackson K-Z"},
    {"Jefferson - Larue", "Jefferson A-B, Jefferson C-G, Jefferson G-I, Jefferson J-L, Jefferson M-O, Jefferson P-R, Jefferson S-T, Jefferson V-W, Jessamine, Johnson A-N, Johnson O-W, Kenton A-I, Kenton K-R, Kenton S-W, Knott A-H, Knott K-W, Knox A-H, Knox K-W, Larue"},
    {"Laurel - Logan", "Laurel A-H, Laurel K-V, Lawrence A-G, Lawrence H-R, Lawrence S-Z, Lee A-L, Lee M-Z, Leslie A-H, Leslie J-Y, Letcher A-E, Letcher F-M, Letcher N-W, Lewis A-K, Lewis N-V, Lincoln B-L, Lincoln M-W, Livingston B-L, Livingston M-V, Logan A-F, Logan G-W"},
    {"Lyon - Meade", "Lyon, Madison A-H, Madison K-W, Magoffin A-F, Magoffin G-L, Magoffin M-W, Marion B-L, Marion N-S, Marshall A-G, Marshall H-W, Martin, Mason, McCracken A-L, McCracken M-W, McCreary B-H, McCreary M-Y, McLean, Meade A-H, Meade L-W"},
    {"Menifee - Ohio", "Menifee, Mercer B-K, Mercer M-V, Metcalfe, Monroe A-H, Monroe J-V, Montgomery, Morgan A-H, Morgan I-O, Morgan P-Z, Muhlenberg B-G, Muhlenberg H-P, Muhlenberg R-W, Nelson B-F, Nelson G-W, Nicholas, Ohio A-E, Ohio F-O, Ohio P-W"},
    {"Oldham - Powell", "Oldham B-H, Oldham L-W, Owen B-M, Owen N-W, Owsley A-M, Owsley P-W, Pendleton B-G, Pendleton H-P, Perry A-C, Perry D-H, Perry K-Y, Pike A-C, Pike D-G, Pike H-L, Pike M-O, Pike P-S, Pike S-Z, Powell"},
    {"Pulaski - Todd", "Pulaski A-D, Pulaski D-K, Pulaski M-R, Pulaski S-W, Robertson, Rockcastle B-L, Rockcastle M-W, Rowan B-H, Rowan L-W, Russell B-L, Russell M-W, Scott B-N, Scott O-Z, Shelby B-H, Shelby J-W, Simpson, Spencer, Taylor A-H, Taylor M-Y, Todd A-H, Todd J-Z"},
    {"Trigg - Woodford", "Trigg B-D, Trigg F-W, Trimble, Union A-G, Union H-Y, Warren A-G, Warren H-O, Warren P-W, Washington B-L, Washington M-W, Wayne B-K, Wayne L-R, Wayne S-Z, Webster B-O, Webster P-W, Whitley A-L, Whitley M-Y, Wolfe B-L, Wolfe M-Z, Woodford"},
};

// Spelled as countyOf returns them. A misspelt county would be expected in zone 5 and its areas
// would be reported as wrong.
const char* const CENTRAL_COUNTIES[] = {
    "Adair", "Allen", "Ballard", "Barren", "Breckinridge", "Butler", "Caldwell", "Calloway",
    "Carlisle", "Christian", "Clinton", "Crittenden", "Cumberland", "Daviess", "Fulton",
    "Graves", "Grayson", "Green", "Hancock", "Hart", "Henderson", "Hickman", "Hopkins",
    "Livingston", "Logan", "Marshall", "McCracken", "McLean", "Metcalfe", "Monroe",
    "Muhlenberg", "Ohio", "Russell", "Simpson", "Todd", "Trigg", "Union", "Warren", "Wayne",
    "Webster"};

// Splits at the commas and drops the spaces after them, keeping the one inside "Adair G-W". The
// list must have no empty item: find_first_not_of would give npos and substr would throw.
std::vector<std::string> splitAreas(const char* list) {
  std::vector<std::string> names;
  std::stringstream in(list);
  std::string item;
  while (std::getline(in, item, ',')) names.push_back(item.substr(item.find_first_not_of(' ')));
  return names;
}

// "Adair A-F" -> "Adair"; "Anderson" -> "Anderson".
std::string countyOf(const std::string& area) {
  const std::size_t n = area.size();
  // For "Lee A-L" n is 7, with the space at 3 and the '-' at 5, which leaves "Lee". The n > 4 test
  // keeps the unsigned n - 4 from wrapping around.
  if (n > 4 && area[n - 4] == ' ' && area[n - 2] == '-') return area.substr(0, n - 4);
  return area;
}

// Calls f(region, area, town) for every town.
template <typename F>
void forEachTown(F f) {
  // Goes in rising order of region, area and town, and takes its limits from the table itself, so
  // it passes no index outside it.
  for (int16_t r = 0; r < regionCount(); ++r)
    for (int16_t a = 0; a < areaCount(r); ++a)
      for (int16_t t = 0; t < townCount(r, a); ++t) f(r, a, t);
}

TEST(Gazetteer, RegionsAndAreasAreTheFixedStructure) {
  // An ASSERT, because the loop below reads REGIONS by the same index, and the array has just
  // these 13 entries.
  ASSERT_EQ(regionCount(), 13);
  int areas = 0;
  for (int16_t r = 0; r < 13; ++r) {
    SCOPED_TRACE(REGIONS[r].name);
    EXPECT_STREQ(regionName(r), REGIONS[r].name);
    const std::vector<std::string> expected = splitAreas(REGIONS[r].areas);
    // Stops the test on a difference in length, as expected[a] would otherwise be read past its
    // end.
    ASSERT_EQ(areaCount(r), static_cast<int16_t>(expected.size()));
    for (int16_t a = 0; a < areaCount(r); ++a) EXPECT_EQ(areaName(r, a), expected[a]);
    areas += areaCount(r);
  }
  // Also checks the list above: an area dropped from both the list and the table would still match
  // in the loop, but not in this sum.
  EXPECT_EQ(areas, 252);
  EXPECT_EQ(areaCount(11), 21);  // the largest region: 22 entries with the special places
  EXPECT_STREQ(places::stateName(), "Kentucky");
}

TEST(Gazetteer, CentralCountiesAreZoneSixAndAllOthersFive) {
  const std::set<std::string> central(std::begin(CENTRAL_COUNTIES), std::end(CENTRAL_COUNTIES));
  int centralAreas = 0;
  std::set<std::string> counties;
  for (int16_t r = 0; r < regionCount(); ++r) {
    for (int16_t a = 0; a < areaCount(r); ++a) {
      const std::string county = countyOf(areaName(r, a));
      counties.insert(county);
      // count on a set is 1 or 0, so a county that is not in the list falls to zone 5.
      const int16_t expected = central.count(county) ? 6 : 5;
      EXPECT_EQ(areaTimeZone(r, a), expected) << areaName(r, a);
      if (expected == 6) ++centralAreas;
    }
  }
  // The set merges the areas of a split county, which brings the 252 areas down to 120 counties.
  // The 80 below counts areas, not counties.
  EXPECT_EQ(counties.size(), 120u);
  EXPECT_EQ(centralAreas, 80);
}

TEST(Gazetteer, EveryAreaHoldsSevenToTwentyThreeTownsInByteOrderWithinItsInitials) {
  for (int16_t r = 0; r < regionCount(); ++r) {
    for (int16_t a = 0; a < areaCount(r); ++a) {
      SCOPED_TRACE(areaName(r, a));
      const int16_t count = townCount(r, a);
      EXPECT_GE(count, 7);
      EXPECT_LE(count, 23);
      // Compares each town with the one before it, hence the start at 1. The strict comparison
      // also rules out the same name twice in an area.
      for (int16_t t = 1; t < count; ++t)
        EXPECT_LT(std::strcmp(townName(r, a, t - 1), townName(r, a, t)), 0)
            << townName(r, a, t - 1) << " / " << townName(r, a, t);
      // "Adair A-F": its towns' initials run from A to F, the first an A, the last an F.
      const std::string name = areaName(r, a);
      // An area that is a whole county has no initials to check. The test for 0 is needed because
      // the EXPECT_GE above does not end the test, and count - 1 would become -1.
      if (countyOf(name) == name || count == 0) continue;
      // In "Adair A-F", 9 characters long, these are the characters at 6 and 8.
      const char low = name[name.size() - 3], high = name[name.size() - 1];
      EXPECT_EQ(townName(r, a, 0)[0], low);
      EXPECT_EQ(townName(r, a, static_cast<int16_t>(count - 1))[0], high);
      for (int16_t t = 0; t < count; ++t)
        EXPECT_TRUE(townName(r, a, t)[0] >= low && townName(r, a, t)[0] <= high) << townName(r, a, t);
    }
  }
}

TEST(Gazetteer, EveryTownKeepsTheNameRules) {
  int towns = 0, stringtowns = 0;
  // Each extreme starts on the far side of what it looks for, so the first town replaces all four:
  // 9999 is above the state's upper limits of 4000 and 9000, and 0 is below its lower ones.
  int16_t south = 9999, north = 0, east = 9999, west = 0;
  forEachTown([&](int16_t r, int16_t a, int16_t t) {
    ++towns;
    if (std::strcmp(townName(r, a, t), "Stringtown") == 0) ++stringtowns;
    const char* name = townName(r, a, t);
    const std::size_t length = std::strlen(name);
    EXPECT_TRUE(length >= 1 && length <= 19) << name;
    EXPECT_TRUE(name[0] != '#' && name[0] != '-') << name;
    for (const char* c = name; *c; ++c) EXPECT_TRUE(*c >= ' ' && *c <= '~') << name;
    const int16_t lat = townLatitude(r, a, t), lon = townLongitude(r, a, t);
    EXPECT_TRUE(places::insideState(lat, lon)) << name << " " << lat << "/" << lon;
    // insideState alone would let a value such as 3860 through, which lies between 3600 and 4000
    // but has 60 minutes; the last two digits are minutes and must stay below 60.
    EXPECT_LT(lat % 100, 60) << name;
    EXPECT_LT(lon % 100, 60) << name;
    south = std::min(south, lat), north = std::max(north, lat);
    // Longitudes are west of Greenwich and stored as positive numbers, so the smallest is the
    // farthest east.
    east = std::min(east, lon), west = std::max(west, lon);
  });
  EXPECT_EQ(towns, 4389);
  // A town's name is unique within its area but not in the table, which is why findTown asks for
  // the area as well.
  EXPECT_EQ(stringtowns, 10);
  // Crossland and Tyler lie farthest south, Dayton north, Woodman east, Tyler west.
  EXPECT_EQ(south, 3630);
  EXPECT_EQ(north, 3907);
  EXPECT_EQ(east, 8203);
  EXPECT_EQ(west, 8921);
}

// Where a town stands in its area, found by name.
struct Found {
  // The -1 means not found; callers must check it before they use the indices.
  int16_t region = -1, area = -1, town = -1;
};
Found findTown(const char* area, const char* town) {
  Found f;
  // The walk does not stop at a match, so a later one would replace it. As names rise strictly
  // within an area, there is at most one in each area of that name.
  forEachTown([&](int16_t r, int16_t a, int16_t t) {
    if (std::strcmp(areaName(r, a), area) == 0 && std::strcmp(townName(r, a, t), town) == 0)
      f = {r, a, t};
  });
  return f;
}

TEST(Gazetteer, NamedTownsStandInTheirAreasAtTheirCoordinates) {
  struct Case {
    const char* area;
    int16_t index;  // -1: anywhere in the area
    const char* town;
    int16_t latitude, longitude;
  };
  // Louisville comes after the 13 places of Jefferson County from J to "Lou".
  const Case cases[] = {
      {"Adair A-F", 0, "Absher", 3710, 8516},        {"Adair A-F", 1, "Barnett Springs", 3715, 8505},
      {"Fayette I-M", 8, "Lexington", 3803, 8430},   {"Franklin", 11, "Frankfort", 3812, 8452},
      {"Jefferson J-L", 13, "Louisville", 3815, 8546}, {"McCracken M-W", 6, "Paducah", 3705, 8836},
      {"Warren A-G", 5, "Bowling Green", 3659, 8627}, {"Calloway A-H", -1, "Crossland", 3630, 8823},
      {"Campbell A-F", -1, "Dayton", 3907, 8428},    {"Pike S-Z", -1, "Woodman", 3731, 8203},
      {"Fulton", -1, "Tyler", 3630, 8921},
  };
  for (const Case& c : cases) {
    const Found f = findTown(c.area, c.town);
    // Ends the test here, since the -1 of a missing town would otherwise go on into the coordinate
    // lookups and blur the message.
    ASSERT_GE(f.town, 0) << c.town << " missing from " << c.area;
    if (c.index >= 0) {
      EXPECT_EQ(f.town, c.index) << c.town;
    }
    EXPECT_EQ(townLatitude(f.region, f.area, f.town), c.latitude) << c.town;
    EXPECT_EQ(townLongitude(f.region, f.area, f.town), c.longitude) << c.town;
  }
  // The default place of a first run: region 0, area 0, town 0.
  EXPECT_STREQ(townName(0, 0, 0), "Absher");
  EXPECT_STREQ(townName(0, 0, 1), "Barnett Springs");
}

TEST(Gazetteer, BoundsAreInsideTheState) {
  struct Case {
    int16_t latitude, longitude;
    bool inside;
  };
  // The limits themselves are inside, as the first two corners show. Then come values one past
  // each limit with the other coordinate kept valid, so that every side is tested alone: 4001,
  // 3599, 8199 and 9001.
  const Case cases[] = {
      {3600, 8200, true},  {4000, 9000, true},  {3803, 8430, true},  {4001, 8430, false},
      {3599, 8430, false}, {3803, 8199, false}, {3803, 9001, false}, {0, 0, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(places::insideState(c.latitude, c.longitude), c.inside)
        << c.latitude << "/" << c.longitude;
  // The limits are also given out one by one, and must be the same as those the cases above found
  // in insideState.
  EXPECT_EQ(places::latitudeMin(), 3600);
  EXPECT_EQ(places::latitudeMax(), 4000);
  EXPECT_EQ(places::longitudeMin(), 8200);
  EXPECT_EQ(places::longitudeMax(), 9000);
}

TEST(Gazetteer, IndicesOutsideTheTableReadAsEmpty) {
  // The last area of region 0, used below to read one town past the end of an area that exists.
  const int16_t last = static_cast<int16_t>(areaCount(0) - 1);
  // 13 is one past the last region. Texts read as "" and numbers as 0, so a caller with a stale
  // index gets a value it can print or compare.
  EXPECT_STREQ(regionName(13), "");
  EXPECT_EQ(areaCount(-1), 0);
  EXPECT_STREQ(areaName(0, areaCount(0)), "");
  // 0 cannot be mistaken for a zone of the table, where areas are in 5 or 6.
  EXPECT_EQ(areaTimeZone(0, -1), 0);
  EXPECT_EQ(townCount(0, areaCount(0)), 0);
  EXPECT_STREQ(townName(0, last, townCount(0, last)), "");
  EXPECT_EQ(townLatitude(0, 0, -1), 0);
  // An area holds at most 23 towns, indices 0 to 22, so 23 is outside whatever the size of this
  // one.
  EXPECT_EQ(townLongitude(0, 0, 23), 0);
}

}  // namespace
