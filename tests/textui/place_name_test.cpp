// Tests of the place name's tidying: the stored name's, in place, and the one the chart's title shows.
#include "textui/place_name.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

struct Case {
  const char* name;
  const char* stored;  // after the status lines' tidying, in place
  const char* shown;   // as the chart's title shows it
};
const Case CASES[] = {
    {".abc", "abc", "abc"},         {". abc  ", "abc", "abc"},     {"....", "...", "..."},
    {".", "", ""},                  {".   ", "", ""},              {" .abc", " .abc", ".abc"},
    {"abc.", "abc.", "abc."},       {"Lexington", "Lexington", "Lexington"},
    {"My pond  ", "My pond  ", "My pond"},
};

TEST(TidyPlaceName, OnlyALeadingDotChangesTheStoredName) {
  for (const Case& k : CASES) {
    char name[21];
    std::strcpy(name, k.name);
    textui::tidyStoredPlaceName(name);
    EXPECT_STREQ(name, k.stored) << '"' << k.name << '"';
  }
}

TEST(TidyPlaceName, TheShownNameLosesTheDotAndItsBlanks) {
  for (const Case& k : CASES) {
    char shown[21];
    textui::tidyPlaceName(k.name, shown, sizeof shown);
    EXPECT_STREQ(shown, k.shown) << '"' << k.name << '"';
  }
  char cut[4];
  textui::tidyPlaceName(".Lexington", cut, sizeof cut);
  EXPECT_STREQ(cut, "Le");  // cut to fit, then the leading blank goes
}

}  // namespace
