// Tests of the sound-alike name search: the result lists on the real gazetteer, the narrowing walk, and the screen.
#include "places/name_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "harness/headless_pc.h"
#include "harness/script_run.h"
#include "harness/selected_place.h"
#include "places/gazetteer.h"
#include "places/selected_place.h"
#include "places/special_places.h"
#include "selection/selection.h"
#include "textui/screen.h"

namespace {

using places::SearchCandidate;
using places::SearchResult;

std::vector<std::string> namesOf(const SearchResult& result) {
  std::vector<std::string> names;
  for (const SearchCandidate& c : result.candidates) names.push_back(c.name);
  return names;
}

SearchResult search(const char* typed) {
  SearchResult result;
  places::findSoundAlikes(typed, result);
  return result;
}

bool inGazetteerOrder(const SearchResult& result) {
  for (size_t i = 1; i < result.candidates.size(); ++i) {
    const SearchCandidate& a = result.candidates[i - 1];
    const SearchCandidate& b = result.candidates[i];
    if (std::tie(a.regionIndex, a.areaIndex, a.placeIndex) >= std::tie(b.regionIndex, b.areaIndex, b.placeIndex))
      return false;
  }
  return true;
}

// Every town whose own code begins with codeStart (a whole code or its first characters),
// walking the gazetteer.
std::vector<std::string> townsCoded(const char* codeStart) {
  std::vector<std::string> names;
  for (int16_t r = 0; r < places::regionCount(); ++r)
    for (int16_t a = 0; a < places::areaCount(r); ++a)
      for (int16_t t = 0; t < places::townCount(r, a); ++t) {
        char own[5];
        places::makeNameSoundCode(places::townName(r, a, t), own);
        if (std::strncmp(own, codeStart, std::strlen(codeStart)) == 0)
          names.push_back(places::townName(r, a, t));
      }
  return names;
}

// "name, area" of each result, in order.
std::vector<std::string> entriesOf(const SearchResult& result) {
  std::vector<std::string> entries;
  for (const SearchCandidate& c : result.candidates)
    entries.push_back(std::string(c.name) + ", " + places::areaName(c.regionIndex, c.areaIndex));
  return entries;
}

TEST(FindSoundAlikes, FullNameFindsEveryTownOfItsCodeInEitherCase) {
  SearchResult upper = search("Lexington");
  SearchResult lower = search("lexington");
  EXPECT_EQ(namesOf(upper), townsCoded("L252"));
  EXPECT_EQ(entriesOf(upper),
            (std::vector<std::string>{"Logansport, Butler J-Q", "Lexington, Fayette I-M",
                                      "Lexington Manor, Fayette I-M", "Lykins, Magoffin G-L",
                                      "Licking River, Morgan I-O"}));
  EXPECT_EQ(namesOf(lower), namesOf(upper));
  EXPECT_FALSE(upper.cut);
  ASSERT_EQ(upper.candidates.size(), 5u);
  const SearchCandidate& lexington = upper.candidates[1];
  EXPECT_STREQ(lexington.soundCode, "L252");
  EXPECT_STREQ(places::townName(lexington.regionIndex, lexington.areaIndex, lexington.placeIndex), "Lexington");
}

TEST(FindSoundAlikes, MisspeltNamesFindTheTown) {
  for (const char* typed : {"Lecsington", "Lexingtin", "Lexxington"}) {
    std::vector<std::string> names = namesOf(search(typed));
    EXPECT_NE(std::find(names.begin(), names.end(), "Lexington"), names.end()) << typed;
  }
}

TEST(FindSoundAlikes, ShortCodeMatchesEveryNameBeginningTheSameWay) {
  // Iv codes as I100 and Yo as Y000: every town coded I1.. (6) or Y... (exactly 23, as many
  // as a menu holds), so nothing narrows.
  for (const auto& [typed, codeStart, count] :
       {std::tuple{"Iv", "I1", 6u}, std::tuple{"Yo", "Y", 23u}}) {
    SearchResult result = search(typed);
    EXPECT_FALSE(result.cut) << typed;
    EXPECT_EQ(namesOf(result), townsCoded(codeStart)) << typed;
    EXPECT_EQ(result.candidates.size(), count) << typed;
  }
}

TEST(FindSoundAlikes, NarrowingStopsTheMomentTwentyThreeRemain) {
  // Lex (L200) matches the 79 towns coded L2..; the walk along position 1 drops those
  // without "e" there from the start (La Center, Lucas, ...) and stops once 23 remain,
  // keeping the later ones without "e" (Low Gap, Lisman, Lucky).
  ASSERT_EQ(townsCoded("L2").size(), 79u);
  SearchResult result = search("Lex");
  std::vector<std::string> names = namesOf(result);
  ASSERT_EQ(names.size(), 23u);
  EXPECT_FALSE(result.cut);
  EXPECT_EQ(names.front(), "Lecta");
  for (const char* gone : {"La Center", "Lucas", "Logansport"})
    EXPECT_EQ(std::find(names.begin(), names.end(), gone), names.end()) << gone;
  for (const char* kept : {"Lexington", "Low Gap", "Lisman", "Lucky"})
    EXPECT_NE(std::find(names.begin(), names.end(), kept), names.end()) << kept;
  EXPECT_TRUE(inGazetteerOrder(result));
}

TEST(FindSoundAlikes, TooManyAfterTheTypedLettersKeepsTheLastTwentyThree) {
  // "S" has no letter to narrow by; "Be" still leaves more than 23 names with "e" second.
  for (const char* typed : {"S", "Be"}) {
    SearchResult result = search(typed);
    ASSERT_EQ(result.candidates.size(), 23u) << typed;
    EXPECT_TRUE(result.cut) << typed;
    EXPECT_TRUE(inGazetteerOrder(result)) << typed;
    for (const SearchCandidate& c : result.candidates) {
      EXPECT_EQ(c.name[0], typed[0]) << c.name;
      if (typed[1] != '\0') {
        EXPECT_EQ(c.name[1], typed[1]) << c.name;
      }
    }
  }
  // The last 23 of all towns coded S...: the last town of the table so coded is kept.
  SearchResult s = search("S");
  const SearchCandidate& last = s.candidates.back();
  for (int16_t r = last.regionIndex; r < places::regionCount(); ++r)
    for (int16_t a = r == last.regionIndex ? last.areaIndex : 0; a < places::areaCount(r); ++a)
      for (int16_t t = (r == last.regionIndex && a == last.areaIndex) ? last.placeIndex + 1 : 0;
           t < places::townCount(r, a); ++t)
        EXPECT_NE(places::townName(r, a, t)[0], 'S') << places::townName(r, a, t);
}

TEST(FindSoundAlikes, NamesThatSoundLikeNothingFindNothing) {
  for (const char* typed : {"Xyz", "....................", "", "9Lexington"})
    EXPECT_TRUE(search(typed).candidates.empty()) << typed;
  std::string tooLong(31, 'L');
  EXPECT_TRUE(search(tooLong.c_str()).candidates.empty());
}

// A list of candidates with the given names, in that order.
SearchResult fixture(const std::vector<const char*>& names) {
  SearchResult result{{}, false};
  int16_t i = 0;
  for (const char* name : names) result.candidates.push_back({name, "X000", 0, 0, i++});
  return result;
}

TEST(CodedTowns, HoldEveryGazetteerTownInOrderWithItsOwnCode) {
  const std::vector<SearchCandidate>& towns = places::codedTowns();
  size_t i = 0;
  for (int16_t r = 0; r < places::regionCount(); ++r)
    for (int16_t a = 0; a < places::areaCount(r); ++a)
      for (int16_t t = 0; t < places::townCount(r, a); ++t, ++i) {
        ASSERT_LT(i, towns.size());
        const SearchCandidate& c = towns[i];
        EXPECT_EQ(c.name, places::townName(r, a, t));
        EXPECT_EQ(std::tie(c.regionIndex, c.areaIndex, c.placeIndex), std::tie(r, a, t));
        char own[5];
        places::makeNameSoundCode(c.name, own);
        EXPECT_STREQ(c.soundCode, own) << c.name;
      }
  EXPECT_EQ(i, towns.size());
  EXPECT_EQ(&places::codedTowns(), &towns);
}

TEST(FindSoundAlikes, MatchesAreEveryTownThatSoundsLikeTheTextInGazetteerOrder) {
  // Every town of every area walked in order and asked soundsLike: what the search keeps
  // before any narrowing, for texts of each kind of code.
  using Place = std::tuple<int16_t, int16_t, int16_t>;
  for (const char* typed : {"Lexington", "Lex", "Crow Valley", "Sawyer", "Witt", "Iv", "Yo", "Zo",
                            "Tymczak", "Pfister", "O'Bannon", "lexington", "'Lex", "Xyz"}) {
    SCOPED_TRACE(typed);
    char code[5];
    ASSERT_GT(places::makeSoundCode(typed, code), 0);
    std::vector<Place> walked;
    for (int16_t r = 0; r < places::regionCount(); ++r)
      for (int16_t a = 0; a < places::areaCount(r); ++a)
        for (int16_t t = 0; t < places::townCount(r, a); ++t)
          if (places::soundsLike(places::townName(r, a, t), code)) walked.emplace_back(r, a, t);
    std::vector<Place> found;
    for (const SearchCandidate& c : search(typed).candidates)
      found.emplace_back(c.regionIndex, c.areaIndex, c.placeIndex);
    if (walked.size() <= places::MAX_SEARCH_RESULTS) {
      EXPECT_EQ(found, walked);
    } else {
      // Narrowed: what stays is a part of the walk, in its order.
      EXPECT_EQ(found.size(), places::MAX_SEARCH_RESULTS);
      EXPECT_TRUE(std::is_sorted(found.begin(), found.end()));
      EXPECT_TRUE(std::includes(walked.begin(), walked.end(), found.begin(), found.end()));
    }
  }
}

TEST(NarrowCandidates, WalksPositionAfterPositionAndStopsMidWalk) {
  // 27 names: position 1 ("a") removes three, not enough; position 2 ("b") then removes
  // from the start until 23 remain, keeping a later name without "b".
  std::vector<const char*> names = {"Xyz", "Xab", "Xq", "Xa", "Xac", "X"};
  for (int i = 0; i < 21; ++i) names.push_back("Xab");
  SearchResult result = fixture(names);
  places::narrowCandidates(result, "Xab");
  std::vector<int16_t> kept;
  for (const SearchCandidate& c : result.candidates) kept.push_back(c.placeIndex);
  // Removed: 0 (Xyz, no "a"), 2 (Xq), 5 (X: too short); then 3 (Xa: too short at 2) and
  // 23 remain, so 4 (Xac) stays.
  ASSERT_EQ(kept.size(), 23u);
  EXPECT_EQ(kept[0], 1);
  EXPECT_EQ(kept[1], 4);
  EXPECT_EQ(kept[2], 6);
  EXPECT_FALSE(result.cut);
}

TEST(NarrowCandidates, ComparesBytesExactlyAndCutsWhatIsLeft) {
  std::vector<const char*> names;
  for (int i = 0; i < 30; ++i) names.push_back(i % 2 ? "Lex" : "LEx");
  SearchResult result = fixture(names);
  places::narrowCandidates(result, "lex");  // "e" matches the 15 "Lex" only
  ASSERT_EQ(result.candidates.size(), 23u);
  EXPECT_FALSE(result.cut);
  // A short list is left alone.
  SearchResult few = fixture({"Ab", "Cd"});
  places::narrowCandidates(few, "Zz");
  EXPECT_EQ(few.candidates.size(), 2u);
  // Nothing typed beyond the first letter: the last 23 stay.
  SearchResult many = fixture(names);
  places::narrowCandidates(many, "L");
  ASSERT_EQ(many.candidates.size(), 23u);
  EXPECT_TRUE(many.cut);
  EXPECT_EQ(many.candidates.front().placeIndex, 7);
}

// The search screen on a headless PC, with the Selection on the table's first town.
class SearchScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    places::createSpecialPlaces();
    selection::Selection& s = selection::current();
    s.regionIndex = s.areaIndex = s.placeIndex = 0;
    s.month = 4;
    s.day = 15;
    places::deriveSelection();
    // Left of every window of the search, inside what a status line redraw clears.
    marker_ = "status not drawn";
    textui::putStringAt(2, 2, marker_.c_str());
  }
  bool statusLinesUntouched() { return harness::screenText(2, 2, static_cast<int>(marker_.size())) == marker_; }
  // Runs the search until the script is used up while it waits; true when it ended.
  bool runSearch() {
    offered_ = false;
    return harness::endsWithinScript([this] { offered_ = places::searchByName(); });
  }

  harness::HeadlessPc pc_;
  std::string marker_;
  bool offered_ = false;  // what the last search gave: it offered the result menu
};

