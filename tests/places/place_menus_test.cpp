// Scenario tests of the place dialog on the headless PC: the three menu levels, their keys and the Selection.
#include "places/place_menus.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "harness/headless_pc.h"
#include "harness/script_run.h"
#include "harness/selected_place.h"
#include "places/gazetteer.h"
#include "places/selected_place.h"
#include "places/special_places.h"
#include "platform/pc/key_codes.h"
#include "platform/pc/text_video.h"
#include "selection/selection.h"
#include "textui/menus.h"
#include "textui/windows.h"

namespace {

using harness::attrAt;
using harness::screenRowBytes;
using harness::screenText;
using harness::screenBytes;

// A menu item's row on the screen: the menus' top frames lie on row 0.
int itemRow(int item) { return 1 + item; }

// The item text shown at a menu's column, up to the next menu's border laid over it (or
// its own), without trailing blanks.
std::string itemAt(int column, int item) {
  // The read runs from the cell right of the menu's left border to screen column 79, so at column
  // 20 it takes 59 characters. The first 0xB3 ends the item, whether that is this menu's right
  // border or the left border of a menu lying over it.
  std::string text = screenText(itemRow(item), column + 1, 79 - column);
  text = text.substr(0, text.find('\xb3'));
  // A row of blanks finds no last character, and the length 0 then gives an empty string.
  size_t end = text.find_last_not_of(' ');
  return text.substr(0, end == std::string::npos ? 0 : end + 1);
}

// The item highlighted in the menu at the column: rows whose first cell has the
// highlight colour.
std::vector<int> highlightedItems(int column) {
  // A row counts only if it also has a vertical border at the column, so highlight-coloured cells
  // outside the menu are ignored. Callers compare the whole list, which proves that exactly one
  // item is highlighted as well as which one.
  std::vector<int> items;
  for (int row = 1; row < 25; ++row)
    if (attrAt(row, column + 1) == textui::menuColours().highlight &&
        harness::charAt(row, column) == 0xB3)
      items.push_back(row - 1);
  return items;
}

// Builds the text a menu shows for an item, its letter counted from A: item 8 with "Lexington"
// gives " I. Lexington".
std::string lettered(int item, const char* name) {
  return std::string(" ") + static_cast<char>('A' + item) + ". " + name;
}

// A menu partly covered by the next level shows the start of its item.
void expectItemStart(int column, int item, const char* name) {
  // The menus start at columns 4, 12 and 20, so a covered one keeps seven text cells, for example
  // columns 5 to 11. That is the letter prefix of four characters and three of the name. Without
  // the size check an empty row would pass, since an empty string begins every text.
  std::string shown = itemAt(column, item);
  EXPECT_GE(shown.size(), 7u);
  EXPECT_EQ(lettered(item, name).substr(0, shown.size()), shown);
}

// Lexington's place in the town list of "Fayette I-M".
constexpr int LEXINGTON = 8;

// Looks for an exact name and gives -1 if the region has no such area. Callers use the result as
// an index straight away, so the name must be one in the table.
int findArea(int16_t region, const char* name) {
  for (int16_t a = 0; a < places::areaCount(region); ++a)
    if (std::strcmp(places::areaName(region, a), name) == 0) return a;
  return -1;
}

// Puts the Selection on Lexington before each test. A test queues its whole key script first and
// then calls run(), because the dialog takes its keys from that script; the screen, windows and
// Selection are checked where the dialog ended or was left waiting.
class PlaceMenus : public ::testing::Test {
 protected:
  void SetUp() override {
    places::createSpecialPlaces();
    choose(3, static_cast<int16_t>(findArea(3, "Fayette I-M")), LEXINGTON);
    // Ties the fixed region 3 and LEXINGTON to the real table. If the town moves there, this fatal
    // check stops the test before its body runs, instead of letting the highlight checks fail
    // confusingly.
    ASSERT_STREQ(selection::current().placeName, "Lexington");
  }

