// Tests of code page 437: UTF-8 text, such as a print server's messages, turned into screen bytes.
#include "platform/pc/cp437.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Cp437, Utf8TextBecomesScreenBytesAndWhatItLacksAQuestionMark) {
  struct Case {
    std::string utf8, cp437;
  } cases[] = {
      {"Destination \"cap\" is not accepting jobs.", "Destination \"cap\" is not accepting jobs."},
      {"Gr\xc3\xb6\xc3\x9f"
       "e \xc3\xbc"
       "ber \xc3\xa9t\xc3\xa9",
       "Gr\x94\xe1"
       "e \x81"
       "ber \x82t\x82"},
      {"20 \xe2\x82\xac", "20 ?"},          // no euro sign
      {"\xf0\x9f\x90\x9f fish", "? fish"},  // a four-byte character
      {"bad \xff byte", "bad ? byte"},      // no character begins with 0xFF
      {"cut \xc3", "cut ?"},                // a sequence cut short
      {"\xc3(", "?("},                      // a lead byte without its follower
  };
  for (const Case& c : cases) EXPECT_EQ(pc::utf8ToCp437(c.utf8), c.cp437) << c.utf8;
}

}  // namespace
