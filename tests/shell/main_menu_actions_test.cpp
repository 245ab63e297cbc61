// The main menu's dispatch table: each screen run with what follows it, the status lines redrawn when they must be.
#include "shell/main_menu_actions.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "harness/headless_pc.h"
#include "harness/script_run.h"
#include "places/gazetteer.h"
#include "places/selected_place.h"
#include "places/special_places.h"
#include "platform/pc/key_codes.h"
#include "selection/selection.h"
#include "textui/menus.h"
#include "textui/screen.h"

namespace {

// Each case queues its keys on the headless PC, runs one main menu item and then that item's
// follow-up, and reads the text screen back. SetUp writes this marker on row 2 last of all, so a
// marker that survives shows that neither step redrew the row. Two further tests check the menu
// colours and the time zone left after the follow-up.
constexpr const char* MARKER = "status not drawn";

struct ActionCase {
  const char* name;
  int item;
  bool onSpecialPlace;    // start on the second of two special places, else on Absher
  std::vector<int> keys;  // plain keys; negative values are scan codes
  const char* row2;       // what row 2 shows afterwards; nullptr: left as it was
};

// Keep these strings to ASCII: the test takes a negative int for a scan code, and a byte above
// 0x7F turns negative where char is signed.
std::vector<int> text(const char* keys) { return std::vector<int>(keys, keys + std::strlen(keys)); }
std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
// Must stay above ACTION_CASES: such globals are initialised in their order of definition, and the
// table's first case joins two of these.
const std::vector<int> LEFT = {-pc::SCAN_LEFT};

class MainMenuActions : public ::testing::TestWithParam<ActionCase> {
 protected:
  void SetUp() override {
    selection::fixFebruaryLength();
    places::createSpecialPlaces();
    addSpecialPlace("Home Pond");
    addSpecialPlace("Deer Stand");
    selection::Selection& s = selection::current();
    s.regionIndex = s.areaIndex = s.placeIndex = 0;
    if (GetParam().onSpecialPlace) {
      // An area index equal to the region's area count, one past its last ordinary area, selects
      // the special places.
      s.regionIndex = 4;
      s.areaIndex = places::areaCount(4);
      s.placeIndex = 1;
    }
    // Months count from 0 and days from 1, so 4 and 15 are May 15.
    s.month = 4;
    s.day = 15;
    s.firstWeekday = selection::weekdayOfFirst(4);
    // Runs once place and date are both set, since the time zone depends on the day as well as the
    // place.
    places::deriveSelection();
    textui::putStringAt(2, 2, MARKER);
  }

  static void addSpecialPlace(const char* name) {
    places::SpecialPlaces& table = places::specialPlaces();
    // Appends at the current count, so the order of the calls decides which place is the selected
    // one, index 1.
    places::Place& slot = table.slots[table.count++];
    std::strcpy(slot.name, name);
    slot.latitude = 3705;
    slot.longitude = 8438;
    slot.timeZone = 6;
  }

