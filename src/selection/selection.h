// The one Selection of place and day, its year and the month tables of that year.
#pragma once
#include <cstdint>

namespace selection {

// The year of the predictions unless the user asks for another, and the years one may ask for.
constexpr int16_t SELECTION_YEAR = 1994;
constexpr int16_t FIRST_YEAR = 1900;
constexpr int16_t LAST_YEAR = 2099;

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
  // The day, in year.
  int16_t month;         // 0 = January
  int16_t day;           // 1 .. monthLength[month]
  int16_t firstWeekday;  // weekday of the 1st of month, 0 = Sunday
  int16_t year;          // FIRST_YEAR .. LAST_YEAR; SELECTION_YEAR unless set at start-up
};

// The one Selection; every field but the year starts zero (the names empty) until the
// profile is read, the year at SELECTION_YEAR.
Selection& current();

extern const char* const monthNames[12];
extern int16_t monthLength[12];  // February is the one entry ever changed

// Sets February's length for the Selection's year (29 in a leap year, else 28).
void fixFebruaryLength();

// The weekday (0 = Sunday) of the 1st of month (0..11) in the Selection's year.
int16_t weekdayOfFirst(int16_t month);

// Reads a year as the command line gives it: digits only, FIRST_YEAR to LAST_YEAR. False
// for anything else, with year left alone.
bool parseYear(const char* text, int& year);
// Why a text is no such year ("is not a number", "is not 1900 to 2099"), or nullptr.
const char* yearProblem(const char* text);

// Back to the start of the program: every field of the Selection zero, the names empty,
// the year SELECTION_YEAR.
void resetSelection();

}  // namespace selection
