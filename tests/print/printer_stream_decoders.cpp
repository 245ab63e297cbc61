// Decoders of ESC/P and PCL printer streams, written for the tests from the printers' command sets.
#include "printer_stream_decoders.h"

#include <cctype>
#include <string>

namespace decoders {

// Splits captured printer output back into commands and graphics, so that a test can compare dots
// with the screen. decodeEscp and decodePcl each walk the stream once with an index that must step
// over graphics data, or data bytes would be read as commands. When announced data runs past the
// end, the remaining bytes are added to unknownBytes and decoding stops. escpBitmap paints the
// decoded ESC/P lines into a grid; PCL rows stay as bytes for rasterDot.
EscpStream decodeEscp(const Bytes& b) {
  EscpStream s;
  int band = 0;
  int colour = -1;
  bool graphicsSinceFeed = false;
  size_t i = 0;
  auto need = [&](size_t n) { return i + n <= b.size(); };
  while (i < b.size()) {
    uint8_t c = b[i++];
    if (c == 0x0D) {
      s.commands.push_back("CR");
    } else if (c == 0x0A) {
      s.commands.push_back("LF");
      // Feeds before the first graphics leave band at 0, so top-margin feeds do not shift the
      // picture. A carriage return changes nothing here, which keeps several colour passes in one
      // band.
      if (graphicsSinceFeed) ++band;
      graphicsSinceFeed = false;
    } else if (c == 0x0C) {
      s.commands.push_back("FF");
    } else if (c == 0x1B && need(1)) {
      uint8_t op = b[i++];
      if ((op == 'K' || op == 'L' || op == '*') && need(op == '*' ? 3 : 2)) {
        int mode = op == '*' ? b[i++] : 0;
        // Low byte first: 0x68, 0x01 gives 104 + 256 = 360 columns.
        int n = b[i] | b[i + 1] << 8;
        i += 2;
        GraphicsLine line;
        line.band = band;
        line.colour = colour;
        line.pins = (mode >= 32) ? 24 : 8;
        line.columns = n;
        size_t count = static_cast<size_t>(n) * (line.pins / 8);
        if (!need(count)) {
          s.unknownBytes += static_cast<int>(b.size() - i);
          break;
        }
        line.data.assign(b.begin() + i, b.begin() + i + count);
        i += count;
        s.lines.push_back(line);
        graphicsSinceFeed = true;
      } else if ((op == 'A' || op == '3' || op == 'l' || op == 'r' || op == 'x') && need(1)) {
        int n = b[i++];
        if (op == 'r') colour = n;
        s.commands.push_back(std::string("ESC ") + char(op) + " " + std::to_string(n));
      } else if (op == '@' || op == '2' || op == 'g') {
        s.commands.push_back(std::string("ESC ") + char(op));
      } else {
        // Counts the escape and its letter; also reached when a known command lacks its operands
        // at the end of the stream.
        s.unknownBytes += 2;
      }
    } else {
      ++s.unknownBytes;
    }
  }
  return s;
}

// A dot is 1 if any chosen line sets it, so passes over the same band add up. Colour -2 takes all
// lines.
std::vector<std::vector<uint8_t>> escpBitmap(const EscpStream& s, int rows, int columns,
                                             int colour) {
  std::vector<std::vector<uint8_t>> bitmap(static_cast<size_t>(rows),
                                           std::vector<uint8_t>(static_cast<size_t>(columns)));
  for (const GraphicsLine& line : s.lines) {
    if (colour != -2 && line.colour != colour) continue;
    const int bytesPerColumn = line.pins / 8;
    for (int v = 0; v < line.columns && v < columns; ++v) {
      for (int pin = 0; pin < line.pins; ++pin) {
        // With 24 pins, pin 10 of column 2 is in byte 2 * 3 + 1 = 7 under mask 0x80 >> 2 = 0x20.
        uint8_t byte = line.data[static_cast<size_t>(v * bytesPerColumn + pin / 8)];
        if (!(byte & (0x80 >> (pin % 8)))) continue;
        int row = line.band * line.pins + pin;
        // The last band may reach below the page when rows is not a multiple of the pin count.
        if (row < rows) bitmap[static_cast<size_t>(row)][static_cast<size_t>(v)] = 1;
      }
    }
  }
  return bitmap;
}

PclStream decodePcl(const Bytes& b) {
  PclStream s;
  std::vector<Bytes> planes;
  size_t i = 0;
  while (i < b.size()) {
    uint8_t c = b[i++];
    if (c == 0x0C) {
      s.commands.push_back("FF");
      continue;
    }
    if (c != 0x1B || i >= b.size()) {
      ++s.unknownBytes;
      continue;
    }
    uint8_t group = b[i++];
    if (group < '!' || group > '/') {  // a two-character command such as ESC E
      s.commands.push_back(std::string(1, char(group)));
      continue;
    }
    if (i >= b.size()) break;
    std::string prefix = std::string(1, char(group)) + char(b[i++]);
    // Parameters: a value and a letter each, lower case to go on, upper case to end.
    while (i < b.size()) {
      std::string value;
      while (i < b.size() && (isdigit(b[i]) || b[i] == '+' || b[i] == '-' || b[i] == '.'))
        value += char(b[i++]);
      if (i >= b.size()) break;
      char letter = char(b[i++]);
      char upper = char(toupper(letter));
      if (prefix == "*b" && (upper == 'W' || upper == 'V')) {
        // A missing number counts as 0, since stoul throws on an empty string.
        size_t n = static_cast<size_t>(std::stoul(value.empty() ? "0" : value));
        if (i + n > b.size()) {
          s.unknownBytes += static_cast<int>(b.size() - i);
          i = b.size();
          break;
        }
        planes.emplace_back(b.begin() + i, b.begin() + i + n);
        i += n;
        // V leaves its plane waiting; W adds the last one and closes the row, so a one-plane
        // printer sends W alone.
        if (upper == 'W') {
          s.rows.push_back(planes);
          planes.clear();
        }
      } else {
        s.commands.push_back(prefix + value + letter);
      }
      // An upper-case letter ends the command; so does a new escape after a lower-case one.
      if ((letter >= 'A' && letter <= 'Z') || (i < b.size() && b[i] == 0x1B)) break;
    }
  }
  return s;
}

}  // namespace decoders
