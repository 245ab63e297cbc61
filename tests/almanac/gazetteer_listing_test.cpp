// Tests of the tab-separated gazetteer listing.
#include "almanac/gazetteer_listing.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "places/gazetteer.h"

namespace {

// Splits the listing at each newline, so text after the last one stays in line and is never
// returned; the check below turns it into a failure.
std::vector<std::string> listingLines() {
  std::FILE* f = std::tmpfile();
  EXPECT_NE(f, nullptr);
  almanac::printGazetteer(f);
  std::rewind(f);
  std::vector<std::string> lines;
  std::string line;
  for (int c; (c = std::fgetc(f)) != EOF;) {
    if (c == '\n') {
      lines.push_back(line);
      line.clear();
    } else {
      line.push_back(static_cast<char>(c));
    }
  }
  EXPECT_TRUE(line.empty()) << "the last line lacks its newline";
  std::fclose(f);
  return lines;
}

TEST(GazetteerListing, OneLinePerTownInGazetteerOrder) {
  const std::vector<std::string> lines = listingLines();
  int towns = 0;
  // The expected count is summed over each region's areas, so it follows the gazetteer's data
  // instead of a fixed number.
  for (int16_t r = 0; r < places::regionCount(); ++r)
    for (int16_t a = 0; a < places::areaCount(r); ++a) towns += places::townCount(r, a);
  ASSERT_EQ(static_cast<int>(lines.size()), towns);
  EXPECT_EQ(lines.front(), "0\tAdair - Bracken\t0\tAdair A-F\t0\tAbsher\t3710\t8516\t6");
  EXPECT_EQ(lines[1], "0\tAdair - Bracken\t0\tAdair A-F\t1\tBarnett Springs\t3715\t8505\t6");
  // Searching backwards from position 0 can match only at the start, so this tests the prefix and
  // leaves the last town free.
  EXPECT_EQ(lines.back().rfind("12\tTrigg - Woodford\t19\tWoodford\t", 0), 0u) << lines.back();
  for (const std::string& l : lines) {
    // Nine fields need eight tabs; a tab inside a name would shift the columns after it.
    int tabs = 0;
    for (char c : l) tabs += c == '\t';
    EXPECT_EQ(tabs, 8) << l;
  }
}

}  // namespace
