// The name search: the towns' codes made once, matching and narrowing, the name window and the result menu.
#include "places/name_search.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "places/gazetteer.h"
#include "places/message_box.h"
#include "places/selected_place.h"
#include "platform/pc/key_codes.h"
#include "selection/selection.h"
#include "textui/frames.h"
#include "textui/line_editor.h"
#include "textui/menus.h"
#include "textui/windows.h"

namespace places {
namespace {

constexpr const char* NAME_TEMPLATE = "....................";
constexpr int NAME_WIDTH = 20;
constexpr const char* NAME_PROMPT = "Please input a name for searching: ";
constexpr int NAME_FIELD_COLUMN = 36;
constexpr const char* NOTHING_FOUND = " Sorry, none of the databased selections are similar. ";
constexpr const char* RESULT_TITLE = " ENT keeps ESC exits ";
constexpr const char* MORE_FOOTER = " More! ";
constexpr int RESULT_ROW = 0;
constexpr int RESULT_COLUMN = 20;
// A town's name (19), ", " and its area's name (16), with room to spare.
constexpr int RESULT_TEXT_SIZE = 48;
constexpr int LETTER_COUNT = 26;

// The name typed in the one-line window; false after Escape.
bool askForName(char* typed) {
  int window = textui::openWindow(11, 10, 13, 70, textui::FRAME_DOUBLE_ACROSS);
  if (window < 0) return false;
  textui::windowPrintAt(window, 0, 1, NAME_PROMPT);
  int answer = textui::editLine(window, 0, NAME_FIELD_COLUMN, NAME_WIDTH, typed, NAME_TEMPLATE);
  textui::closeWindow(window);
  return answer != pc::KEY_ESCAPE;
}

// Offers the candidates in a menu and derives the Selection from the one chosen; false
// when the menu could not be opened.
bool offerResults(const SearchResult& result) {
  int count = static_cast<int>(result.candidates.size());
  char texts[MAX_SEARCH_RESULTS][RESULT_TEXT_SIZE];
  const char* items[MAX_SEARCH_RESULTS];
  for (int i = 0; i < count; ++i) {
    const SearchCandidate& c = result.candidates[static_cast<size_t>(i)];
    std::snprintf(texts[i], RESULT_TEXT_SIZE, "%s, %s", c.name, areaName(c.regionIndex, c.areaIndex));
    items[i] = texts[i];
  }
  int menu = textui::createMenu(RESULT_ROW, RESULT_COLUMN, RESULT_TITLE, count, items, textui::FRAME_SINGLE);
  if (menu < 0) return false;
  if (result.cut) textui::windowFooter(textui::menuRecord(menu).window, MORE_FOOTER, textui::BORDER_CENTRE);
  textui::confineMouseToMenu(RESULT_ROW, RESULT_COLUMN, count, items);
  int choice = textui::runMenu(menu, 0);
  if (choice >= 0 && choice < count) {
    const SearchCandidate& c = result.candidates[static_cast<size_t>(choice)];
    selection::Selection& s = selection::current();
    s.regionIndex = c.regionIndex;
    s.areaIndex = c.areaIndex;
    s.placeIndex = c.placeIndex;
    deriveSelection();
  }
  textui::closeMenu(menu);
  return true;
}

}  // namespace

const std::vector<SearchCandidate>& codedTowns() {
  static const std::vector<SearchCandidate> towns = [] {
    std::vector<SearchCandidate> coded;
    const Gazetteer& g = gazetteer();
    for (int16_t r = 0; r < g.regionCount; ++r) {
      const Region& region = g.regions[r];
      for (int16_t a = 0; a < region.areaCount; ++a) {
        const Area& area = region.areas[a];
        for (int16_t t = 0; t < area.townCount; ++t) {
          SearchCandidate c{area.towns[t].name, {}, r, a, t};
          if (makeNameSoundCode(c.name, c.soundCode) > 0) coded.push_back(c);
        }
      }
    }
    return coded;
  }();
  return towns;
}

namespace {

// The positions in codedTowns() of the towns whose code begins with each letter, in
// gazetteer order: those of letter L are positions[start[L - 'A']] up to
// positions[start[L - 'A' + 1]].
struct TownsByLetter {
  std::vector<uint32_t> positions;
  size_t start[LETTER_COUNT + 1];
};

const TownsByLetter& townsByLetter() {
  static const TownsByLetter byLetter = [] {
    const std::vector<SearchCandidate>& towns = codedTowns();
    TownsByLetter index{};
    for (int letter = 0; letter < LETTER_COUNT; ++letter) {
      index.start[letter] = index.positions.size();
      for (size_t i = 0; i < towns.size(); ++i)
        if (towns[i].soundCode[0] == 'A' + letter) index.positions.push_back(static_cast<uint32_t>(i));
    }
    index.start[LETTER_COUNT] = index.positions.size();
    return index;
  }();
  return byLetter;
}

}  // namespace

void findSoundAlikes(const char* typed, SearchResult& result) {
  result.candidates.clear();
  result.cut = false;
  char searchCode[SOUND_CODE_LENGTH + 1];
  if (makeSoundCode(typed, searchCode) < 0) return;
  // A town matches only a code that begins with its own code's letter, so only the towns
  // of that letter are looked at; they come in gazetteer order.
  if (searchCode[0] < 'A' || searchCode[0] > 'Z') return;
  const std::vector<SearchCandidate>& towns = codedTowns();
  const TownsByLetter& byLetter = townsByLetter();
  const int letter = searchCode[0] - 'A';
  for (size_t k = byLetter.start[letter]; k < byLetter.start[letter + 1]; ++k) {
    const SearchCandidate& town = towns[byLetter.positions[k]];
    if (soundCodesMatch(town.soundCode, searchCode)) result.candidates.push_back(town);
  }
  narrowCandidates(result, typed);
}

void narrowCandidates(SearchResult& result, const char* typed) {
  std::vector<SearchCandidate>& list = result.candidates;
  size_t typedLength = std::strlen(typed);
  for (size_t i = 1; i < typedLength && list.size() > MAX_SEARCH_RESULTS; ++i) {
    // One walk: removals stop the moment no more than MAX_SEARCH_RESULTS remain, and
    // the rest of the list stays as it is.
    size_t remaining = list.size();
    size_t kept = 0;
    for (size_t j = 0; j < list.size(); ++j) {
      // A name shorter than i + 1 has no character at i: its end comes first.
      bool stays = std::memchr(list[j].name, '\0', i + 1) == nullptr && list[j].name[i] == typed[i];
      if (!stays && remaining > MAX_SEARCH_RESULTS) {
        --remaining;
        continue;
      }
      list[kept++] = list[j];
    }
    list.resize(kept);
  }
  if (list.size() > MAX_SEARCH_RESULTS) {
    result.cut = true;
    list.erase(list.begin(), list.end() - MAX_SEARCH_RESULTS);
  }
}

bool searchByName() {
  textui::setMenuColours(textui::LIST_MENU_COLOURS);
  char typed[NAME_WIDTH + 1];
  if (!askForName(typed)) return false;

  SearchResult result;
  findSoundAlikes(typed, result);
  if (result.candidates.empty()) {
    messageBox(NOTHING_FOUND);
    return false;
  }
  return offerResults(result);
}

}  // namespace places
