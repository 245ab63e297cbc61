// Tests of the sound-alike codes of names and of matching names against a search code.
#include "places/sound_code.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

std::string codeOf(const char* name) {
  char code[places::SOUND_CODE_LENGTH + 1] = "none";
  EXPECT_EQ(places::makeSoundCode(name, code), 1) << name;
  return code;
}

TEST(SoundCode, CollapsesNeighboursAndCountsSeparatedCodesTwice) {
  struct Case {
    const char* name;
    const char* code;
  } cases[] = {
      {"Pfister", "P236"},    // F has P's digit: collapsed into the first letter
      {"Ashcraft", "A226"},   // H between S and C: both count
      {"Tymczak", "T522"},    // C and Z collapse, the vowel before K separates
      {"Robert", "R163"},     {"Rupert", "R163"},
      {"Lexington", "L252"},  {"lexington", "L252"},  // only the first letter is raised
      {"Lex", "L200"},        {"Smith", "S530"},      {"Xyz", "X200"},
      {"L & E Junction", "L252"},                    // blanks and "&" separate like vowels
      {"....................", ".000"},             // the empty name template
      {"Lloyd", "L300"},                            // a doubled first letter counts once
  };
  for (const Case& c : cases) EXPECT_EQ(codeOf(c.name), c.code) << c.name;
}

TEST(SoundCode, RefusesNamesLongerThanThirtyCharacters) {
  char code[places::SOUND_CODE_LENGTH + 1] = "keep";
  std::string thirty = "B" + std::string(28, 'a') + "t";
  EXPECT_EQ(places::makeSoundCode(thirty.c_str(), code), 1);
  EXPECT_STREQ(code, "B300");
  std::memcpy(code, "keep", 5);
  std::string longer(31, 'b');
  EXPECT_EQ(places::makeSoundCode(longer.c_str(), code), -1);
  EXPECT_STREQ(code, "keep");
}

TEST(SoundsLike, MatchesByLetterAndDigitsWithZeroAsWildcard) {
  struct Case {
    const char* name;
    const char* searchCode;
    bool matches;
  } cases[] = {
      {"Lexington", "L252", true},       {"Lexington Manor", "L252", true},
      {"Logansport", "L252", true},      {"Lykins", "L252", true},
      {"Licking River", "L252", true},   {"L & E Junction", "L252", true},
      {"Lexington", "L200", true},       // "0" from the second digit on matches anything
      {"Lucas", "L200", true},           {"Lebanon", "L200", false},  // L155
      {"Lex", "L252", false},            // own code L200 differs at the second digit
      {"Mexington", "L252", false},      // first letter differs
      {"lexington", "L252", true},       // the name's first letter is raised too
      {"'Lexington", "L252", true},      // leading characters that are no letters skipped
      {"  #-Lexington", "L252", true},
      {"1234", "L252", false},           // a name without letters matches nothing
      {"Lexington", ".000", false},      // the 20-dot template
  };
  for (const Case& c : cases)
    EXPECT_EQ(places::soundsLike(c.name, c.searchCode), c.matches) << c.name << " " << c.searchCode;
}

TEST(SoundsLike, EmptySearchDoesNotMatchNamesWithoutLetters) {
  char code[places::SOUND_CODE_LENGTH + 1];
  ASSERT_EQ(places::makeSoundCode("", code), 1);
  EXPECT_FALSE(places::soundsLike("", code));
  EXPECT_FALSE(places::soundsLike("--", code));
}

}  // namespace
