// Tests of the special places editor: adding by miles and by degrees, the limits, removing, the list and the profile.
#include "places/special_places_editor.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>
#include <tuple>

#include "harness/headless_pc.h"
#include "harness/script_run.h"
#include "harness/temp_dir.h"
#include "places/gazetteer.h"
#include "places/profile.h"
#include "places/selected_place.h"
#include "places/special_places.h"
#include "selection/selection.h"
#include "textui/screen.h"

namespace {

struct TownIndex {
  int16_t region = -1, area = -1, town = -1;
};

TownIndex findTown(const char* name) {
  TownIndex found;
  for (int16_t r = 0; r < places::regionCount(); ++r)
    for (int16_t a = 0; a < places::areaCount(r); ++a)
      for (int16_t t = 0; t < places::townCount(r, a); ++t)
        if (std::strcmp(places::townName(r, a, t), name) == 0) return {r, a, t};
  return found;
}

void selectTown(const char* name) {
  TownIndex t = findTown(name);
  ASSERT_GE(t.town, 0) << name;
  selection::Selection& s = selection::current();
  s.regionIndex = t.region;
  s.areaIndex = t.area;
  s.placeIndex = t.town;
  places::deriveSelection();
}

void fillPlaces(int count) {
  places::SpecialPlaces& table = places::specialPlaces();
  for (int i = 0; i < count; ++i) {
    places::Place& p = table.slots[i];
    std::snprintf(p.name, sizeof p.name, "Hole %d", i + 1);
    p.latitude = static_cast<int16_t>(3700 + i);
    p.longitude = static_cast<int16_t>(8500 + i);
    p.timeZone = static_cast<int16_t>(5 + i % 2);
  }
  table.count = static_cast<int16_t>(count);
}

class Editor : public ::testing::Test {
 protected:
  void SetUp() override {
    places::createSpecialPlaces();
    selection::Selection& s = selection::current();
    s.month = 4;
    s.day = 15;
    selectTown("Lexington");
  }
  // Runs the editor; false when the script ran out while it waited for a key.
  bool runEditor(const std::string& keys) {
    pc_.input().text(keys);
    return harness::endsWithinScript([this] { selectionMoved_ = places::editSpecialPlaces(); });
  }
  const places::Place& slot(int i) { return places::specialPlaces().slots[i]; }
  int count() { return places::specialPlaces().count; }

