// Expansion of printer control templates: placeholders and formats, the positioning segments.
#pragma once
#include <cstdint>
#include <vector>

#include "print/printer_definitions.h"

namespace print {

// What the placeholders of a template stand for, and what expanding them records.
struct TemplateValues {
  const DefinitionBlock* block = nullptr;  // H, R and V, and the data-byte transformation
  int columnCount = 0;    // C: printer columns in the current line
  int lineBytes = 0;      // W: data bytes in the current line
  int x = 0;              // X: horizontal position
  int y = 0;              // Y: vertical position
  bool lastPlane = true;  // S sends "W" for the last colour plane, "V" before it
  int videoMode = 18;     // U and Z give the plane count of this mode
  int planeCount = 1;     // set by U and Z: the colour planes the print sends
  bool failed = false;    // set by a placeholder with an undefined format
};

// Colour planes of a video mode: 1 for 0..3 and 7, 2 for 4..6, 8 and 9, 4 for 10..16 and 18.
int planeCountForMode(int mode);

// Appends the bytes of the template that starts at tpl, up to its 0xFF terminator, with
// every placeholder "<" letter format ... ">" replaced by its value. A placeholder cut off
// by the terminator sends nothing.
void expandTemplate(const uint8_t* tpl, TemplateValues& values, std::vector<uint8_t>& out);

// The largest positioning unit; a larger number in a template counts as this one.
constexpr long POSITIONING_UNIT_LIMIT = 32767;

// Appends the positioning template: its "||" segments, each with an optional leading
// "n:" (the positioning unit in steps per inch, at most POSITIONING_UNIT_LIMIT) that scales
// the offset (x, y), given in hundredths of an inch, for its X and Y placeholders. A segment is sent only when its
// last X or Y value is not 0, or, without X and Y, when n is not 0.
void expandPositioning(const uint8_t* tpl, int x, int y, TemplateValues& values,
                       std::vector<uint8_t>& out);

}  // namespace print
