// Benchmarks of the graphics layer on the real chart: whole sixel frames and cursor steps in sixel and kitty, beside the sixel encoder they replaced.
#include <benchmark/benchmark.h>

#include "cursor_steps.h"
#include "platform/pc/framebuffer.h"
#include "platform/pc/graphics.h"
#include "platform/terminal/framebuffer_encoder.h"
#include "sixel_encoder_before.h"

namespace {

using bench_chart::Step;
using terminal::GraphicsProtocol;

// xterm with a 10 x 20 font: the picture at its size; kitty in the same window, and in its
// default one of 9 x 18 cells, where the picture is scaled under its texts.
const terminal::EncoderTarget XTERM{GraphicsProtocol::Sixel, 80, 25, 10, 20};
const terminal::EncoderTarget KITTY{GraphicsProtocol::Kitty, 80, 25, 10, 20};
const terminal::EncoderTarget SMALL_KITTY{GraphicsProtocol::Kitty, 80, 25, 9, 18};

template <const terminal::EncoderTarget* Target>
void BM_FullFrame(benchmark::State& state) {
  bench_chart::drawChartWithCursor();
  terminal::FrameEncoder encoder;
  size_t bytes = 0;
  for (auto _ : state) {
    std::string out = terminal::encodeFullFrame(encoder, pc::framebuffer(), *Target);
    bytes = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  state.SetLabel("real chart, whole frame");
  state.counters["bytes_per_frame"] = static_cast<double>(bytes);
  pc::closeGraphics();
}
BENCHMARK(BM_FullFrame<&XTERM>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullFrame<&KITTY>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullFrame<&SMALL_KITTY>)->Unit(benchmark::kMillisecond);

void BM_SixelFullFrameBefore(benchmark::State& state) {
  bench_chart::drawChartWithCursor();
  sixel_before::Encoder encoder;
  size_t bytes = 0;
  for (auto _ : state) {
    std::string out = encoder.full(pc::framebuffer());
    bytes = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  state.SetLabel("real chart, whole frame, the encoder before");
  state.counters["bytes_per_frame"] = static_cast<double>(bytes);
  pc::closeGraphics();
}
BENCHMARK(BM_SixelFullFrameBefore)->Unit(benchmark::kMillisecond);

// One step of the chart's cursor (its line and clock text) and the bytes that show it.
template <const terminal::EncoderTarget* Target, Step Kind>
void BM_CursorStep(benchmark::State& state) {
  bench_chart::drawChartWithCursor();
  terminal::FrameEncoder encoder;
  terminal::encodeFullFrame(encoder, pc::framebuffer(), *Target);
  bench_chart::timeCursorSteps(
      state, Kind, [&](int x) { return bench_chart::cellColumnOf(encoder, x); },
      [&] { return terminal::encodeChanges(encoder, pc::framebuffer(), *Target); });
  pc::closeGraphics();
}
BENCHMARK(BM_CursorStep<&XTERM, Step::InsideCell>)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CursorStep<&XTERM, Step::AcrossCells>)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CursorStep<&KITTY, Step::InsideCell>)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CursorStep<&KITTY, Step::AcrossCells>)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CursorStep<&SMALL_KITTY, Step::InsideCell>)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CursorStep<&SMALL_KITTY, Step::AcrossCells>)->UseManualTime()->Unit(benchmark::kMicrosecond);

template <Step Kind>
void BM_SixelCursorStepBefore(benchmark::State& state) {
  bench_chart::drawChartWithCursor();
  sixel_before::Encoder encoder;
  encoder.full(pc::framebuffer());
  bench_chart::timeCursorSteps(
      state, Kind, [](int x) { return x / XTERM.cellWidthPx; },
      [&] { return encoder.changes(pc::framebuffer(), XTERM.cellWidthPx, XTERM.cellHeightPx); });
  pc::closeGraphics();
}
BENCHMARK(BM_SixelCursorStepBefore<Step::InsideCell>)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SixelCursorStepBefore<Step::AcrossCells>)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
