// The species season table, the level at a season day and the ranking of the species.
#include "chart/species_season.h"

namespace chart {
namespace {

// A breakpoint with its slope given as a signed number, stored as its slope byte.
constexpr SeasonBreakpoint bp(int day, int level, int slope) {
  // Negative slopes are stored above 128, so -5 becomes 133; decodeSlope reverses this, and slopes
  // must stay within -127 to 128 to fit the byte.
  return {static_cast<int16_t>(day), static_cast<uint8_t>(level),
          static_cast<uint8_t>(slope >= 0 ? slope : 128 - slope)};
}

}  // namespace

// Slopes are in quarter levels per day. Each row must run in day order from 0 to 365, as
// seasonLevel stops at the first day that reaches n. Repeated entries, such as Walleye's day 151,
// fill the fixed count without changing the result.
const SpeciesSeason SPECIES_SEASONS[SPECIES_COUNT] = {
    {"Catfish",
     {bp(0, 2, 1), bp(97, 25, 6), bp(133, 80, -5), bp(157, 50, 0), bp(168, 50, 5),
      bp(210, 100, -4), bp(312, 2, 0), bp(365, 2, 0)}},
    {"Crappie",
     {bp(0, 10, 0), bp(37, 10, 13), bp(68, 90, -3), bp(174, 20, 0), bp(221, 20, 4),
      bp(248, 50, -5), bp(278, 10, 0), bp(365, 10, 0)}},
    {"Largemouth Bass",
     {bp(0, 10, 0), bp(37, 10, 4), bp(113, 90, -6), bp(174, 5, 0), bp(248, 5, 3),
      bp(300, 50, -4), bp(350, 5, 0), bp(365, 5, 0)}},
    {"Striped Bass",
     {bp(0, 80, -2), bp(133, 25, 10), bp(151, 70, 0), bp(210, 70, 0), bp(265, 70, -6),
      bp(290, 30, 6), bp(332, 90, 0), bp(365, 90, 0)}},
    {"Sunfish",
     {bp(0, 2, 0), bp(84, 2, 8), bp(133, 95, -6), bp(181, 25, 0), bp(234, 25, 3),
      bp(265, 50, -8), bp(290, 2, 0), bp(365, 2, 0)}},
    {"Trout",
     {bp(0, 50, 0), bp(43, 50, 80), bp(45, 90, -3), bp(181, 0, 0), bp(299, 0, 90),
      bp(304, 90, -2), bp(332, 75, -3), bp(365, 50, 0)}},
    {"Walleye",
     {bp(0, 30, 3), bp(68, 80, -5), bp(133, 5, -1), bp(151, 2, 0), bp(151, 2, 0),
      bp(151, 2, 0), bp(300, 2, 1), bp(365, 25, 0)}},
    {"White Bass",
     {bp(0, 20, 0), bp(51, 20, 7), bp(97, 95, -4), bp(168, 25, 0), bp(234, 25, 2),
      bp(265, 40, -6), bp(290, 2, 0), bp(365, 2, 0)}},
};

int decodeSlope(uint8_t slope) { return slope <= 128 ? slope : 128 - slope; }

int seasonLevel(const SpeciesSeason& species, int n) {
  // The breakpoint before the first one on or after day n; the last one past its day.
  int previous = SEASON_BREAKPOINTS - 1;
  // A day that falls on a breakpoint still uses the segment before it: Catfish at 97 gives 2 + 97
  // / 4 = 26, not the tabled 25. Past day 365 no entry matches, and the last one's zero slope
  // holds its level.
  for (int i = 1; i < SEASON_BREAKPOINTS; ++i) {
    if (species.breakpoints[i].day >= n) {
      previous = i - 1;
      break;
    }
  }
  const SeasonBreakpoint& p = species.breakpoints[previous];
  // The division drops the fraction toward zero: Catfish on day 150 gives 80 + (17 * -5) / 4 = 80
  // - 21 = 59.
  int16_t level = static_cast<int16_t>(
      p.level + static_cast<int16_t>((n - p.day) * decodeSlope(p.slope)) / 4);
  // A falling segment can pass below zero at its end, as Trout does on day 181 with 90 - 102 =
  // -12, which becomes 0.
  return level < 0 ? 0 : level;
}

void rankSpecies(int n, int order[SPECIES_COUNT], int levels[SPECIES_COUNT]) {
  for (int i = 0; i < SPECIES_COUNT; ++i) {
    order[i] = i;
    levels[i] = seasonLevel(SPECIES_SEASONS[i], n);
  }
  // Each pass moves the lowest remaining level to the end, so the next can stop one place earlier.
  for (int pass = 0; pass < SPECIES_COUNT - 1; ++pass) {
    for (int i = 0; i < SPECIES_COUNT - 1 - pass; ++i) {
      // The strict comparison leaves equal levels in table order; order and levels are swapped
      // together so that they keep describing the same species.
      if (levels[i] < levels[i + 1]) {
        int level = levels[i];
        levels[i] = levels[i + 1];
        levels[i + 1] = level;
        int index = order[i];
        order[i] = order[i + 1];
        order[i + 1] = index;
      }
    }
  }
}

}  // namespace chart
