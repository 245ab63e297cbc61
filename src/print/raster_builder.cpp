// The raster image builder: one printer row per line, two monochrome buffers or a buffer per colour plane.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "print/data_byte_encoding.h"
#include "print/dump_job.h"
#include "print/print_output.h"

namespace print {

void runRasterBuilder() {
  DumpJob& job = dumpJob();
  const DumpGeometry& g = job.geometry;
  const int bits = job.block.bitsPerByte;
  const int lineBytes = ((g.dotsAcross + 8) / bits) * job.block.pinsPerPass;
  job.values.columnCount = g.dotsAcross + 1;
  job.values.lineBytes = lineBytes;
  const int planes = std::max(1, job.values.planeCount);
  const bool colour = planes > 1;
  const uint8_t firstPhase = static_cast<uint8_t>(1u << (bits - 1));

  // Monochrome: buffer 0 for the row's own pattern line, buffer 1 for the next row's, which
  // a row showing the same screen column sends again. Colour: one buffer per plane.
  const int bufferCount = colour ? planes : 2;
  std::vector<std::vector<uint8_t>> buffers(static_cast<size_t>(bufferCount),
                                            std::vector<uint8_t>(static_cast<size_t>(lineBytes)));
  std::vector<uint8_t> encoded;
  encoded.reserve(static_cast<size_t>(lineBytes) * 2);

  auto sendLine = [&](const std::vector<uint8_t>& buffer, bool lastPlane) {
    job.values.lastPlane = lastPlane;
    sendTemplate(LINE_HEADER);
    encoded.clear();
    for (uint8_t b : buffer) appendDataByte(job.block, b, encoded);
    outputBytes(encoded.data(), encoded.size());
  };

  int previousX = -1;
  for (int r = 0; r <= g.dotsDown; ++r) {
    const int x = screenColumnOfRow(g, r);
    const bool again = x == previousX;
    if (!again) {
      for (std::vector<uint8_t>& b : buffers) std::fill(b.begin(), b.end(), 0);
      int y = g.y1;
      int v = 0;
      // The column's bit in its byte, which is also the column phase of the dot patterns.
      size_t byte = 0;
      uint8_t bit = firstPhase;
      for (uint8_t entry : job.columnTable) {
        y += entry >> 4;
        const uint8_t c = screenPixel(x, y);
        for (int n = entry & 0x0F; n > 0 && v <= g.dotsAcross; --n, ++v) {
          if (colour) {
            for (int p = 0; p < planes; ++p)
              if (c & (1 << p)) buffers[p][byte] |= bit;
          } else {
            if (job.patterns[c][r % 8] & bit) buffers[0][byte] |= bit;
            if (job.patterns[c][(r + 1) % 8] & bit) buffers[1][byte] |= bit;
          }
          if (bit == 1) {
            bit = firstPhase;
            ++byte;
          } else {
            bit = static_cast<uint8_t>(bit >> 1);
          }
        }
      }
    }
    if (colour) {
      for (int p = 0; p < planes; ++p) sendLine(buffers[p], p == planes - 1);
    } else {
      sendLine(buffers[again ? 1 : 0], true);
    }
    sendTemplate(LINE_END);
    previousX = x;
  }
}

}  // namespace print
