// Tests of the status lines: their texts, boxes and labels from the Selection, and the place name's tidying.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "places/profile.h"
#include "places/special_places.h"
#include "platform/pc/text_video.h"
#include "shell/main_program.h"
#include "shell/status_lines.h"
#include "shell_fixture.h"

namespace {

using harness::attrAt;
using harness::charAt;
using harness::screenText;

// The second line of the profile. Place rows line up under it: twenty columns of name, then
// latitude and longitude as degrees, comma and minutes, then the time zone.
const std::string HEADING = "........NAME........ ##,## ###,## ##\n";

// A text centred on its row by drawStatusBox, in status colours.
void expectStatusLine(int row, const std::string& text) {
  // The start column rounds down, yet the right border still touches the text at odd lengths: the
  // 23 characters of " Fayette I-M, Kentucky " fill columns 28 to 50 and the border stands at (23
  // + 80) / 2 = 51.
  int length = static_cast<int>(text.size());
  int column = (80 - length) / 2;
  EXPECT_EQ(screenText(row, column, length), text) << "row " << row;
  EXPECT_EQ(attrAt(row, column), 0x6F) << "row " << row;
  EXPECT_EQ(charAt(row - 1, column - 1), 0xD5) << "row " << row;
  EXPECT_EQ(charAt(row + 1, (length + 80) / 2), 0xBE) << "row " << row;
  EXPECT_EQ(attrAt(row - 1, column - 1), 0x1E) << "row " << row;
}

class StatusLines : public shelltest::ShellTest {
 protected:
  // Starts the program on this profile and stops it in its main menu.
  void startOn(const std::string& profile) {
    writeFile("userpro.fil", profile);
    // The program runs until it asks for a key the script no longer has, and the screen stays as
    // drawn for the checks. Menu keys must therefore be queued before this call.
    EXPECT_THROW(shell::runMainProgram(), harness::ScriptExhausted);
  }
};

TEST_F(StatusLines, LexingtonOnTheFifteenthOfMay) {
  // The letters count from A as 0: region 3, area 10, town 8, the same choice the menu test types.
  startOn("D K I  46 LPT1        LAT    LON  TimeZone \n" + HEADING);
  expectStatusLine(2, " \x10 Predictions for Lexington on May 15, 1994 \x11 ");
  expectStatusLine(5, " Fayette I-M, Kentucky ");
  // The literal is split after \xf8 because the hex escape would otherwise take in the digits that
  // follow.
  expectStatusLine(22, " Located 38\xf8" "03' N, 84\xf8" "30' W; Time Zone 5 ");
  expectStatusLine(19, " \x10 Printer output styled for Epson MX-80 \xaf LPT1 \x11 ");
  EXPECT_EQ(screenText(22, 2, 8), "Version:");
  EXPECT_EQ(attrAt(22, 2), 0x1E);
  EXPECT_EQ(screenText(23, 2, 8), "Kentucky");
  EXPECT_EQ(attrAt(23, 2), 0x1F);
  EXPECT_EQ(screenText(22, 70, 8), "Release:");
  EXPECT_EQ(attrAt(22, 70), 0x1E);
  EXPECT_EQ(screenText(23, 72, 3), "'H'");
  EXPECT_EQ(attrAt(23, 72), 0x1F);
}

TEST_F(StatusLines, FollowAPlaceChosenFromTheMenus) {
  pc_.input().text("a");         // Pick a location for predictions: opens on the town menu
  pc_.input().extendedKey(75);   // Left to the areas
  pc_.input().extendedKey(75);   // Left to the regions
  pc_.input().text("d");         // Daviess - Floyd
  pc_.input().text("k");         // Fayette I-M
  pc_.input().text("i");         // Lexington
  startOn("");
  expectStatusLine(2, " \x10 Predictions for Lexington on May 15, 1994 \x11 ");
  expectStatusLine(5, " Fayette I-M, Kentucky ");
  expectStatusLine(22, " Located 38\xf8" "03' N, 84\xf8" "30' W; Time Zone 5 ");
}

TEST_F(StatusLines, SpecialPlaceShowsItsOwnLabelAndCoordinates) {
  // Region A has areas 0 to 19, so U, which is 20, means the special places after them; the last A
  // is slot 0.
  startOn("A U A  46 LPT1        LAT    LON  TimeZone \n" + HEADING +
          "My pond              37,05  84,38  6\n");
  expectStatusLine(2, " \x10 Predictions for My pond on May 15, 1994 \x11 ");
  expectStatusLine(5, " 'Special' Places, Kentucky ");
  expectStatusLine(22, " Located 37\xf8" "05' N, 84\xf8" "38' W; Time Zone 6 ");
}

TEST_F(StatusLines, LeadingDotIsTakenFromTheStoredNameAtEachDrawing) {
  startOn("A U A  46 LPT1        LAT    LON  TimeZone \n" + HEADING +
          "..My pond            37,05  84,38  5\n");
  // Each drawing takes one dot, so the two dots of the profile need two drawings.
  expectStatusLine(2, " \x10 Predictions for .My pond on May 15, 1994 \x11 ");
  EXPECT_STREQ(places::specialPlaces().slots[0].name, ".My pond");
  shell::drawStatusLines();
  expectStatusLine(2, " \x10 Predictions for My pond on May 15, 1994 \x11 ");
  EXPECT_STREQ(places::specialPlaces().slots[0].name, "My pond");
  // Drawing changed the slot itself, so the tidied name is what reaches the disk.
  ASSERT_EQ(places::writeProfile(), 0);
  EXPECT_EQ(readFile("userpro.fil"), "A U A  46 LPT1        LAT    LON  TimeZone \n" + HEADING +
                                         "My pond              37,05  84,38  5\n");
}

}  // namespace