  harness::HeadlessPc pc_;
  bool selectionMoved_ = false;  // what the last run of the editor gave
};

// Whether the message box shows text.
bool messageShown(const std::string& text) {
  int length = static_cast<int>(text.size());
  return harness::screenText(12, (76 - length) / 2 + 1, length) == text;
}

// Keys of one place by miles: name, Enter, the Y of miles, the two distances and directions.
std::string byMiles(const std::string& name, const std::string& northSouth, char ns, const std::string& eastWest,
                    char ew) {
  std::string keys = name;
  keys.append("\ry").append(northSouth).append(1, '\r').append(1, ns);
  keys.append(eastWest).append(1, '\r').append(1, ew);
  return keys;
}
// "A" to add, then the keys of the place by miles.
std::string addByMiles(const std::string& name, const std::string& northSouth, char ns,
                       const std::string& eastWest, char ew) {
  return std::string("A").append(byMiles(name, northSouth, ns, eastWest, ew));
}

TEST_F(Editor, AddsOnePlaceByMilesOrByDegrees) {
  struct Case {
    const char* what;
    std::string keys;  // "A" to add, the place, "n" to add no other, "q" to quit
    const char* name;
    int16_t latitude, longitude;
    int16_t timeZone;  // 0: the Selection's
  } cases[] = {
      {"10 miles north of Lexington", addByMiles("Pond", "10", 'N', "", 'e') + "nq", "Pond", 3812,
       8430, 0},
      // Enter at the name keeps the 20 dots; "n" picks direct entry; five Enters keep the
      // defaults.
      {"degrees by the defaults", "A\rn\r\r\r\r\rnq", "....................", 3830, 8630, 5},
      {"degrees as typed", "ACamp\rn6\r37\r5\r88\r7\rnq", "Camp", 3705, 8807, 6},
  };
  for (const Case& c : cases) {
    places::createSpecialPlaces();
    ASSERT_TRUE(runEditor(c.keys)) << c.what;
    ASSERT_EQ(count(), 1) << c.what;
    EXPECT_STREQ(slot(0).name, c.name) << c.what;
    EXPECT_EQ(slot(0).latitude, c.latitude) << c.what;
    EXPECT_EQ(slot(0).longitude, c.longitude) << c.what;
    EXPECT_EQ(slot(0).timeZone, c.timeZone != 0 ? c.timeZone : selection::current().timeZone)
        << c.what;
    EXPECT_TRUE(pc_.input().scriptDone()) << c.what;
  }
}

TEST_F(Editor, MilesTakeTheCosineOfTheNewLatitudeAndTheirSigns) {
  struct Case {
    std::string keys;
    int16_t latitude, longitude;
  } cases[] = {
      {byMiles("a", "10", 'n', "20", 'W'), 3812, 8452},  // 38.2 degrees: 22.1 minutes west
      {byMiles("b", "69", 's', "0", 'w'), 3703, 8430},
      {byMiles("c", "0", 'N', "127", 'w'), 3803, 8650},  // 127 miles is a distance, not Escape
      {byMiles("d", "10", 'S', "10", 'E'), 3754, 8419},
  };
  std::string keys = "A";
  for (const Case& c : cases) keys += c.keys + "y";
  ASSERT_TRUE(runEditor(keys.substr(0, keys.size() - 1) + "nq"));
  ASSERT_EQ(count(), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(slot(i).latitude, cases[i].latitude) << i;
    EXPECT_EQ(slot(i).longitude, cases[i].longitude) << i;
  }
}

bool outOfStateFooterShown() {
  return harness::screenText(13, 10, 61).find("\xcd\xb5Sorry, That's too far out of state.\xc6\xcd") !=
         std::string::npos;
}

// The cases of a parameterized run of the editor, named for the test's name. The editor
// stops where the script ends, so each case runs on a program of its own.
struct EditorCase {
  const char* name;
  std::string keys;
  const char* hint = "";  // the direction hint of a pass of the entry by miles
};
std::string caseName(const ::testing::TestParamInfo<EditorCase>& info) { return info.param.name; }
void PrintTo(const EditorCase& c, std::ostream* out) { *out << c.name; }
class EditorStops : public Editor, public ::testing::WithParamInterface<EditorCase> {};

using EditorTooFar = EditorStops;
TEST_P(EditorTooFar, IsRefusedWithTheFooter) {
  EXPECT_FALSE(runEditor(GetParam().keys));
  EXPECT_TRUE(outOfStateFooterShown()) << harness::screenDump();
  EXPECT_EQ(count(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Places, EditorTooFar,
    ::testing::Values(
        // 300 miles east of Lexington lies beyond the state's eastern bound.
        EditorCase{"ByMiles", addByMiles("Far", "0", 'n', "300", 'e')},
        // 40 30' N passes the fields (whole degrees up to 40) but lies outside the state.
        EditorCase{"ByDegrees", "AFar\rn\r40\r\r\r\r"}),
    caseName);

TEST_F(Editor, OutOfStateRefusalEndsTheAddDialog) {
  ASSERT_TRUE(runEditor(addByMiles("Far", "0", 'n', "300", 'e') + " q"));
  EXPECT_EQ(count(), 0);
  EXPECT_TRUE(pc_.input().scriptDone());
}

TEST_F(Editor, EscapeAtAnyStepCancelsOnlyThePlaceBeingAdded) {
  const std::string first = byMiles("Kept", "1", 'n', "1", 'w') + "y";
  const char* cancels[] = {
      "Gone\x1b",                 // at the name
      "Gone\ry\x1b",              // at the first distance
      "Gone\ry5\r\x1b",           // at the first direction
      "Gone\ry5\rn\x1b",          // at the second distance
      "Gone\ry5\rn5\r\x1b",       // at the second direction
      "Gone\rn\x1b",              // at the time zone
      "Gone\rn\r\r\r\r\x1b",      // at the last minutes
  };
  for (const char* cancel : cancels) {
    places::createSpecialPlaces();
    ASSERT_TRUE(runEditor("A" + first + cancel + "q")) << cancel;
    ASSERT_EQ(count(), 1) << cancel;
    EXPECT_STREQ(slot(0).name, "Kept");
    EXPECT_TRUE(pc_.input().scriptDone()) << cancel;
  }
}

TEST_F(Editor, DirectionWaitsForItsOwnLetters) {
  // Other letters, Enter and extended keys (Delete has the code of "S") are ignored.
  pc_.input().text("APond\ry5\rx\rE");
  pc_.input().extendedKey(83);
  pc_.input().text("s\r");
  pc_.input().extendedKey(83);
  ASSERT_TRUE(runEditor("nWnq"));
  ASSERT_EQ(count(), 1);
  EXPECT_EQ(slot(0).latitude, 3759);
  EXPECT_EQ(slot(0).longitude, 8430);
}

TEST_F(Editor, TheTwentyFirstPlaceEndsTheAddDialogAndTheTwentySecondIsRefused) {
  fillPlaces(20);
  // "A", the 21st place by direct entry, then no "Care to add another?": the next
  // question is add, delete or quit, where "A" is refused.
  EXPECT_FALSE(runEditor("ALast\rn\r\r\r\r\rA"));
  EXPECT_EQ(count(), 21);
  EXPECT_TRUE(messageShown("Sorry, selections are limited to 21 maximum."));
}

TEST_F(Editor, FullTableRefusalKeepsTheTable) {
  fillPlaces(21);
  ASSERT_TRUE(runEditor("A q"));
  EXPECT_EQ(count(), 21);
  EXPECT_STREQ(slot(20).name, "Hole 21");
}

TEST_F(Editor, DeletingTheFirstOfThreeMovesTheOthersDown) {
  fillPlaces(3);
  places::Place second = slot(1), third = slot(2);
  ASSERT_TRUE(runEditor("D\rnq"));
  ASSERT_EQ(count(), 2);
  for (int i = 0; i < 2; ++i) {
    const places::Place& expected = i == 0 ? second : third;
    EXPECT_STREQ(slot(i).name, expected.name);
    EXPECT_EQ(std::tie(slot(i).latitude, slot(i).longitude, slot(i).timeZone),
              std::tie(expected.latitude, expected.longitude, expected.timeZone));
  }
}

TEST_F(Editor, DeletingSeveralInARowAndTheLastOne) {
  fillPlaces(3);
  // "b" deletes Hole 2, "y" another, Enter takes the first (Hole 1), "y", Enter the last.
  ASSERT_TRUE(runEditor("Dby\ry\rDxq"));  // then "D" is refused, "x" closes the box
  EXPECT_EQ(count(), 0);
  EXPECT_TRUE(pc_.input().scriptDone());
}

TEST_F(Editor, EmptyTableRefusesDeletion) {
  EXPECT_TRUE(runEditor("x"));  // anything but "A" leaves at once
  EXPECT_TRUE(pc_.input().scriptDone());
  places::createSpecialPlaces();
  EXPECT_FALSE(runEditor("A\x1b" "D"));
  EXPECT_TRUE(messageShown("Sorry, there are no places to be removed!"));
}

TEST_F(Editor, LocationsListShowsThePlacesAndIsRebuiltAfterAnAddition) {
  fillPlaces(2);
  EXPECT_FALSE(runEditor("ANew\rn\r\r\r\r\r"));
  // The list at row 1, column 20, double across, titled, now with the new place.
  EXPECT_EQ(harness::charAt(1, 20), 0xD5);
  EXPECT_NE(harness::screenText(1, 20, 30).find("Locations"), std::string::npos);
  EXPECT_EQ(harness::screenText(2, 21, 12), " A. Hole 1  ");
  EXPECT_EQ(harness::screenText(4, 21, 12), " C. New     ");
  EXPECT_EQ(harness::attrAt(2, 22), 0x70);
  EXPECT_EQ(harness::attrAt(1, 20), 0x3F);
  // And the question that follows an addition.
  EXPECT_TRUE(messageShown("Care to add another? Y/n:"));
}

using EditorMilesPass = EditorStops;
TEST_P(EditorMilesPass, ShowsTheSentenceAndItsHint) {
  EXPECT_FALSE(runEditor(GetParam().keys));
  // "Pond is ___ miles     of Lexington" from interior column 1 of the window at column 10.
  // The number field lies over the "___", the hint inside the blanks after "miles".
  EXPECT_EQ(harness::screenText(12, 12, 34),
            std::string("Pond is 0   miles ") + GetParam().hint + " of Lexington");
  EXPECT_EQ(harness::attrAt(12, 11 + 4 + 15), 0x6F);
  EXPECT_EQ(harness::attrAt(12, 11 + 4 + 5), 0x6F);  // the number field over the "___"
  EXPECT_EQ(harness::screenText(12, 11 + 4 + 5, 3), "0  ");
}

INSTANTIATE_TEST_SUITE_P(Passes, EditorMilesPass,
                         ::testing::Values(EditorCase{"NorthSouth", "APond\ry", "N/S"},
                                           EditorCase{"EastWest", "APond\ry3\rn", "E/W"}),
                         caseName);

TEST_F(Editor, DirectEntryPromptsFromColumnOneWithTheFieldAtColumnFiftyFour) {
  EXPECT_FALSE(runEditor("AX\rn"));
  EXPECT_EQ(harness::screenText(12, 12, 42), "Please input the Time Zone for this area :");
  EXPECT_EQ(harness::screenText(12, 11 + 54, 2), "5 ");
  EXPECT_EQ(harness::attrAt(12, 11 + 54), 0x6F);
}

TEST_F(Editor, DirectEntryOutOfRangeIsAskedAgain) {
  EXPECT_FALSE(runEditor("AX\rn4\r"));
  EXPECT_NE(harness::screenText(13, 10, 61).find(" Out of Range, Rekey "), std::string::npos);
}

TEST_F(Editor, LongNamesAreCutAtTheWindowEdgeNotWrapped) {
  fillPlaces(1);
  std::strcpy(places::specialPlaces().slots[0].name, "Twenty Characters Ok");
  selection::Selection& s = selection::current();
  s.areaIndex = places::areaCount(s.regionIndex);
  s.placeIndex = 0;
  places::deriveSelection();
  EXPECT_FALSE(runEditor("AAnother Twenty Chars\ry"));
  EXPECT_EQ(harness::screenText(12, 11, 59), " Another Twenty Chars is 0   miles N/S of Twenty Character ");
  EXPECT_EQ(harness::charAt(13, 11), 0xCD);  // the bottom frame, no wrapped line
}

TEST_F(Editor, NamesBeginningWithDashOrHashCannotBeChosen) {
  fillPlaces(3);
  std::strcpy(places::specialPlaces().slots[0].name, "-Divider");
  std::strcpy(places::specialPlaces().slots[1].name, "#Hidden");
  // In the delete list: "a" and "b" do nothing, the highlight starts on the third.
  EXPECT_FALSE(runEditor("Dab"));
  EXPECT_EQ(harness::charAt(2, 20), 0xC6);  // a divider joins the frame on row 2
  EXPECT_EQ(harness::screenText(3, 21, 10), " B. Hidden");
  EXPECT_EQ(harness::attrAt(4, 22), 0x4E);
}

TEST_F(Editor, DashAndHashPlacesStayWhenTheOtherIsDeleted) {
  fillPlaces(3);
  std::strcpy(places::specialPlaces().slots[0].name, "-Divider");
  std::strcpy(places::specialPlaces().slots[1].name, "#Hidden");
  ASSERT_TRUE(runEditor("Dab\rnq"));
  ASSERT_EQ(count(), 2);
  EXPECT_STREQ(slot(0).name, "-Divider");
  EXPECT_STREQ(slot(1).name, "#Hidden");
}

TEST_F(Editor, AddedPlacesSurviveARestartThroughTheProfile) {
  const harness::TempDir dir("special_places");
  ASSERT_FALSE(dir.path().empty());
  const std::string path = dir.file("userpro.fil");
  ASSERT_TRUE(runEditor(addByMiles("My pond", "10", 'n', "0", 'w') + "yCamp\rn6\r37\r5\r88\r7\rnq"));
  ASSERT_EQ(places::writeProfile(path.c_str()), 0);

  places::createSpecialPlaces();
  places::readProfile(path.c_str());
  ASSERT_EQ(count(), 2);
  EXPECT_STREQ(slot(0).name, "My pond");
  EXPECT_EQ(std::tie(slot(0).latitude, slot(0).longitude), std::make_tuple(int16_t{3812}, int16_t{8430}));
  EXPECT_STREQ(slot(1).name, "Camp");
  EXPECT_EQ(std::tie(slot(1).latitude, slot(1).longitude, slot(1).timeZone),
            std::make_tuple(int16_t{3705}, int16_t{8807}, int16_t{6}));
  EXPECT_STREQ(selection::current().placeName, "Lexington");
}

// A Selection on a special place, slot 1 of three.
void selectSpecialPlace(int16_t slot) {
  selection::Selection& s = selection::current();
  s.regionIndex = 4;
  s.areaIndex = places::areaCount(4);
  s.placeIndex = slot;
  places::deriveSelection();
}

TEST_F(Editor, SelectionFollowsItsPlaceOrFallsBackWhenItIsRemoved) {
  struct Case {
    int16_t removed;
    int16_t region, area, place;
    const char* name;
    int moved;
  } cases[] = {
      {0, 4, -1, 0, "Hole 2", 0},  // a place below moved it down one slot
      {2, 4, -1, 1, "Hole 2", 0},  // a place above leaves it alone
      {1, 0, 0, 0, nullptr, 1},    // its own place: the table's first town
  };
  for (const Case& c : cases) {
    fillPlaces(3);
    selectSpecialPlace(1);
    EXPECT_EQ(places::removeSpecialPlace(c.removed), c.moved);
    const selection::Selection& s = selection::current();
    int16_t area = c.area < 0 ? places::areaCount(4) : c.area;
    EXPECT_EQ(std::tie(s.regionIndex, s.areaIndex, s.placeIndex), std::tie(c.region, area, c.place));
    EXPECT_STREQ(s.placeName, c.name ? c.name : places::townName(0, 0, 0));
    EXPECT_EQ(s.latitude, c.name ? 3701 : places::townLatitude(0, 0, 0));
  }
  // A Selection on a town is never touched.
  fillPlaces(3);
  selectTown("Lexington");
  EXPECT_EQ(places::removeSpecialPlace(0), 0);
  EXPECT_STREQ(selection::current().placeName, "Lexington");
}

TEST_F(Editor, RemovingAPlaceSaysWhetherTheSelectionMoved) {
  struct Case {
    const char* keys;  // the Selection is on slot 1, "Hole 2"
    bool moved;
    const char* placeName;  // nullptr: the table's first town
  } cases[] = {{"Db\rq", true, nullptr}, {"Dc\rq", false, "Hole 2"}};
  for (const Case& c : cases) {
    fillPlaces(3);
    selectSpecialPlace(1);
    textui::putStringAt(2, 10, "old status");
    ASSERT_TRUE(runEditor(c.keys)) << c.keys;
    EXPECT_EQ(count(), 2) << c.keys;
    EXPECT_EQ(selectionMoved_, c.moved) << c.keys;
    // The status lines are the main menu's to redraw.
    EXPECT_EQ(harness::screenText(2, 10, 10), "old status") << c.keys;
    EXPECT_STREQ(selection::current().placeName,
                 c.placeName != nullptr ? c.placeName : places::townName(0, 0, 0))
        << c.keys;
  }
}

}  // namespace
