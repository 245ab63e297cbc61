// Test helper: the place part of the one Selection as a single value to compare and print.
#pragma once
#include <ostream>
#include <string>

#include "selection/selection.h"

namespace harness {

// The Selection's place identity and the fields derived from it, in its own order.
struct SelectedPlace {
  int region, area, place;
  std::string areaName, placeName;
  int latitude, longitude, timeZone;
  bool operator==(const SelectedPlace&) const = default;
};

// The place the Selection holds now.
inline SelectedPlace selectedPlace() {
  const selection::Selection& s = selection::current();
  return {s.regionIndex, s.areaIndex, s.placeIndex,
          s.areaName ? s.areaName : "(null)", s.placeName ? s.placeName : "(null)",
          s.latitude, s.longitude, s.timeZone};
}

inline std::ostream& operator<<(std::ostream& out, const SelectedPlace& p) {
  return out << "{" << p.region << ", " << p.area << ", " << p.place << ", \"" << p.areaName
             << "\", \"" << p.placeName << "\", " << p.latitude << ", " << p.longitude << ", "
             << p.timeZone << "}";
}

}  // namespace harness