TEST_F(SearchScreen, AsksForTheNameInAOneLineWindow) {
  EXPECT_FALSE(runSearch());
  EXPECT_EQ(harness::screenText(12, 12, 35), "Please input a name for searching: ");
  EXPECT_EQ(harness::screenText(12, 47, 20), "....................");
  EXPECT_EQ(harness::attrAt(12, 47), 0x4E);
  EXPECT_EQ(harness::charAt(11, 10), 0xD5);  // double across the top, single down the sides
  EXPECT_EQ(harness::charAt(13, 70), 0xBE);
}

TEST_F(SearchScreen, ResultsShowAsNameAndAreaBelowTheTitle) {
  pc_.input().text("Lecsington\r");
  EXPECT_FALSE(runSearch());
  EXPECT_NE(harness::screenText(0, 20, 40).find(" ENT keeps ESC exits "), std::string::npos);
  EXPECT_EQ(harness::charAt(0, 20), 0xDA);  // single frame at row 0, column 20
  EXPECT_EQ(harness::screenText(1, 21, 26), " A. Logansport, Butler J-Q");
  EXPECT_EQ(harness::screenText(2, 21, 26), " B. Lexington, Fayette I-M");
  EXPECT_EQ(harness::attrAt(1, 22), 0x4E);  // the first entry highlighted
  EXPECT_EQ(harness::attrAt(0, 20), 0x3F);
  EXPECT_TRUE(statusLinesUntouched());
}

