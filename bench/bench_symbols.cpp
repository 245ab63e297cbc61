// Benchmark: the symbols presentation of the real chart, whole and for one cursor step.
#include <benchmark/benchmark.h>

#include "chart_place.h"
#include "chart/chart_screen.h"
#include "platform/pc/framebuffer.h"
#include "platform/pc/graphics.h"
#include "platform/terminal/framebuffer_encoder.h"

namespace {

using bench_chart::drawChart;

const terminal::EncoderTarget TMUX_80X25{terminal::GraphicsProtocol::Symbols, 80, 25, 0, 0};

void BM_SymbolsFullFrame(benchmark::State& state) {
  drawChart();
  terminal::FrameEncoder encoder;
  size_t bytes = 0;
  for (auto _ : state) {
    std::string out = terminal::encodeFullFrame(encoder, pc::framebuffer(), TMUX_80X25);
    bytes = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  pc::closeGraphics();
}
BENCHMARK(BM_SymbolsFullFrame)->Unit(benchmark::kMicrosecond);

// One step of the chart's cursor (Left or Right, in turn) and the bytes that show it.
void BM_SymbolsCursorStep(benchmark::State& state) {
  drawChart();
  pc::setWriteMode(pc::XOR_PUT);
  pc::setColor(15);
  terminal::FrameEncoder encoder;
  terminal::encodeFullFrame(encoder, pc::framebuffer(), TMUX_80X25);
  chart::moveCursor(-300);
  terminal::encodeChanges(encoder, pc::framebuffer(), TMUX_80X25);
  int step = 1;
  size_t bytes = 0;
  for (auto _ : state) {
    chart::moveCursor(step);
    step = -step;
    std::string out = terminal::encodeChanges(encoder, pc::framebuffer(), TMUX_80X25);
    bytes = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  pc::closeGraphics();
}
BENCHMARK(BM_SymbolsCursorStep)->Unit(benchmark::kMicrosecond);

}  // namespace
