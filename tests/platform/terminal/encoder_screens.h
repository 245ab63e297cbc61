// Test helpers: a picture with the chart's kinds of texts, and what a terminal would show after the encoder's kitty and symbol bytes.
#pragma once
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/pc/graphics.h"

namespace encoder_screens {

// The chart's two kinds of texts on a cleared VGA screen: the title, centred at the top in
// white, and a time (" 6:43") in black inside a yellow band, as the chart writes the moon's.
inline void drawTitleAndBandTime(const char* title) {
  int driver = pc::VGA, mode = pc::VGAHI;
  pc::initGraphics(driver, mode);
  pc::setTextJustify(pc::CENTER_TEXT, pc::TOP_TEXT);
  pc::setColor(15);
  pc::outTextXY(320, 0, title);
  pc::setFillStyle(pc::SOLID_FILL, 14);
  pc::bar(100, 448, 300, 457);
  pc::setColor(0);
  pc::outTextXY(200, 449, " 6:43");
  pc::setColor(15);
}

// A symbol screen's cells: (row, column) -> (SGR, glyph).
using SymbolScreen = std::map<std::pair<int, int>, std::pair<std::string, std::string>>;

inline std::string unbase64(const std::string& s) {
  std::string out;
  int bits = 0, value = 0;
  for (char c : s) {
    int v = isupper(c) ? c - 'A' : islower(c) ? c - 'a' + 26 : isdigit(c) ? c - '0' + 52 : c == '+' ? 62 : c == '/' ? 63 : -1;
    if (v < 0) continue;
    value = value << 6 | v;
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out += static_cast<char>((value >> bits) & 255);
    }
  }
  return out;
}

struct KittyCommand {
  std::string keys;
  std::string png;
};

// The kitty commands in the bytes, their chunks joined; checks the chunking on the way.
inline std::vector<KittyCommand> kittyCommands(const std::string& bytes) {
  std::vector<KittyCommand> out;
  std::string payload;
  size_t at = 0;
  while ((at = bytes.find("\x1b_G", at)) != std::string::npos) {
    size_t semi = bytes.find(';', at), end = bytes.find("\x1b\\", at);
    std::string control = bytes.substr(at + 3, semi - at - 3);
    std::string data = bytes.substr(semi + 1, end - semi - 1);
    EXPECT_LE(data.size(), 4096u);
    if (payload.empty()) out.push_back({control, ""});
    payload += data;
    if (control.find("m=0") != std::string::npos) {
      out.back().png = unbase64(payload);
      payload.clear();
    }
    at = end + 2;
  }
  EXPECT_TRUE(payload.empty()) << "the last chunk says m=0";
  return out;
}

// The cells a symbol stream writes: (row, column) -> (SGR, glyph).
inline SymbolScreen symbolCells(const std::string& bytes) {
  std::map<std::pair<int, int>, std::pair<std::string, std::string>> cells;
  int row = 0, col = 0;
  std::string sgr;
  size_t i = 0;
  while (i < bytes.size()) {
    if (bytes[i] == '\x1b') {
      if (bytes[i + 1] == '7' || bytes[i + 1] == '8') {
        i += 2;
        continue;
      }
      size_t end = bytes.find_first_of("Hm", i);
      std::string body = bytes.substr(i + 2, end - i - 2);
      if (bytes[end] == 'H' && body.empty()) {
        row = col = 0;
      } else if (bytes[end] == 'H') {
        row = std::stoi(body) - 1;
        col = std::stoi(body.substr(body.find(';') + 1)) - 1;
      } else {
        sgr = body;
      }
      i = end + 1;
      continue;
    }
    const unsigned char lead = static_cast<unsigned char>(bytes[i]);
    size_t len = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    cells[{row, col}] = {sgr, bytes.substr(i, len)};
    ++col;
    i += len;
  }
  return cells;
}

// The glyphs of a row of the symbol screen from column `from`, as one string.
inline std::string rowText(const SymbolScreen& cells, int row, int from = 0, int to = 200) {
  std::string text;
  for (int c = from; c < to; ++c) {
    auto it = cells.find({row, c});
    if (it != cells.end()) text += it->second.second;
  }
  return text;
}

// The row and column where a text shows on the symbol screen, (-1, -1) when nowhere.
inline std::pair<int, int> findText(const SymbolScreen& cells, const std::string& text) {
  for (int r = 0; r < 100; ++r) {
    std::string line;
    std::vector<int> columns;
    for (int c = 0; c < 300; ++c) {
      auto it = cells.find({r, c});
      if (it == cells.end()) continue;
      line += it->second.second;
      columns.resize(line.size(), c);
    }
    size_t at = line.find(text);
    if (at != std::string::npos) return {r, columns[at]};
  }
  return {-1, -1};
}

}  // namespace encoder_screens