TEST_F(SearchScreen, ChoosingAResultSetsTheSelectionAndSaysItOfferedResults) {
  pc_.input().text("Lecsington\rb");  // B, the second result: Lexington
  ASSERT_TRUE(runSearch());
  SearchResult lexington = search("Lexington");
  const SearchCandidate& town = lexington.candidates[1];
  EXPECT_EQ(harness::selectedPlace(),
            (harness::SelectedPlace{town.regionIndex, town.areaIndex, town.placeIndex, "Fayette I-M",
                                    "Lexington", 3803, 8430, 5}));
  EXPECT_TRUE(offered_);
  EXPECT_TRUE(statusLinesUntouched());     // the main menu redraws them
  EXPECT_EQ(harness::charAt(0, 20), ' ');  // the menu is gone
}

TEST_F(SearchScreen, EscapeInTheResultsKeepsTheSelectionButSaysItOfferedResults) {
  pc_.input().text("Lex\r");
  pc_.input().key(27);
  ASSERT_TRUE(runSearch());
  EXPECT_EQ(selection::current().placeIndex, 0);
  EXPECT_EQ(selection::current().areaIndex, 0);
  EXPECT_TRUE(offered_);
}

TEST_F(SearchScreen, TooManyResultsShowMoreInTheBottomFrame) {
  pc_.input().text("S\r");
  EXPECT_FALSE(runSearch());
  // 23 items on rows 1..23, the bottom frame on row 24.
  EXPECT_NE(harness::screenText(24, 20, 44).find(" More! "), std::string::npos);
  EXPECT_EQ(harness::screenText(23, 21, 4), " W. ");
}

