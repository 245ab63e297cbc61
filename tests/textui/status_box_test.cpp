// Tests of a status box: the blanked rows, the frame and the centred text in status colours.
#include "textui/status_box.h"

#include <gtest/gtest.h>

#include <cstring>

#include "harness/headless_pc.h"
#include "platform/pc/text_video.h"

namespace {

using harness::attrAt;
using harness::charAt;
using harness::screenText;

TEST(StatusBox, IsCentredOnItsOwnAndItsRowsBlankedFirst) {
  harness::HeadlessPc pc;
  struct Case {
    const char* text;
    int left, right;  // the frame's columns
  } cases[] = {{"abc", 37, 41}, {"abcd", 37, 42}, {"a much longer status text here", 24, 55}};
  // The text starts at (80 - length) / 2 and the frame stands one column further out on each side.
  // For "abc" that is column 38, so the frame is at 37 and 41; "abcd" also starts at 38 and its
  // right side moves to 42.
  for (const Case& k : cases) {
    // Filling characters and attributes with 'x' makes each untouched cell recognisable.
    std::memset(pc::textMemory(), 'x', pc::TEXT_BYTES);
    textui::drawStatusBox(k.text, 10);
    int length = static_cast<int>(std::strlen(k.text));
    // The corners are those of frame style 2.
    EXPECT_EQ(charAt(9, k.left), 0xD5) << k.text;
    EXPECT_EQ(charAt(9, k.right), 0xB8) << k.text;
    EXPECT_EQ(charAt(10, k.left), 0xB3) << k.text;
    EXPECT_EQ(charAt(11, k.right), 0xBE) << k.text;
    EXPECT_EQ(screenText(10, k.left + 1, length), k.text);
    EXPECT_EQ(attrAt(10, k.left + 1), 0x6F) << k.text;
    // The blanking covers columns 1 to 78 of the three rows in 0x1E, leaving columns 0 and 79
    // alone; the box then goes over it in its own colour.
    for (int row = 9; row <= 11; ++row) {
      EXPECT_EQ(charAt(row, 0), 'x');
      EXPECT_EQ(charAt(row, 79), 'x');
      EXPECT_EQ(charAt(row, 1), ' ');
      EXPECT_EQ(attrAt(row, 1), 0x1E);
      EXPECT_EQ(charAt(row, 78), ' ');
    }
    EXPECT_EQ(charAt(8, 40), 'x');
    EXPECT_EQ(charAt(12, 40), 'x');
  }
}

}  // namespace