  // Sets the indices and a fixed date, then has deriveSelection fill in what depends on them, such
  // as the place name. An area index equal to the region's area count means the special places, so
  // those must be added before this is called.
  static void choose(int16_t region, int16_t area, int16_t town) {
    selection::Selection& s = selection::current();
    s.regionIndex = region;
    s.areaIndex = area;
    s.placeIndex = town;
    s.month = 4;
    s.day = 15;
    places::deriveSelection();
  }

  // Appends at the current count, so the order of the calls is the order in the menu: the first
  // place added is item 0, letter A.
  static void addSpecialPlace(const char* name, int16_t latitude, int16_t longitude, int16_t zone) {
    places::SpecialPlaces& special = places::specialPlaces();
    places::Place& slot = special.slots[special.count++];
    std::strcpy(slot.name, name);
    slot.latitude = latitude;
    slot.longitude = longitude;
    slot.timeZone = zone;
  }

  // Arrow keys go into the script as extended scan codes, while keys() queues plain characters
  // such as letters, Enter and Escape. Both add to the same script, so call order is typing order.
  void arrows(std::initializer_list<uint8_t> scans) {
    for (uint8_t scan : scans) pc_.input().extendedKey(scan);
  }
  void keys(const char* text) { pc_.input().text(text); }

  // Runs the dialog until it ends (true) or waits for a key the script lacks (false).
  static bool run() { return harness::endsWithinScript(places::selectPlace); }