  harness::HeadlessPc pc_;
};

TEST_P(MainMenuActions, RedrawTheStatusLinesWhenTheScreenMayHaveChangedThem) {
  const ActionCase& c = GetParam();
  for (int key : c.keys) {
    if (key < 0)
      pc_.input().extendedKey(static_cast<uint8_t>(-key));
    else
      pc_.input().key(static_cast<uint8_t>(key));
  }
  const shell::MainMenuAction& action = shell::mainMenuAction(c.item);
  // Fails if the screen still waits for input when the keys run out, so a case must list every key
  // up to the one that closes its screen.
  ASSERT_TRUE(harness::endsWithinScript(action.action));
  ASSERT_NE(action.afterwards, nullptr);
  action.afterwards();
  std::string row2 = harness::screenRowBytes(2);
  if (c.row2) {
    EXPECT_NE(row2.find(c.row2), std::string::npos) << row2;
  } else {
    EXPECT_EQ(harness::screenText(2, 2, static_cast<int>(std::strlen(MARKER))), MARKER) << row2;
  }
}

// Escaping the place menus or the date dialog still redraws row 2, with the old text. A search
// left before it shows results, or an editor that keeps the selected place, leaves the row alone.
const ActionCase ACTION_CASES[] = {
    {"PlaceMenusTakeATown", 0, false, LEFT + LEFT + text("dkI"),
     " Predictions for Lexington on May 15, 1994 "},
    {"PlaceMenusEscaped", 0, false, text("\x1b\x1b\x1b"),
     " Predictions for Absher on May 15, 1994 "},
    {"DateDialogTakesADay", 1, false, text("20\r"), " Predictions for Absher on May 20, 1994 "},
    {"DateDialogEscaped", 1, false, text("\x1b\x1b"), " Predictions for Absher on May 15, 1994 "},
    {"SearchTakesAResult", 3, false, text("Lecsington\rb"), " Predictions for Lexington on "},
    {"SearchResultsEscaped", 3, false, text("Lex\r\x1b"), " Predictions for Absher on "},
    {"SearchNameEscaped", 3, false, text("\x1b"), nullptr},
    {"SearchFindsNothing", 3, false, text("Xyz\rx"), nullptr},
    {"EditorRemovesTheSelectedPlace", 4, true, text("Db\rq"), " Predictions for Absher on "},
    {"EditorRemovesAnotherPlace", 4, true, text("Da\rq"), nullptr},
    {"EditorQuitAtOnce", 4, true, text("q"), nullptr},
};

INSTANTIATE_TEST_SUITE_P(Screens, MainMenuActions, ::testing::ValuesIn(ACTION_CASES),
                         [](const ::testing::TestParamInfo<ActionCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(MainMenuActionsColours, TheSearchAndTheEditorGiveTheMainMenuItsColoursBack) {
  harness::HeadlessPc pc;
  places::createSpecialPlaces();
  for (int item : {3, 4}) {
    // Gives both passes the same start, so the second cannot succeed on colours the first left
    // behind.
    textui::setMenuColours(textui::DEFAULT_MENU_COLOURS);
    pc.input().text(item == 3 ? "\x1b" : "q");
    const shell::MainMenuAction& action = shell::mainMenuAction(item);
    ASSERT_TRUE(harness::endsWithinScript(action.action)) << item;
    action.afterwards();
    const textui::MenuColours& colours = textui::menuColours();
    // In a text attribute the high hex digit is the background and the low one the text: 0x70 is
    // black on grey, 0x4E yellow on red.
    EXPECT_EQ(colours.item, 0x70) << item;
    EXPECT_EQ(colours.frame, 0x6E) << item;
    EXPECT_EQ(colours.highlight, 0x4E) << item;
  }
}

// A new day re-derives the place: Wayne County went from Central to Eastern time on
// 29 October 2000, and the status lines show the zone of the day chosen.
TEST(MainMenuActionsZone, TheDateDialogGivesTheZoneOfTheNewDay) {
  harness::HeadlessPc pc;
  selection::Selection& s = selection::current();
  // Looks the county up by name, so the test does not depend on its position in the gazetteer.
  for (int16_t r = 0; r < places::regionCount(); ++r)
    for (int16_t a = 0; a < places::areaCount(r); ++a)
      if (std::strcmp(places::areaName(r, a), "Wayne L-R") == 0) s.regionIndex = r, s.areaIndex = a;
  s.placeIndex = 0;
  s.year = 2000;
  s.month = 9;
  s.day = 28;
  selection::fixFebruaryLength();
  s.firstWeekday = selection::weekdayOfFirst(9);
  places::deriveSelection();
  // Confirms the start in Central time on October 28, so the zone 5 expected at the end must come
  // from the new day.
  EXPECT_EQ(s.timeZone, 6);
  pc.input().text("29\r");
  const shell::MainMenuAction& action = shell::mainMenuAction(1);
  ASSERT_TRUE(harness::endsWithinScript(action.action));
  action.afterwards();
  EXPECT_NE(harness::screenRowBytes(2).find(" on October 29, 2000 "), std::string::npos)
      << harness::screenRowBytes(2);
  EXPECT_NE(harness::screenRowBytes(22).find("Time Zone 5 "), std::string::npos)
      << harness::screenRowBytes(22);
}

}  // namespace
