// The head-pass image builder: bands of pins, packed across columns, with colour ribbon passes.
#include <cstdint>
#include <vector>

#include "print/data_byte_encoding.h"
#include "print/dump_job.h"
#include "print/print_output.h"
#include "print/rounded_quotient.h"

namespace print {
namespace {

// Ribbon colour of each screen colour; 7 is never printed.
constexpr uint8_t RIBBON_COLOURS[16] = {7, 3, 6, 2, 5, 1, 4, 7, 0, 3, 6, 2, 5, 1, 4, 7};

}  // namespace

void runPinBuilder() {
  DumpJob& job = dumpJob();
  const DumpGeometry& g = job.geometry;
  const int bits = job.block.bitsPerByte;
  const int pins = job.block.pinsPerPass;
  const int columnCount = g.dotsAcross + 1;
  job.values.columnCount = columnCount;
  job.values.lineBytes = static_cast<int>(roundedQuotient(static_cast<long>(columnCount) * pins, bits));
  const bool ribbon = job.block.colourCount != 2;
  const int passes = ribbon ? job.block.colourCount - 1 : 1;
  const uint8_t firstPhase = static_cast<uint8_t>(1u << (bits - 1));

  std::vector<int> pinColumn(static_cast<size_t>(pins));
  std::vector<uint8_t> pinDots(static_cast<size_t>(pins));
  std::vector<uint8_t> line;
  line.reserve(static_cast<size_t>(job.values.lineBytes) * 2 + 8);

  for (int band = 0; band <= g.dotsDown; band += pins) {
    for (int k = 0; k < pins; ++k) pinColumn[k] = screenColumnOfRow(g, band + k);
    for (int c = 0; c < passes; ++c) {
      if (ribbon) {
        const uint8_t select[3] = {0x1B, 'r', static_cast<uint8_t>(c)};
        outputBytes(select, 3);
      }
      sendTemplate(LINE_HEADER);
      line.clear();
      uint8_t phase = firstPhase;
      unsigned packed = 0;
      int packedBits = 0;
      int y = g.y1;
      int v = 0;
      for (uint8_t entry : job.columnTable) {
        y += entry >> 4;
        // Each pin's dots along this screen row, read once for all the columns that show
        // it: the bits of the column phases it prints at (a blank pin none, a ribbon pass
        // all or none).
        for (int k = 0; k < pins; ++k) {
          uint8_t dots = 0;
          if (pinColumn[k] >= g.x1) {
            const uint8_t colour = screenPixel(pinColumn[k], y);
            dots = ribbon ? (RIBBON_COLOURS[colour] == c ? 0xFF : 0x00)
                          : job.patterns[colour][(band + k) % 8];
          }
          pinDots[k] = dots;
        }
        for (int n = entry & 0x0F; n > 0 && v <= g.dotsAcross; --n, ++v) {
          for (int k = 0; k < pins; ++k) {
            packed = packed << 1 | ((pinDots[k] & phase) != 0 ? 1u : 0u);
            if (++packedBits == bits) {
              appendDataByte(job.block, static_cast<uint8_t>(packed), line);
              packed = 0;
              packedBits = 0;
            }
          }
          phase = phase == 1 ? firstPhase : static_cast<uint8_t>(phase >> 1);
        }
      }
      // A partly filled byte at the end of the line is not sent.
      outputBytes(line.data(), line.size());
      if (ribbon) outputByte(0x0D);
    }
    sendTemplate(LINE_END);
  }
}

}  // namespace print
