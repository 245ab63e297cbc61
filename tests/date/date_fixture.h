// Test helper for the date screen: the Selection on a town of the gazetteer, on a date.
#pragma once
#include <cstdint>

#include "places/selected_place.h"
#include "selection/selection.h"

namespace date_test {

// The first town of the fourth region, with February's length for the year.
inline void selectTestTown() {
  selection::fixFebruaryLength();
  selection::Selection& s = selection::current();
  s.regionIndex = 3;
  s.areaIndex = 0;
  s.placeIndex = 0;
  places::deriveSelection();
}

inline void setDate(int16_t month, int16_t day) {
  selection::Selection& s = selection::current();
  s.month = month;
  s.day = day;
  s.firstWeekday = selection::weekdayOfFirst(month);
}

}  // namespace date_test
