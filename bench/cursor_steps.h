// The chart's cursor stepped a column at a time over the real chart as the arrow keys move it, the steps of one kind timed and their bytes counted.
#pragma once
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "chart/chart_screen.h"
#include "chart_place.h"
#include "platform/terminal/framebuffer_encoder.h"

namespace bench_chart {

// The real chart of that day as the key loop starts it: its cursor on column 638, drawn in
// XOR white.
inline void drawChartWithCursor() {
  drawChart();
  chart::placeStartCursor();
}

// A step of the cursor whose old and new columns lie in one terminal cell, or in two.
enum class Step { InsideCell, AcrossCells };

inline const char* stepName(Step kind) {
  return kind == Step::InsideCell ? "real chart, Left/Right steps inside a cell"
                                  : "real chart, Left/Right steps across cells";
}

// The terminal cell column that shows framebuffer column x under the encoder's placement:
// sixel pixels one to one, else as the symbols and the kitty cell grid divide the width.
inline int cellColumnOf(const terminal::FrameEncoder& e, int x) {
  if (e.placement.shownAs == terminal::GraphicsProtocol::Sixel && e.target.cellWidthPx > 0)
    return x / e.target.cellWidthPx;
  const int n = std::max(1, e.placement.imageColumns);
  return static_cast<int>((static_cast<int64_t>(x + 1) * n + e.width - 1) / e.width) - 1;
}

// Walks the cursor over the chart, left from column 638 to 1 and back, a column a step;
// each iteration times one step of the given kind (and its bytes, from encodeStep), the
// steps of the other kind in between are made untimed. Reports the time per step and the
// bytes per step, mean and worst.
template <typename CellOf, typename EncodeStep>
void timeCursorSteps(benchmark::State& state, Step kind, CellOf cellOf, EncodeStep encodeStep) {
  constexpr int FIRST = 1, LAST = 638;
  int direction = -1;
  double total = 0, worst = 0;
  int64_t steps = 0;
  for (auto _ : state) {
    for (;;) {
      const int x = chart::cursorColumn();
      if (x <= FIRST) direction = 1;
      if (x >= LAST) direction = -1;
      if ((cellOf(x) == cellOf(x + direction)) == (kind == Step::InsideCell)) break;
      chart::moveCursor(direction);
      benchmark::DoNotOptimize(encodeStep());
    }
    const auto start = std::chrono::steady_clock::now();
    chart::moveCursor(direction);
    const std::string out = encodeStep();
    const auto end = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(out.data());
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    total += static_cast<double>(out.size());
    worst = std::max(worst, static_cast<double>(out.size()));
    ++steps;
  }
  state.SetLabel(stepName(kind));
  state.counters["bytes_per_step_mean"] = steps > 0 ? total / static_cast<double>(steps) : 0;
  state.counters["bytes_per_step_worst"] = worst;
}

}  // namespace bench_chart