TEST_F(SearchScreen, NothingFoundShowsSorryAndLeavesTheStatusLines) {
  const char* sorry = " Sorry, none of the databased selections are similar. ";
  pc_.input().text("Xyz\r");
  EXPECT_FALSE(runSearch());
  int length = static_cast<int>(std::strlen(sorry));
  EXPECT_EQ(harness::screenText(12, (76 - length) / 2 + 1, length), sorry);
  EXPECT_TRUE(statusLinesUntouched());
}

TEST_F(SearchScreen, EscapeOrNothingFoundEndsWithoutOfferingResults) {
  struct Case {
    const char* keys;
  } cases[] = {{"\x1b"}, {"Lex\x1b"}, {"Xyz\rx"}, {"\r "}};  // the last searches the 20 dots
  for (const Case& c : cases) {
    textui::putStringAt(2, 2, marker_.c_str());
    pc_.input().text(c.keys);
    EXPECT_TRUE(runSearch()) << c.keys;
    EXPECT_TRUE(pc_.input().scriptDone()) << c.keys;
    EXPECT_FALSE(offered_) << c.keys;
    EXPECT_TRUE(statusLinesUntouched()) << c.keys;
    EXPECT_EQ(selection::current().placeIndex, 0);
    EXPECT_EQ(harness::charAt(12, 11), ' ') << c.keys;  // every window closed
  }
}

}  // namespace
