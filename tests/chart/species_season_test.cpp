// Tests of the species season levels and their ranking for the chart's guide.
#include "chart/species_season.h"

#include <gtest/gtest.h>

#include <string>

namespace {

int levelOf(const char* name, int n) {
  for (const chart::SpeciesSeason& s : chart::SPECIES_SEASONS)
    if (std::string(s.name) == name) return chart::seasonLevel(s, n);
  ADD_FAILURE() << "no species " << name;
  return -1;
}

TEST(SpeciesSeason, SlopeBytes) {
  struct Case {
    int byte, slope;
  } cases[] = {{0, 0}, {6, 6}, {128, 128}, {129, -1}, {133, -5}, {255, -127}};
  for (const Case& c : cases) EXPECT_EQ(chart::decodeSlope(static_cast<uint8_t>(c.byte)), c.slope);
}

TEST(SpeciesSeason, LevelsBetweenBreakpoints) {
  struct Case {
    const char* name;
    int n, level;
  } cases[] = {
      {"Catfish", 5, 3},            // 2 + (5 * 1) div 4
      {"Catfish", 97, 26},          // a day on a breakpoint still uses the one before it
      {"Catfish", 98, 26},          // 25 + (1 * 6) div 4
      {"Catfish", 140, 72},         // 80 + (7 * -5) div 4 = 80 - 8: truncation toward zero
      {"Walleye", 151, 1},          // 5 + (18 * -1) div 4; repeated breakpoints are harmless
      {"Walleye", 152, 2},
      {"Trout", 44, 70},            // steep rise of 80 per 4 days
      {"Striped Bass", 132, 14},    // 80 + (132 * -2) div 4 = 80 - 66
      {"Largemouth Bass", 173, 0},  // 90 + (60 * -6) div 4 = 0
      {"Sunfish", 289, 2},          // 50 + (24 * -8) div 4 = 2
      {"Sunfish", 290, 0},          // 50 + (25 * -8) div 4 = 0
  };
  for (const Case& c : cases) EXPECT_EQ(levelOf(c.name, c.n), c.level) << c.name << " day " << c.n;
}

TEST(SpeciesSeason, NegativeLevelsBecomeZero) {
  // Largemouth Bass from day 113 (90, -6): day 174 gives 90 + (61 * -6) div 4 = -1.
  EXPECT_EQ(levelOf("Largemouth Bass", 174), 0);
  for (const chart::SpeciesSeason& s : chart::SPECIES_SEASONS)
    for (int n = 1; n <= 366; ++n) EXPECT_GE(chart::seasonLevel(s, n), 0) << s.name << " " << n;
}

TEST(SpeciesSeason, DayAfterTheLastBreakpointTakesItsLevel) {
  // Season day 366 (29 December selected) lies past the last breakpoint, day 365.
  int order[8], levels[8];
  chart::rankSpecies(366, order, levels);
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(levels[i], chart::SPECIES_SEASONS[order[i]].breakpoints[7].level);
  EXPECT_EQ(std::string(chart::SPECIES_SEASONS[order[0]].name), "Striped Bass");
  EXPECT_EQ(std::string(chart::SPECIES_SEASONS[order[1]].name), "Trout");
}

TEST(SpeciesSeason, RankingIsByLevelWithTiesInTableOrder) {
  // Season day 5 (1 January selected): Catfish 3, Crappie 10, Largemouth 10, Striped 78,
  // Sunfish 2, Trout 50, Walleye 33, White Bass 20.
  int order[8], levels[8];
  chart::rankSpecies(5, order, levels);
  const char* expected[8] = {"Striped Bass", "Trout",   "Walleye", "White Bass",
                             "Crappie",      "Largemouth Bass", "Catfish", "Sunfish"};
  const int expectedLevels[8] = {78, 50, 33, 20, 10, 10, 3, 2};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(std::string(chart::SPECIES_SEASONS[order[i]].name), expected[i]) << "rank " << i;
    EXPECT_EQ(levels[i], expectedLevels[i]) << "rank " << i;
  }
}

}  // namespace