  harness::HeadlessPc pc_;
};

constexpr uint8_t UP = pc::SCAN_UP;
constexpr uint8_t DOWN = pc::SCAN_DOWN;
constexpr uint8_t LEFT = pc::SCAN_LEFT;
constexpr uint8_t RIGHT = pc::SCAN_RIGHT;

TEST_F(PlaceMenus, OpensOnTheCurrentRegionAreaAndTown) {
  int fayette = findArea(3, "Fayette I-M");
  EXPECT_FALSE(run());
  EXPECT_EQ(textui::openWindowCount(), 3);
  // The region and area menus were taken at once; the town menu waits on Lexington.
  expectItemStart(4, 3, "Daviess - Floyd");
  EXPECT_EQ(highlightedItems(4), std::vector<int>{3});
  expectItemStart(12, fayette, "Fayette I-M");
  EXPECT_EQ(highlightedItems(12), std::vector<int>{fayette});
  EXPECT_EQ(itemAt(20, LEXINGTON), lettered(LEXINGTON, "Lexington"));
  EXPECT_EQ(highlightedItems(20), std::vector<int>{LEXINGTON});
  // Menu records count from 0 by level: 0 is the regions, 1 the areas and 2 the towns.
  EXPECT_EQ(textui::menuRecord(2).itemCount, places::townCount(3, static_cast<int16_t>(fayette)));
}

// Each level's footer, once that level's menu is the one on top.
struct FooterCase {
  const char* name;
  int lefts;  // Left presses from the town menu
  int column;
  const char* title;
  // 0xEE is expected on the side where the level leads on and 0x6F where it does not: towns lead
  // only left, regions only right, areas both ways.
  int leftAttr, rightAttr;
};
// GoogleTest finds this by its name and the argument's type, and prints the case's name instead of
// the raw bytes of the struct.
void PrintTo(const FooterCase& c, std::ostream* out) { *out << c.name; }

class PlaceMenuFooters : public PlaceMenus, public ::testing::WithParamInterface<FooterCase> {};

TEST_P(PlaceMenuFooters, ShowMoreBetweenArrowsBrightWhereTheLevelLeads) {
  const FooterCase& c = GetParam();
  for (int i = 0; i < c.lefts; ++i) arrows({LEFT});
  EXPECT_FALSE(run());
  // Each Left closes one menu, so the level under test is now the top window; the checks below
  // read that window's record.
  ASSERT_EQ(textui::openWindowCount(), 3 - c.lefts);
  const textui::Window& w = textui::windowRecord(textui::topWindow());
  ASSERT_EQ(w.left, c.column);
  // The arrows are centred from the interior width, "More" from the full width as part of a
  // ten-character footer. With an interior of 30 the arrows lie 12 and 19 columns from the left
  // border and "More" starts at 14. With 31 the arrows move to 13 and 20 while "More" stays at 14.
  int interior = w.right - w.left - 1;
  int arrow = c.column + (interior - 5) / 2;
  EXPECT_EQ(harness::charAt(w.bottom, arrow), 27);
  EXPECT_EQ(harness::charAt(w.bottom, arrow + 7), 26);
  EXPECT_EQ(attrAt(w.bottom, arrow), c.leftAttr);
  EXPECT_EQ(attrAt(w.bottom, arrow + 7), c.rightAttr);
  std::string top = screenText(0, w.left, w.right - w.left + 1);
  EXPECT_EQ(top.find(c.title), static_cast<size_t>((w.right - w.left + 1 - std::strlen(c.title)) / 2));
  std::string footer = screenText(w.bottom, w.left, w.right - w.left + 1);
  EXPECT_EQ(footer.find("More"), static_cast<size_t>((w.right - w.left + 1 - 10) / 2 + 3));
}

INSTANTIATE_TEST_SUITE_P(Levels, PlaceMenuFooters,
                         ::testing::Values(FooterCase{"Town", 0, 20, "ENT keeps ESC exits", 0xEE, 0x6F},
                                           FooterCase{"Area", 1, 12, " Select an Area ", 0xEE, 0xEE},
                                           FooterCase{"Region", 2, 4, " Select a Region ", 0x6F, 0xEE}),
                         [](const ::testing::TestParamInfo<FooterCase>& info) {
                           // This becomes part of the test's name, so the case names may hold only
                           // letters, digits and underscores.
                           return std::string(info.param.name);
                         });

TEST_F(PlaceMenus, LeftStepsBackALevelAndDoesNothingAtTheRegions) {
  int fayette = findArea(3, "Fayette I-M");
  arrows({LEFT});
  EXPECT_FALSE(run());
  EXPECT_EQ(textui::openWindowCount(), 2);
  EXPECT_EQ(highlightedItems(12), std::vector<int>{fayette});
}

TEST_F(PlaceMenus, LeftAtTheRegionsKeepsThemWaitingOnTheRegion) {
  // Two presses reach the regions; the other two must change nothing.
  arrows({LEFT, LEFT, LEFT, LEFT});
  EXPECT_FALSE(run());
  EXPECT_EQ(textui::openWindowCount(), 1);
  EXPECT_EQ(highlightedItems(4), std::vector<int>{3});
}

TEST_F(PlaceMenus, EnterOnTheRegionReopensItsAreasOnTheRememberedArea) {
  int fayette = findArea(3, "Fayette I-M");
  arrows({LEFT, LEFT, LEFT});
  keys("\r");
  EXPECT_FALSE(run());
  // Two windows, not three: the dialog goes straight down to the towns only when it opens. After
  // stepping back, the area menu waits for a key even though its area is remembered.
  EXPECT_EQ(textui::openWindowCount(), 2);
  EXPECT_EQ(highlightedItems(12), std::vector<int>{fayette});
}

TEST_F(PlaceMenus, RightInTheTownMenuDoesNothing) {
  arrows({RIGHT, RIGHT});
  EXPECT_FALSE(run());
  EXPECT_EQ(textui::openWindowCount(), 3);
  EXPECT_EQ(highlightedItems(20), std::vector<int>{LEXINGTON});
}

TEST_F(PlaceMenus, RightInTheAreaMenuOpensTheHighlightedArea) {
  const int next = findArea(3, "Fayette N-R");
  // The script presses Down just once, so the wanted area must directly follow Lexington's.
  ASSERT_EQ(next, findArea(3, "Fayette I-M") + 1);
  arrows({LEFT, DOWN, RIGHT});
  EXPECT_FALSE(run());
  EXPECT_EQ(textui::openWindowCount(), 3);
  EXPECT_EQ(highlightedItems(12), std::vector<int>{next});
  EXPECT_EQ(itemAt(20, 0), lettered(0, places::townName(3, static_cast<int16_t>(next), 0)));
  EXPECT_EQ(textui::menuRecord(2).itemCount, places::townCount(3, static_cast<int16_t>(next)));
}

TEST_F(PlaceMenus, EscapeAtAnyLevelKeepsTheSelectionAndTheScreen) {
  // A patterned screen makes any cell that is not put back show up in the comparison.
  harness::fillScreenWithPattern();
  std::vector<uint8_t> before = screenBytes();
  const selection::Selection kept = selection::current();
  for (int lefts = 0; lefts < 3; ++lefts) {
    SCOPED_TRACE(lefts);
    // Wander off first: another town, area and region highlighted.
    arrows({DOWN});
    // With lefts at 2 the script moves down in the towns, then the areas, then the regions, and
    // Escape is pressed there. The Selection is not set again between rounds, so each round also
    // depends on the one before having kept it.
    for (int i = 0; i < lefts; ++i) arrows({LEFT, DOWN});
    keys("\x1b");
    ASSERT_TRUE(run());
    const selection::Selection& s = selection::current();
    EXPECT_EQ(s.regionIndex, kept.regionIndex);
    EXPECT_EQ(s.areaIndex, kept.areaIndex);
    EXPECT_EQ(s.placeIndex, kept.placeIndex);
    EXPECT_EQ(s.placeName, kept.placeName);
    EXPECT_EQ(textui::openWindowCount(), 0);
    EXPECT_EQ(screenBytes(), before);
  }
}

TEST_F(PlaceMenus, ATownTakenBecomesTheSelection) {
  // Back to the regions; region 0 and its area 0 by their letters; Enter on the town
  // menu, which waits on the remembered town position, Lexington's.
  arrows({LEFT, LEFT});
  // The two letters differ in case on purpose, since either case must choose an item.
  keys("aA\r");
  ASSERT_TRUE(run());
  EXPECT_EQ(harness::selectedPlace(),
            (harness::SelectedPlace{0, 0, LEXINGTON, "Adair A-F", "Coburg", 3712, 8520, 6}));
  EXPECT_EQ(textui::openWindowCount(), 0);
}

TEST_F(PlaceMenus, ATownLetterTakesThatTown) {
  int fayette = findArea(3, "Fayette I-M");
  ASSERT_GE(places::townCount(3, static_cast<int16_t>(fayette)), 2);
  keys("b");
  ASSERT_TRUE(run());
  EXPECT_EQ(selection::current().placeIndex, 1);
  EXPECT_STREQ(selection::current().placeName,
               places::townName(3, static_cast<int16_t>(fayette), 1));
}

TEST_F(PlaceMenus, Region11OffersItsTwentyOneAreasAndTheSpecialPlaces) {
  arrows({LEFT, LEFT});
  keys("l");
  EXPECT_FALSE(run());
  ASSERT_EQ(textui::openWindowCount(), 2);
  // The 21 areas and the special places' entry make 22 items on rows 1 to 22, which puts the
  // bottom frame on row 23.
  EXPECT_EQ(textui::menuRecord(1).itemCount, 22);
  EXPECT_EQ(itemAt(12, 21), lettered(21, "'Special' Places"));
  EXPECT_EQ(textui::windowRecord(textui::topWindow()).bottom, 23);
}

TEST_F(PlaceMenus, TheAreaPositionCarriesOverToAnotherRegion) {
  int bell = findArea(0, "Bell F-N");
  ASSERT_EQ(bell, 10);
  choose(0, static_cast<int16_t>(bell), 0);
  // Two Lefts reach the regions, two Downs go from region 0 to region 2, and Right opens its
  // areas. What carries over is the entry number 10, not the name: "Bell F-N" becomes "Clark R-W".
  arrows({LEFT, LEFT, DOWN, DOWN, RIGHT});
  EXPECT_FALSE(run());
  ASSERT_EQ(textui::openWindowCount(), 2);
  EXPECT_EQ(highlightedItems(12), std::vector<int>{10});
  EXPECT_EQ(itemAt(12, 10), lettered(10, "Clark R-W"));
}

TEST_F(PlaceMenus, AnAreaPositionPastTheRegionsEntriesFallsBackToTheFirst) {
  // The last area of region 11 (21 areas) is entry 20; region 10 has 19 entries.
  ASSERT_GT(places::townCount(11, 20), 0);
  // The added 1 is the special places' entry. Entry 20 needs at least 21 entries, so this makes
  // sure the remembered position really lies past the end in region 10.
  ASSERT_LT(places::areaCount(10) + 1, 21);
  choose(11, 20, 0);
  arrows({LEFT, LEFT, UP, RIGHT});
  EXPECT_FALSE(run());
  ASSERT_EQ(textui::openWindowCount(), 2);
  EXPECT_EQ(highlightedItems(12), std::vector<int>{0});
  expectItemStart(12, 0, places::areaName(10, 0));
}

TEST_F(PlaceMenus, TheEmptySpecialPlacesCannotBeTaken) {
  // Region 3's last entry is the special places', disabled while there are none.
  int16_t count = places::areaCount(3);
  choose(3, 0, 0);
  arrows({LEFT});
  // Its letter does nothing; Up from the first entry skips it to the last area.
  std::string letter(1, static_cast<char>('a' + count));
  keys(letter.c_str());
  arrows({UP});
  EXPECT_FALSE(run());
  // A third window would mean that the letter had opened the empty list.
  EXPECT_EQ(textui::openWindowCount(), 2);
  EXPECT_EQ(highlightedItems(12), std::vector<int>{count - 1});
  EXPECT_EQ(itemAt(12, count - 1), lettered(count - 1, "Floyd S-W"));
  EXPECT_EQ(itemAt(12, count), lettered(count, "'Special' Places"));
}

TEST_F(PlaceMenus, ASpecialPlaceTakenKeepsTheRegionAndTakesTheLabel) {
  addSpecialPlace("Home Pond", 3750, 8420, 5);
  addSpecialPlace("Deer Stand", 3805, 8511, 6);
  int16_t count = places::areaCount(3);
  arrows({LEFT});
  std::string letter(1, static_cast<char>('a' + count));
  keys(letter.c_str());
  keys("b");
  ASSERT_TRUE(run());
  // The area index becomes the area count and the label stands in for an area name, while the
  // position and time zone come from the special place itself.
  EXPECT_EQ(harness::selectedPlace(),
            (harness::SelectedPlace{3, count, 1, "'Special' Places", "Deer Stand", 3805, 8511, 6}));
}

TEST_F(PlaceMenus, OpensOnTheSelectedSpecialPlace) {
  addSpecialPlace("Home Pond", 3750, 8420, 5);
  addSpecialPlace("Deer Stand", 3805, 8511, 6);
  int16_t count = places::areaCount(7);
  // Chosen only after both places exist, because deriving the Selection looks up special place 1.
  choose(7, count, 1);
  EXPECT_FALSE(run());
  ASSERT_EQ(textui::openWindowCount(), 3);
  EXPECT_EQ(highlightedItems(12), std::vector<int>{count});
  EXPECT_EQ(itemAt(20, 0), lettered(0, "Home Pond"));
  EXPECT_EQ(highlightedItems(20), std::vector<int>{1});
}

TEST_F(PlaceMenus, ARegionOutsideTheTableStartsOnTheFirst) {
  // The indices are set directly rather than through choose(), so nothing is derived from a region
  // outside the table and the dialog itself meets the bad value.
  selection::current().regionIndex = 13;
  selection::current().areaIndex = 0;
  selection::current().placeIndex = 0;
  EXPECT_FALSE(run());
  // The corrected region is already in the Selection while the dialog still waits, before any key
  // was taken.
  EXPECT_EQ(selection::current().regionIndex, 0);
  EXPECT_EQ(highlightedItems(4), std::vector<int>{0});
  EXPECT_EQ(itemAt(20, 0), lettered(0, "Absher"));
}

}  // namespace
