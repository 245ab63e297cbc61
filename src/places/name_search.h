// The sound-alike search of the gazetteer by a typed town name, and its main-menu screen.
#pragma once
#include <cstdint>
#include <vector>

#include "places/sound_code.h"

namespace places {

// The most results a menu can show on the 25-row screen.
constexpr int MAX_SEARCH_RESULTS = 23;

// One town that sounds like the typed name.
struct SearchCandidate {
  const char* name;  // the gazetteer's own text
  char soundCode[SOUND_CODE_LENGTH + 1];
  int16_t regionIndex;
  int16_t areaIndex;
  int16_t placeIndex;
};

struct SearchResult {
  std::vector<SearchCandidate> candidates;  // in gazetteer order
  bool cut;  // more than MAX_SEARCH_RESULTS were left after the typed letters: only the last shown
};

// Every gazetteer town with its sound code, in gazetteer order; the codes are made on the
// first call and kept. A town whose name is too long to code is left out.
const std::vector<SearchCandidate>& codedTowns();

// Keeps the coded towns (codedTowns()) that sound like typed, in gazetteer order; a long
// list is narrowed by the typed characters from the second on (each must stand at the same
// position of the name, exact byte), position after position, down to MAX_SEARCH_RESULTS;
// what is still too long keeps its last MAX_SEARCH_RESULTS and is marked cut. A typed text
// too long to code finds nothing.
void findSoundAlikes(const char* typed, SearchResult& result);

// The narrowing and cut of findSoundAlikes on a list already in gazetteer order: while
// more than MAX_SEARCH_RESULTS remain, for position i = 1, 2, ... below the typed length
// the list is walked from its start and every candidate whose name lacks typed[i] at
// position i is removed, until only MAX_SEARCH_RESULTS remain; a list still too long
// then keeps its last MAX_SEARCH_RESULTS and is marked cut.
void narrowCandidates(SearchResult& result, const char* typed);

// The main-menu action "Search DataBase for a Specific name": asks for a name, offers the
// towns that sound like it ("name, area") and sets the Selection to the one chosen.
// Gives true when it offered the result menu (the main screen's status lines then show
// the Selection again), false after Escape at the name or the box that says nothing was
// found.
bool searchByName();

}  // namespace places
