// Expansion of the printer control templates: placeholders, formats, the palette and positioning.
#include "print/template_expansion.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdlib>

#include "print/data_byte_encoding.h"
#include "print/rounded_quotient.h"

namespace print {
namespace {

// Red, green and blue of the colour palette's first eight indices; 8..15 repeat them.
constexpr uint8_t PALETTE[8][3] = {{90, 88, 85}, {5, 6, 36},  {30, 53, 16}, {12, 39, 73},
                                   {53, 8, 14},  {65, 19, 43}, {89, 85, 19}, {4, 4, 6}};

uint8_t upper(uint8_t c) { return (c >= 'a' && c <= 'z') ? static_cast<uint8_t>(c - 32) : c; }

// One positioning offset in printer steps: units steps per inch times hundredths of an inch,
// held to the range of an int.
int scaledPosition(long unit, int hundredths) {
  // Rounds to the nearest step, halves away from zero: unit 9 at 50 hundredths is 450 / 100, which
  // gives 5.
  long steps = roundedQuotient(unit * hundredths, 100);
  return static_cast<int>(std::clamp(steps, static_cast<long>(INT_MIN), static_cast<long>(INT_MAX)));
}

// minDigits counts digits only, and the sign goes ahead of the padding: -5 with three digits
// becomes "-005".
void appendDecimal(long value, int minDigits, std::vector<uint8_t>& out) {
  char digits[24];
  auto result = std::to_chars(digits, digits + sizeof digits, std::labs(value));
  int length = static_cast<int>(result.ptr - digits);
  if (value < 0) out.push_back('-');
  for (int i = length; i < minDigits; ++i) out.push_back('0');
  out.insert(out.end(), digits, result.ptr);
}

// Collects the whole command first, so that its escape, digits and letter all pass through the
// definition's data-byte encoding. Without a block they go out as they are.
void appendPaletteCommand(int value, char parameter, const DefinitionBlock* block,
                          std::vector<uint8_t>& out) {
  std::vector<uint8_t> text = {0x1B, '*', 'v'};
  appendDecimal(value, 1, text);
  text.push_back(static_cast<uint8_t>(parameter));
  for (uint8_t b : text) {
    if (block != nullptr) {
      appendDataByte(*block, b, out);
    } else {
      out.push_back(b);
    }
  }
}

// The three components go out before the "I" command that carries their index. Index 9 takes row 9
// % 8 = 1, so it sends the same three values as index 1.
void appendPalette(const DefinitionBlock* block, std::vector<uint8_t>& out) {
  for (int i = 0; i < 16; ++i) {
    const uint8_t* rgb = PALETTE[i % 8];
    appendPaletteCommand(rgb[0], 'A', block, out);
    appendPaletteCommand(rgb[1], 'B', block, out);
    appendPaletteCommand(rgb[2], 'C', block, out);
    appendPaletteCommand(i, 'I', block, out);
  }
}

// Only the third byte varies, with the plane count. Unlike the palette, these bytes are appended
// without data-byte encoding.
void appendConfiguration(int planes, std::vector<uint8_t>& out) {
  const uint8_t block[18] = {0x00, 0x00, static_cast<uint8_t>(planes), 0x08, 0x08, 0x08,
                             0x00, 0x5A, 0x00, 0x58, 0x00, 0x55,
                             0x00, 0x04, 0x00, 0x04, 0x00, 0x06};
  out.insert(out.end(), block, block + sizeof block);
}

// Sends a value in a format; false for a format the language does not define.
bool appendFormatted(long value, uint8_t format, std::vector<uint8_t>& out) {
  // Examples: 42 in format '5' is "00042"; 300 is 0x01 0x2C in 'H' and 0x2C 0x01 in 'L'. 'C' keeps
  // only the low byte, and 'F' sends that many line feeds, none for zero or less.
  switch (format) {
    case '>':
    case '0':
    case 'A':
      appendDecimal(value, 1, out);
      return true;
    case '1':
    case '2':
    case '3':
    case '4':
    case '5':
      appendDecimal(value, format - '0', out);
      return true;
    case 'C':
      out.push_back(static_cast<uint8_t>(value & 0xFF));
      return true;
    case 'F':
      for (long i = 0; i < value; ++i) out.push_back(0x0A);
      return true;
    case 'H':
      out.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
      out.push_back(static_cast<uint8_t>(value & 0xFF));
      return true;
    case 'L':
      out.push_back(static_cast<uint8_t>(value & 0xFF));
      out.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
      return true;
    default:
      return false;
  }
}

// Expands one placeholder whose letter is at p (the "<" already passed), stopping at end.
// Returns the first byte after the placeholder, or end when it is cut off.
const uint8_t* expandPlaceholder(const uint8_t* p, const uint8_t* end, TemplateValues& values,
                                 std::vector<uint8_t>& out) {
  if (p >= end) return end;
  const uint8_t rawLetter = *p++;
  const uint8_t letter = upper(rawLetter);
  if (p >= end) return end;
  uint8_t format = upper(*p++);
  // In "<C>" the format byte is itself the closing '>', which is already consumed, so searching
  // for another would swallow the template text that follows. Otherwise everything between the
  // format and '>' is ignored.
  if (format != '>') {
    while (p < end && *p != '>') ++p;
    if (p >= end) return end;
    ++p;
  }
  const DefinitionBlock* block = values.block;
  // A missing block or a zero field falls back to 8 bits and 1 pin, which keeps the division for
  // 'P' away from zero.
  const int bits = block != nullptr && block->bitsPerByte != 0 ? block->bitsPerByte : 8;
  const int pins = block != nullptr && block->pinsPerPass != 0 ? block->pinsPerPass : 1;
  long value = 0;
  switch (letter) {
    case 'C': value = values.columnCount; break;
    case 'W': value = values.lineBytes; break;
    // Turns bytes per line back into dots across: 300 bytes of 8 bits with 24 pins give 100, and
    // 80 bytes with 1 pin give 640.
    case 'P': value = roundedQuotient(static_cast<long>(values.lineBytes) * bits, pins); break;
    case 'H':
    case 'R': value = block != nullptr ? block->horizontalDpi : 0; break;
    case 'V': value = block != nullptr ? block->verticalDpi : 0; break;
    case 'X': value = values.x; break;
    case 'Y': value = values.y; break;
    case 'U':
      // Expanding this placeholder also stores the count, which the raster builder reads to choose
      // between monochrome and colour buffers. The template holding it must therefore be sent
      // before the image is built.
      values.planeCount = planeCountForMode(values.videoMode);
      value = values.planeCount;
      break;
    case 'S':
      // The raster builder sets lastPlane before each line header, so the same template yields 'V'
      // for the earlier planes and 'W' for the last one.
      out.push_back(values.lastPlane ? 'W' : 'V');
      return p;
    case 'T':
      appendPalette(block, out);
      return p;
    case 'Z':
      // The block declares the planes per raster row, so the print sends as many.
      values.planeCount = planeCountForMode(values.videoMode);
      appendConfiguration(values.planeCount, out);
      return p;
    default:
      out.push_back(rawLetter);  // "<<C>" sends "<"
      return p;
  }
  // An undefined format sends nothing for this placeholder, but expansion goes on. The flag is
  // only ever set here, and sendTemplate carries it over to the job.
  if (!appendFormatted(value, format, out)) values.failed = true;
  return p;
}

// The template must contain TEMPLATE_END, as the scan has no other bound; that value therefore
// cannot occur as a byte inside a template.
const uint8_t* templateEnd(const uint8_t* tpl) {
  const uint8_t* end = tpl;
  while (*end != TEMPLATE_END) ++end;
  return end;
}

void expandRange(const uint8_t* p, const uint8_t* end, TemplateValues& values,
                 std::vector<uint8_t>& out) {
  while (p < end) {
    uint8_t c = *p++;
    if (c == '<') {
      p = expandPlaceholder(p, end, values, out);
    } else {
      out.push_back(c);
    }
  }
}

}  // namespace

// The modes graphicsVideoMode returns map to 4 planes for 18 and 16, and 2 for 6. Modes outside
// the listed ranges, 17 among them, count as one plane.
int planeCountForMode(int mode) {
  if ((mode >= 0 && mode <= 3) || mode == 7) return 1;
  if ((mode >= 4 && mode <= 6) || mode == 8 || mode == 9) return 2;
  if ((mode >= 10 && mode <= 16) || mode == 18) return 4;
  return 1;
}

void expandTemplate(const uint8_t* tpl, TemplateValues& values, std::vector<uint8_t>& out) {
  expandRange(tpl, templateEnd(tpl), values, out);
}

// Each segment reads "unit:body", with optional leading blanks. For "72:<Y3>" and y = 100 the
// position is 72 and "072" is sent; with y = 0 the segment is left out.
void expandPositioning(const uint8_t* tpl, int x, int y, TemplateValues& values,
                       std::vector<uint8_t>& out) {
  const uint8_t* end = templateEnd(tpl);
  const uint8_t* segment = tpl;
  while (segment < end) {
    const uint8_t* segmentEnd = segment;
    // Only a doubled bar separates segments; a single '|' stays part of the body.
    while (segmentEnd < end && !(segmentEnd[0] == '|' && segmentEnd + 1 < end && segmentEnd[1] == '|'))
      ++segmentEnd;

    const uint8_t* p = segment;
    while (p < segmentEnd && *p == ' ') ++p;
    long unit = 0;
    // The cap applies after every digit, so a long run of digits cannot keep growing the unit.
    for (; p < segmentEnd && *p >= '0' && *p <= '9'; ++p)
      unit = std::min(unit * 10 + (*p - '0'), POSITIONING_UNIT_LIMIT);
    if (p < segmentEnd && *p == ':') ++p;

    // Both positions are recomputed from this segment's own unit before its body is expanded,
    // because segments may count in different steps.
    values.x = scaledPosition(unit, x);
    values.y = scaledPosition(unit, y);
    // The last X or Y placeholder decides; a segment with neither is sent when n is not 0.
    bool hasPosition = false;
    long lastPosition = 0;
    for (const uint8_t* q = p; q + 1 < segmentEnd; ++q) {
      if (*q != '<') continue;
      uint8_t letter = upper(q[1]);
      if (letter == 'X' || letter == 'Y') {
        // Later placeholders overwrite earlier ones: with <X> then <Y>, a zero y drops the segment
        // even if x is not zero.
        hasPosition = true;
        lastPosition = letter == 'X' ? values.x : values.y;
      }
      while (q < segmentEnd && *q != '>') ++q;  // "<<C>" and the like hold no position
    }
    bool send = hasPosition ? lastPosition != 0 : unit != 0;
    if (send) expandRange(p, segmentEnd, values, out);

    // Steps over the two bars, or ends the loop after the last segment.
    segment = segmentEnd < end ? segmentEnd + 2 : end;
  }
}

}  // namespace print
