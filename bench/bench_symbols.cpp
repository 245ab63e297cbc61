// Benchmark: the symbols presentation of the real chart, whole and for cursor steps inside a cell and across cells.
#include <benchmark/benchmark.h>

#include "cursor_steps.h"
#include "platform/pc/framebuffer.h"
#include "platform/pc/graphics.h"
#include "platform/terminal/framebuffer_encoder.h"

namespace {

using bench_chart::Step;

const terminal::EncoderTarget TMUX_80X25{terminal::GraphicsProtocol::Symbols, 80, 25, 0, 0};

void BM_SymbolsFullFrame(benchmark::State& state) {
  bench_chart::drawChartWithCursor();
  terminal::FrameEncoder encoder;
  size_t bytes = 0;
  for (auto _ : state) {
    std::string out = terminal::encodeFullFrame(encoder, pc::framebuffer(), TMUX_80X25);
    bytes = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  state.SetLabel("real chart, tmux 80 x 25");
  state.counters["bytes_per_frame"] = static_cast<double>(bytes);
  pc::closeGraphics();
}
BENCHMARK(BM_SymbolsFullFrame)->Unit(benchmark::kMicrosecond);

// One step of the chart's cursor (its line and clock text) and the bytes that show it.
template <Step Kind>
void BM_SymbolsCursorStep(benchmark::State& state) {
  bench_chart::drawChartWithCursor();
  terminal::FrameEncoder encoder;
  terminal::encodeFullFrame(encoder, pc::framebuffer(), TMUX_80X25);
  bench_chart::timeCursorSteps(
      state, Kind, [&](int x) { return bench_chart::cellColumnOf(encoder, x); },
      [&] { return terminal::encodeChanges(encoder, pc::framebuffer(), TMUX_80X25); });
  pc::closeGraphics();
}
BENCHMARK(BM_SymbolsCursorStep<Step::InsideCell>)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SymbolsCursorStep<Step::AcrossCells>)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
