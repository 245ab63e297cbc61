// The built-in gazetteer against the USGS GNIS file it is made from, on a sample of rows drawn by a fixed seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <numeric>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "places/gazetteer.h"

namespace {

using places::areaCount;
using places::areaName;
using places::regionCount;
using places::townCount;
using places::townLatitude;
using places::townLongitude;
using places::townName;

// Checks the built-in table against its source by following single rows. readGnis turns the
// pipe-separated file into rows, areasOfTheTable turns the table's area names into counties with a
// range of initials, and the test joins the two by county and town name. Each sampled row must end
// in one of two ways: in the table at the expected coordinates, or left out for a reason that the
// code can show. The reasons are a rule on the row itself, areas without a place for it, or
// another row of the same name.
constexpr size_t SAMPLE_SIZE = 1000;
// The engine's numbers are fixed by the C++ standard, but the way std::shuffle uses them is not,
// so the same sample is certain only with the same standard library.
constexpr unsigned SAMPLE_SEED = 20111204;
constexpr int LAST_YEAR_CREATED = 1992;

// One row of the GNIS populated places file, the fields the table is made from.
struct GnisRow {
  std::string featureId, name, county;
  std::optional<int16_t> latitude, longitude;  // degrees * 100 + minutes
  // Stays 0 when the row has no full date; 0 is below LAST_YEAR_CREATED, so such a row is not left
  // out for its age.
  int yearCreated = 0;
};

// GNIS's DDMMSSN or DDDMMSSW, the seconds rounded half up to the minute.
std::optional<int16_t> roundedMinutes(const std::string& dms) {
  // The first character that is not a digit must be the last one: digits and a single closing
  // letter. A text of digits alone gives npos and is refused as well. The letter itself is not
  // looked at, so west longitudes come out positive.
  if (dms.size() < 7 || dms.find_first_not_of("0123456789", 0) != dms.size() - 1) return std::nullopt;
  const size_t n = dms.size() - 1;
  // Counted from the end, because degrees have two or three digits: "0842945W" has n = 7, hence
  // 084, 29 and 45, which rounds to 8430.
  int degrees = std::atoi(dms.substr(0, n - 4).c_str());
  int minutes = std::atoi(dms.substr(n - 4, 2).c_str());
  if (std::atoi(dms.substr(n - 2, 2).c_str()) >= 30) ++minutes;
  // Rounding can fill the hour of minutes: 37 59 30 becomes 37 60 and then 3800, never 3760.
  if (minutes == 60) ++degrees, minutes = 0;
  return static_cast<int16_t>(degrees * 100 + minutes);
}

std::string gnisFile() {
  // A variable that is set but empty counts as unset.
  const char* shared = std::getenv("FISHIN_SHARED_DIR");
  const std::string dir = shared && *shared ? shared : std::string(FISHIN_SOURCE_DIR) + "/../shared";
  return dir + "/data/gazetteer/gnis2011_KY.psv";
}

std::vector<GnisRow> readGnis(std::ifstream& in) {
  std::vector<GnisRow> rows;
  std::string line;
  while (std::getline(in, line)) {
    std::vector<std::string> f;
    std::stringstream fields(line);
    std::string field;
    while (std::getline(fields, field, '|')) f.push_back(field);
    // getline yields no field after a final '|', so rows ending in empty fields come out short.
    // The padding makes the fixed indices below valid, and it must come before the reference to
    // f[18] is taken, as a resize can move the strings.
    f.resize(20);
    const std::string& created = f[18];  // MM/DD/YYYY
    rows.push_back({f[0], f[1], f[5], roundedMinutes(f[7]), roundedMinutes(f[8]),
                    created.size() == 10 ? std::atoi(created.c_str() + 6) : 0});
  }
  return rows;
}

// "Adair A-F" -> county "Adair", initials A to F; "Anderson" -> every initial.
struct AreaOfCounty {
  int16_t region, area;
  std::string county;
  char low, high;
};

std::vector<AreaOfCounty> areasOfTheTable() {
  std::vector<AreaOfCounty> areas;
  for (int16_t r = 0; r < regionCount(); ++r)
    for (int16_t a = 0; a < areaCount(r); ++a) {
      const std::string name = areaName(r, a);
      const size_t n = name.size();
      // In "Adair A-F" n is 9: the space is at 5, the '-' at 7, the initials at 6 and 8. The
      // length test comes first because n - 4 would wrap around for a shorter name.
      if (n > 4 && name[n - 4] == ' ' && name[n - 2] == '-')
        areas.push_back({r, a, name.substr(0, n - 4), name[n - 3], name[n - 1]});
      else
        areas.push_back({r, a, name, 'A', 'Z'});
    }
  return areas;
}

bool usableName(const std::string& name) {
  if (name.empty() || name.size() > 19 || name[0] == '#' || name[0] == '-') return false;
  return std::all_of(name.begin(), name.end(), [](char c) { return c >= ' ' && c <= '~'; });
}

// Why the stated rules leave a row out before any area is filled, or "" when they do not.
std::string reasonBeforeTheAreas(const GnisRow& row) {
  const std::string historical = "(historical)";
  // The length is compared first: for a shorter name the start position would wrap around and
  // compare would throw.
  if (row.name.size() >= historical.size() &&
      row.name.compare(row.name.size() - historical.size(), historical.size(), historical) == 0)
    return "historical";
  // Has to come before insideState, which is given the dereferenced optionals.
  if (!row.latitude || !row.longitude) return "no coordinates";
  if (row.yearCreated > LAST_YEAR_CREATED) return "created after 1992";
  if (!usableName(row.name)) return "name";
  if (!places::insideState(*row.latitude, *row.longitude)) return "outside the state";
  return "";
}

// A town for which the test expects these coordinates in place of those of its GNIS row.
struct Fixed {
  const char* county;
  const char* name;
  int16_t latitude, longitude;
};
const Fixed FIXED_TOWNS[] = {{"Fayette", "Lexington", 3803, 8430}};  // GNIS: 3759 8429

TEST(GazetteerGnis, SampledRowsAreInTheirCountysAreaAtGnisCoordinatesOrLeftOutByARule) {
  const std::string path = gnisFile();
  std::ifstream in(path);
  if (!in) GTEST_SKIP() << "no GNIS file at " << path << " (set FISHIN_SHARED_DIR to the shared folder)";
  const std::vector<GnisRow> rows = readGnis(in);
  // Pins the input: with another number of rows the same seed would draw a different sample.
  ASSERT_EQ(rows.size(), 5290u);
  const std::vector<AreaOfCounty> areas = areasOfTheTable();

  std::vector<size_t> order(rows.size());
  std::iota(order.begin(), order.end(), 0);
  std::shuffle(order.begin(), order.end(), std::mt19937(SAMPLE_SEED));
  // Cutting a shuffled list of all the indices gives a sample in which no row occurs twice.
  order.resize(SAMPLE_SIZE);

  int kept = 0, leftOut = 0;
  for (size_t index : order) {
    const GnisRow& row = rows[index];
    SCOPED_TRACE("GNIS " + row.featureId + " " + row.name + " (" + row.county + ")");
    // The county's areas whose initials cover the name, and the table's towns of that name there.
    std::vector<const AreaOfCounty*> covering;
    // The pointers, like those in covering, point into areas, which no longer changes; this lets
    // the test compare areas by address further down.
    struct Hit {
      const AreaOfCounty* area;
      int16_t town;
    };
    std::vector<Hit> hits;
    bool countyKnown = false;
    for (const AreaOfCounty& a : areas) {
      if (a.county != row.county) continue;
      // Set before the initial is looked at, so a county whose areas all miss the initial still
      // counts as known.
      countyKnown = true;
      const char initial = static_cast<char>(std::toupper(static_cast<unsigned char>(row.name[0])));
      if (initial >= a.low && initial <= a.high) covering.push_back(&a);
      // Searches all the county's areas, not just the covering ones, so that a town filed under
      // the wrong initials is found here and reported below.
      for (int16_t t = 0; t < townCount(a.region, a.area); ++t)
        if (row.name == townName(a.region, a.area, t)) hits.push_back({&a, t});
    }
    ASSERT_TRUE(countyKnown);

    const std::string before = reasonBeforeTheAreas(row);
    if (!before.empty()) {
      ++leftOut;
      // The name alone proves nothing, since a valid row of the same name may be in the table; the
      // coordinates must match too. An empty optional equals no number, so a row without
      // coordinates passes.
      for (const Hit& h : hits)
        EXPECT_FALSE(townLatitude(h.area->region, h.area->area, h.town) == row.latitude &&
                     townLongitude(h.area->region, h.area->area, h.town) == row.longitude)
            << "left out as " << before << " but in " << areaName(h.area->region, h.area->area);
      continue;
    }
    if (hits.empty()) {
      // Left out by the areas: no area covers the initial, or those that do are full.
      ++leftOut;
      const bool full = std::any_of(covering.begin(), covering.end(), [](const AreaOfCounty* a) {
        return townCount(a->region, a->area) == places::MAX_TOWNS_PER_AREA;
      });
      // any_of is false for an empty list, hence the separate test for a row that no area covers.
      EXPECT_TRUE(covering.empty() || full) << "missing from an area with room";
      continue;
    }
    ASSERT_EQ(hits.size(), 1u) << "one name once in a county";
    const Hit& h = hits.front();
    EXPECT_NE(std::find(covering.begin(), covering.end(), h.area), covering.end())
        << "in " << areaName(h.area->region, h.area->area);
    // Both optionals hold a value here, as reasonBeforeTheAreas has returned "".
    int16_t latitude = *row.latitude, longitude = *row.longitude;
    for (const Fixed& f : FIXED_TOWNS)
      if (row.county == f.county && row.name == f.name) latitude = f.latitude, longitude = f.longitude;
    const int16_t tableLatitude = townLatitude(h.area->region, h.area->area, h.town);
    const int16_t tableLongitude = townLongitude(h.area->region, h.area->area, h.town);
    if (tableLatitude == latitude && tableLongitude == longitude) {
      ++kept;
      continue;
    }
    // Another row of the same name in the county is the one the table holds.
    ++leftOut;
    // The other row must itself pass the rules and lie exactly where the table says. Comparing
    // addresses keeps the row from serving as its own explanation.
    const bool other = std::any_of(rows.begin(), rows.end(), [&](const GnisRow& o) {
      return &o != &row && o.name == row.name && o.county == row.county && reasonBeforeTheAreas(o).empty() &&
             o.latitude == tableLatitude && o.longitude == tableLongitude;
    });
    EXPECT_TRUE(other) << "at " << tableLatitude << "/" << tableLongitude << ", GNIS " << latitude << "/"
                       << longitude;
  }
  // Guards against a test that passes by explaining rows away: more than 750 of the 1000 must be
  // found in the table, and the next line wants at least one that was left out.
  EXPECT_GT(kept, static_cast<int>(SAMPLE_SIZE) * 3 / 4);
  EXPECT_GT(leftOut, 0);
}

}  // namespace
