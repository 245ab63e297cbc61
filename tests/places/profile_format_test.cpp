// Tests of the profile file's text: the fixed-column lines, their checks and fall-backs.
#include <gtest/gtest.h>

#include <string>

#include "places/profile_format.h"

namespace {

using places::ProfileContents;
using places::parseProfileText;

const std::string EXAMPLE =
    "D K I  46 LPT1        LAT    LON  TimeZone \n"
    "........NAME........ ##,## ###,## ##\n"
    "My pond              37,05  84,38  5\n";

// Stands before the records under test, because places are read from the third line on.
const std::string HEADER =
    "D K I  46 LPT1        LAT    LON  TimeZone \n"
    "........NAME........ ##,## ###,## ##\n";

TEST(ProfileFormat, ExampleFileReadsAsWritten) {
  ProfileContents c = parseProfileText(EXAMPLE);
  EXPECT_EQ(c.regionIndex, 3);
  EXPECT_EQ(c.areaIndex, 10);
  EXPECT_EQ(c.placeIndex, 8);
  EXPECT_EQ(c.printerIndex, 46);
  EXPECT_STREQ(c.portName, "LPT1");
  // An ASSERT, so that places[0] is not looked at when no place was read.
  ASSERT_EQ(c.placeCount, 1);
  EXPECT_STREQ(c.places[0].name, "My pond");
  EXPECT_EQ(c.places[0].latitude, 3705);
  EXPECT_EQ(c.places[0].longitude, 8438);
  EXPECT_EQ(c.places[0].timeZone, 5);
}

// This holds because the text is already in the written form: numbers right-aligned, names and
// port blank-filled, and no value that would fall back. The rows include the widest values, such
// as printer 123, a 20-character name and zone 10.
TEST(ProfileFormat, WritesBackByteForByte) {
  const std::string file = "A U C 123 F1231.DAT   LAT    LON  TimeZone \n"
                           "........NAME........ ##,## ###,## ##\n"
                           "My pond              37,05  84,38  5\n"
                           "Twenty characters ok 36,00  90,00 10\n"
                           "x                    40,00  82,09  6\n";
  EXPECT_EQ(places::formatProfileText(parseProfileText(file)), file);
  EXPECT_EQ(places::formatProfileText(parseProfileText(EXAMPLE)), EXAMPLE);
}

// A printer number outside 0 to 123 becomes 46 and leaves the port alone. A port that is not
// accepted becomes LPT1 and leaves the number alone. Accepted here are names such as LPT3, COM4
// and CUPS in capitals, and F with four digits and .DAT or .PNG. When the number is not a number
// at all, as in "xx COM2", the port falls back too.
TEST(ProfileFormat, FirstLineFieldsAndFallBacks) {
  struct Case {
    const char* line;
    int printer;
    const char* port;
  } cases[] = {
      {"D K I  46 LPT1        LAT", 46, "LPT1"},
      {"D K I 124 LPT1        LAT", 46, "LPT1"},
      {"D K I  -1 LPT1        LAT", 46, "LPT1"},
      {"D K I 123 LPT1        LAT", 123, "LPT1"},
      {"D K I   0 COM4        LAT", 0, "COM4"},
      {"D K I   7 LPT3", 7, "LPT3"},
      {"D K I   7 F0507.DAT   LAT", 7, "F0507.DAT"},
      {"D K I  56 F1224.PNG   LAT", 56, "F1224.PNG"},
      {"D K I  56 CUPS        LAT", 56, "CUPS"},
      {"D K I  56 cups        LAT", 56, "LPT1"},
      {"D K I  56 F12x4.PNG   LAT", 56, "LPT1"},
      {"D K I   7 DUMMY_OUT   LAT", 7, "LPT1"},
      {"D K I   7 ../x        LAT", 7, "LPT1"},
      {"D K I   7 /x/y        LAT", 7, "LPT1"},
      {"D K I   7 LPT9        LAT", 7, "LPT1"},
      {"D K I   7 Fabcd.DAT   LAT", 7, "LPT1"},
      {"D K I   7 F0507.TXT   LAT", 7, "LPT1"},
      {"D K I   7 -           LAT", 7, "LPT1"},
      {"D K I   7 lpt1        LAT", 7, "LPT1"},
      {"D K I   7", 7, "LPT1"},
      {"D K I", 46, "LPT1"},
      {"D K I  xx COM2", 46, "LPT1"},
  };
  for (const Case& k : cases) {
    ProfileContents c = parseProfileText(std::string(k.line) + "\n");
    // The three letters must come through whatever is wrong further along the line.
    EXPECT_EQ(c.regionIndex, 3) << k.line;
    EXPECT_EQ(c.areaIndex, 10) << k.line;
    EXPECT_EQ(c.placeIndex, 8) << k.line;
    EXPECT_EQ(c.printerIndex, k.printer) << k.line;
    EXPECT_STREQ(c.portName, k.port) << k.line;
  }
}

// A missing letter reads as 0, the same as A, and the letters before it still count: "D K" gives
// 3, 10, 0.
TEST(ProfileFormat, EmptyOrShortFirstLineGivesDefaultsForWhatIsMissing) {
  ProfileContents empty = parseProfileText("");
  EXPECT_EQ(empty.regionIndex, 0);
  EXPECT_EQ(empty.areaIndex, 0);
  EXPECT_EQ(empty.placeIndex, 0);
  EXPECT_EQ(empty.printerIndex, 46);
  EXPECT_STREQ(empty.portName, "LPT1");
  EXPECT_EQ(empty.placeCount, 0);

  ProfileContents shortLine = parseProfileText("D K\n");
  EXPECT_EQ(shortLine.regionIndex, 3);
  EXPECT_EQ(shortLine.areaIndex, 10);
  EXPECT_EQ(shortLine.placeIndex, 0);
  EXPECT_EQ(shortLine.printerIndex, 46);
  EXPECT_STREQ(shortLine.portName, "LPT1");
}

// Both ends of each range are kept: latitude 36,00 to 40,00, longitude 82,00 to 90,00, zone 5 to
// 10. The dropped rows lie one step outside, for example 35,59, which is 3559 and so below 3600,
// or lack a part of the record.
TEST(ProfileFormat, RecordLinesKeptOrDropped) {
  struct Case {
    const char* line;
    bool kept;
    int latitude, longitude, zone;
  } cases[] = {
      {"Pond                 37,05  84,38  5", true, 3705, 8438, 5},
      {"South west corner    36,00  90,00 10", true, 3600, 9000, 10},
      {"North east corner    40,00  82,00  5", true, 4000, 8200, 5},
      {"Too far north        40,01  84,00  5", false, 0, 0, 0},
      {"Too far south        35,59  84,00  5", false, 0, 0, 0},
      {"Too far east         37,00  81,59  5", false, 0, 0, 0},
      {"Too far west         37,00  90,01  5", false, 0, 0, 0},
      {"Zone four            37,00  84,00  4", false, 0, 0, 0},
      {"Zone eleven          37,00  84,00 11", false, 0, 0, 0},
      {"No zone              37,00  84,00", false, 0, 0, 0},
      {"No comma             37 00  84,00  5", false, 0, 0, 0},
      {"Huge                 99999,00  84,00  5", false, 0, 0, 0},
      {"Short", false, 0, 0, 0},
      {"", false, 0, 0, 0},
  };
  for (const Case& k : cases) {
    ProfileContents c = parseProfileText(HEADER + k.line + "\n");
    ASSERT_EQ(c.placeCount, k.kept ? 1 : 0) << k.line;
    // The zeros in the dropped rows are fillers and are not compared.
    if (k.kept) {
      EXPECT_EQ(c.places[0].latitude, k.latitude) << k.line;
      EXPECT_EQ(c.places[0].longitude, k.longitude) << k.line;
      EXPECT_EQ(c.places[0].timeZone, k.zone) << k.line;
    }
  }
}

// The second record fails on its latitude and the third on its zone 4, so Third lands in slot 1
// with no gap before it.
TEST(ProfileFormat, DroppedRecordsLetTheFollowingMoveUp) {
  ProfileContents c = parseProfileText(HEADER +
                                       "First                37,05  84,38  5\n"
                                       "Off the map          41,00  84,38  5\n"
                                       "Second               37,06  84,39  4\n"
                                       "Third                37,07  84,40  6\n");
  ASSERT_EQ(c.placeCount, 2);
  EXPECT_STREQ(c.places[0].name, "First");
  EXPECT_STREQ(c.places[1].name, "Third");
  EXPECT_EQ(c.places[1].latitude, 3707);
}

TEST(ProfileFormat, NamesAreCutToTwentyAndTrimmed) {
  // A hand-typed name longer than its 20 columns is cut, and the place is kept with the
  // numbers that end the line.
  ProfileContents c = parseProfileText(HEADER +
                                       "  A name much longer than twenty 37,05  84,38  5\n"
                                       "  padded          x  37,05  84,38  5\n");
  // The cut comes before the trim: the first 20 columns are two blanks and "A name much longer",
  // which leaves 18 characters. Trimming first would have let in two more. Blanks inside a name
  // stay, as the second record shows.
  ASSERT_EQ(c.placeCount, 2);
  EXPECT_STREQ(c.places[0].name, "A name much longer");
  EXPECT_EQ(c.places[0].latitude, 3705);
  EXPECT_EQ(c.places[0].longitude, 8438);
  EXPECT_EQ(c.places[0].timeZone, 5);
  EXPECT_STREQ(c.places[1].name, "padded          x");

  c = parseProfileText(HEADER + "ABCDEFGHIJKLMNOPQRSTUVWXYZ 37,05  84,38  5\n");
  ASSERT_EQ(c.placeCount, 1);
  EXPECT_STREQ(c.places[0].name, "ABCDEFGHIJKLMNOPQRST");
  // A name that fills its 20 columns needs no blank between it and the numbers.
  c = parseProfileText(HEADER + "ABCDEFGHIJKLMNOPQRST37,05  84,38  5\n");
  ASSERT_EQ(c.placeCount, 1);
  EXPECT_STREQ(c.places[0].name, "ABCDEFGHIJKLMNOPQRST");
  // Numbers that would have to start inside the name's columns are no record.
  c = parseProfileText(HEADER + "Short 37,05 84,38 5 and more words\n");
  EXPECT_EQ(c.placeCount, 0);
}

TEST(ProfileFormat, AtMostTwentyOnePlaces) {
  std::string text = HEADER;
  for (int i = 0; i < 25; ++i) {
    char line[64];
    // "Place " and the 14-wide number fill the 20 name columns. The minutes equal i, which ties a
    // place to the line it came from.
    std::snprintf(line, sizeof line, "Place %-14d 37,%02d  84,38  5\n", i, i);
    text += line;
  }
  ProfileContents c = parseProfileText(text);
  // The first 21 records win: slot 20 holds Place 20 at 37,20, and the lines for 21 to 24 are
  // passed over without harm to those before.
  ASSERT_EQ(c.placeCount, 21);
  EXPECT_STREQ(c.places[20].name, "Place 20");
  EXPECT_EQ(c.places[20].latitude, 3720);
}

TEST(ProfileFormat, LineEndsCrLfAcceptedAndUnterminatedLastLineIgnored) {
  ProfileContents crlf = parseProfileText(
      "D K I  46 COM1        LAT    LON  TimeZone \r\n"
      "........NAME........ ##,## ###,## ##\r\n"
      "My pond              37,05  84,38  5\r\n");
  // The carriage return must not stick to the last field of a line, here the zone.
  EXPECT_STREQ(crlf.portName, "COM1");
  ASSERT_EQ(crlf.placeCount, 1);
  EXPECT_EQ(crlf.places[0].timeZone, 5);

  ProfileContents unterminated = parseProfileText(HEADER +
                                                  "Kept                 37,05  84,38  5\n"
                                                  "Ignored              37,05  84,38  5");
  // Both records carry the same valid numbers, so the missing newline alone decides that the
  // second is left out.
  ASSERT_EQ(unterminated.placeCount, 1);
  EXPECT_STREQ(unterminated.places[0].name, "Kept");
}

}  // namespace
