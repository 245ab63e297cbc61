// The seasonal activity levels of the eight fish species of the chart's guide.
#pragma once
#include <cstdint>

namespace chart {

constexpr int SPECIES_COUNT = 8;
constexpr int SEASON_BREAKPOINTS = 8;

struct SeasonBreakpoint {
  int16_t day;    // day of the year
  uint8_t level;  // activity level 0..255 (50 is the axis middle)
  uint8_t slope;  // slope byte, level units per 4 days (see decodeSlope)
};

struct SpeciesSeason {
  const char* name;
  SeasonBreakpoint breakpoints[SEASON_BREAKPOINTS];
};

extern const SpeciesSeason SPECIES_SEASONS[SPECIES_COUNT];

// A slope byte s stands for s when s <= 128 and for 128 - s above.
int decodeSlope(uint8_t slope);

// The level of one species on season day n (n >= 1), never below 0.
int seasonLevel(const SpeciesSeason& species, int n);

// The species indices ordered by their level on season day n, highest first, equal
// levels in table order; levels[i] is the level of order[i].
void rankSpecies(int n, int order[SPECIES_COUNT], int levels[SPECIES_COUNT]);

}  // namespace chart
