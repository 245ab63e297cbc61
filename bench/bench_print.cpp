// Benchmark: one print of a 640 x 480 chart screen at 300 dpi (raster), on the Epson MX-80 (8 pins), as a picture.
#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/pc/framebuffer.h"
#include "print/printer_models.h"
#include "print/screen_dump.h"

namespace {

// A screen of scattered chart colours on black, in a directory of its own for the output file.
void prepare() {
  static bool done = false;
  if (done) return;
  done = true;
  static char directory[] = "/tmp/bench_print_XXXXXX";
  if (mkdtemp(directory) == nullptr || chdir(directory) != 0) abort();
  std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove_all(directory, ignored);
  });
  pc::resizeFramebuffer(640, 480);
  uint32_t seed = 1;
  for (uint8_t& p : pc::framebuffer().pixels) {
    seed = seed * 1103515245u + 12345u;
    uint32_t r = (seed >> 16) % 16;
    p = r < 10 ? 0 : static_cast<uint8_t>(r);
  }
}

void printModel(benchmark::State& state, int model, const char* port = "F0704.DAT") {
  prepare();
  print::setPrinterIndex(model);
  print::setPortName(port);
  for (auto _ : state) {
    print::printChartScreen();
    benchmark::DoNotOptimize(print::lastPrintFailed());
  }
  state.SetLabel(std::string(print::trimmedPrinterModelName(model)));
}

void BM_PrintRaster300Dpi(benchmark::State& state) { printModel(state, 100); }
void BM_PrintEpsonMx80(benchmark::State& state) { printModel(state, 46); }
// The picture file: the screen at 2560 x 1920 through libpng (the model plays no part).
void BM_PrintPictureFile(benchmark::State& state) { printModel(state, 46, "F0704.PNG"); }

BENCHMARK(BM_PrintRaster300Dpi)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintEpsonMx80)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintPictureFile)->Unit(benchmark::kMillisecond);

}  // namespace
