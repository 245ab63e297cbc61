// Trimming, padding and centring texts.
#include <gtest/gtest.h>

#include <string>

#include "textui/text_fit.h"

using namespace textui;

TEST(TextFit, Trim) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"   ", ""}, {"", ""}, {" \t\n\v\f\rab c\r\n ", "ab c"}, {"abc", "abc"}, {"\xb3 x", "\xb3 x"},
  };
  // trimText returns the length of the result, 0 for blank or empty input. Spaces inside the text
  // stay, and 0xB3, negative where char is signed, counts as text.
  for (const Case& c : cases) {
    char out[40];
    EXPECT_EQ(trimText(c.in, out), static_cast<int>(std::string(c.out).size())) << c.in;
    EXPECT_STREQ(out, c.out);
  }
}

TEST(TextFit, PadTrimsThenFillsButNeverCuts) {
  struct Case {
    const char* in;
    int width;
    const char* out;
  } cases[] = {
      {"  ab ", 5, "ab   "}, {"abcdef", 3, "abcdef"}, {" ", 2, "  "}, {"ab", 0, "ab"},
  };
  // The width is a minimum: "abcdef" in 3 stays six long, so the output buffer must hold the
  // longer of the two plus the terminator.
  for (const Case& c : cases) {
    char out[40];
    EXPECT_EQ(padText(c.in, out, c.width), out);
    EXPECT_STREQ(out, c.out) << c.in << " in " << c.width;
  }
}

TEST(TextFit, CentreGivesTheOddSpaceToTheRight) {
  struct Case {
    const char* in;
    int width;
    const char* out;
  } cases[] = {
      {"abc", 8, "  abc   "}, {"abc", 2, "abc"}, {"abc", 3, "abc"}, {"ab", 6, "  ab  "},
      {"", 3, "   "}, {" a", 4, "  a "},  // the source is not trimmed
  };
  // For "abc" in 8 the spare 5 splits into 2 on the left and 3 on the right. The leading space of
  // " a" counts as text, so one space is added on each side.
  for (const Case& c : cases) {
    char out[40];
    EXPECT_EQ(centreText(c.in, out, c.width), out);
    EXPECT_STREQ(out, c.out) << c.in << " in " << c.width;
  }
}
