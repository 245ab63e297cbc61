// Small decoders of printer byte streams for the tests: ESC/P column graphics and PCL raster lines.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace decoders {

using Bytes = std::vector<uint8_t>;

// One ESC/P graphics command: the band it prints on (counted by line feeds after graphics),
// the ribbon colour selected (ESC r; -1 before any), the pins per column (8 or 24) and
// its column bytes.
struct GraphicsLine {
  int band = 0;
  int colour = -1;
  int pins = 8;
  int columns = 0;
  Bytes data;
};

struct EscpStream {
  std::vector<GraphicsLine> lines;
  std::vector<std::string> commands;  // every other command, e.g. "ESC A 8", "LF", "FF"
  int unknownBytes = 0;               // bytes outside any command this decoder knows
};

// Decodes ESC K / ESC L (8 pins), ESC * m (8 or 24 pins) and the setup commands around
// them (ESC @, ESC A n, ESC 2, ESC 3 n, ESC g, ESC l n, ESC r n, CR, LF, FF).
EscpStream decodeEscp(const Bytes& stream);

// Dots of ESC/P lines as rows x columns (row = band * pins + pin), for one colour or all.
std::vector<std::vector<uint8_t>> escpBitmap(const EscpStream& s, int rows, int columns,
                                             int colour = -2);

struct PclStream {
  // Each raster row as its planes (ESC * b n V for all but the last, ESC * b n W for it).
  std::vector<std::vector<Bytes>> rows;
  std::vector<std::string> commands;  // other commands, e.g. "*t100R", "*p300x", "E", "FF"
  int unknownBytes = 0;
};

PclStream decodePcl(const Bytes& stream);

// The dot (0 or 1) of a printer column in a raster line or plane: the first column is the
// highest bit of the first byte.
inline int rasterDot(const Bytes& line, int column) {
  return (line[static_cast<size_t>(column / 8)] >> (7 - column % 8)) & 1;
}

}  // namespace decoders
