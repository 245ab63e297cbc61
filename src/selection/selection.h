// The one Selection of place and day, the fixed year and its month tables.
#pragma once
#include <cstdint>

namespace selection {

constexpr int16_t SELECTION_YEAR = 1994;

struct Selection {
  // The place's identity. areaIndex equal to the region's area count means the user's
  // own places, and placeIndex is then a slot of the special places.
  int16_t regionIndex;
  int16_t areaIndex;
  int16_t placeIndex;
  // Derived from the three indices by places::deriveSelection and by nothing else. The two
  // names point at the stored text (the gazetteer, or a special place's name buffer).
  const char* areaName;
  const char* placeName;
  int16_t latitude;   // degrees * 100 + minutes, north
  int16_t longitude;  // degrees * 100 + minutes, west positive
  int16_t timeZone;   // whole hours behind Greenwich
  // The day, always in SELECTION_YEAR.
  int16_t month;         // 0 = January
  int16_t day;           // 1 .. monthLength[month]
  int16_t firstWeekday;  // weekday of the 1st of month, 0 = Sunday
};

// The one Selection; every field starts zero (the names empty) until the profile is read.
Selection& current();

extern const char* const monthNames[12];
extern int16_t monthLength[12];  // February is the one entry ever changed

// Sets February's length for SELECTION_YEAR (29 in a leap year, else 28).
void fixFebruaryLength();

// The weekday (0 = Sunday) of the 1st of month (0..11) in SELECTION_YEAR.
int16_t weekdayOfFirst(int16_t month);

// Back to the start of the program: every field of the Selection zero, the names empty.
void resetSelection();

}  // namespace selection
