// The decoder of the readable template notation used by the printer definition tables.
#include "print/template_notation.h"

#include <array>
#include <string>

#include "print/printer_definitions.h"

namespace print {
namespace {

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  // -1 lets the caller test both digits before combining them.
  return -1;
}

}  // namespace

bool decodeTemplateNotation(std::string_view notation, std::vector<uint8_t>& out) {
  // Bytes collect here first, so out stays untouched when a later character proves bad.
  std::vector<uint8_t> bytes;
  for (size_t i = 0; i < notation.size(); ++i) {
    char c = notation[i];
    if (c != '{') {
      // A closing brace outside a group is an error; the notation writes a literal one as {7D}.
      if (c == '}') return false;
      bytes.push_back(static_cast<uint8_t>(c));
      continue;
    }
    size_t close = notation.find('}', i);
    if (close == std::string_view::npos) return false;
    std::string_view name = notation.substr(i + 1, close - i - 1);
    if (name == "ESC") {
      bytes.push_back(0x1B);
    } else if (name == "FS") {
      bytes.push_back(0x1C);
    } else if (name.size() == 2 && hexDigit(name[0]) >= 0 && hexDigit(name[1]) >= 0) {
      // "{1B}" gives 1 * 16 + 11 = 27, the same byte as "{ESC}".
      bytes.push_back(static_cast<uint8_t>(hexDigit(name[0]) * 16 + hexDigit(name[1])));
    } else {
      return false;
    }
    // Leaves i on the closing brace; the loop's own increment then steps past it.
    i = close;
  }
  // 0xFF ends a template, so it can never be part of one.
  for (uint8_t b : bytes)
    if (b == TEMPLATE_END) return false;
  out.insert(out.end(), bytes.begin(), bytes.end());
  return true;
}

bool decodeTemplateList(std::string_view list, std::vector<uint8_t>& out) {
  // Templates are stored by role, so the entries of a list may come in any order while the output
  // still runs from s0 to s8.
  std::array<std::vector<uint8_t>, TEMPLATE_COUNT> templates;
  std::array<bool, TEMPLATE_COUNT> named{};
  while (!list.empty()) {
    // Only a semicolon followed by a blank separates entries; a ';' without one belongs to the
    // template. Without a separator, end is npos and substr takes the rest.
    size_t end = list.find("; ");
    std::string_view entry = list.substr(0, end);
    list = end == std::string_view::npos ? std::string_view() : list.substr(end + 2);
    // "sN " and the notation, which holds no blank of its own ({20} is written for one).
    if (entry.size() < 4 || entry[0] != 's' || entry[1] < '0' || entry[1] > '8' || entry[2] != ' ')
      return false;
    int role = entry[1] - '0';
    std::string_view body = entry.substr(3);
    // named, not an empty body, detects duplicates, and it is checked before the template is
    // decoded.
    if (named[role] || body.find(' ') != std::string_view::npos) return false;
    named[role] = true;
    if (!decodeTemplateNotation(body, templates[role])) return false;
  }
  // Reached only when each entry was good, so a failed list appends nothing. Unnamed templates
  // still get their terminator, which keeps the later ones at their place in the sequence.
  for (const std::vector<uint8_t>& t : templates) {
    out.insert(out.end(), t.begin(), t.end());
    out.push_back(TEMPLATE_END);
  }
  return true;
}

}  // namespace print
