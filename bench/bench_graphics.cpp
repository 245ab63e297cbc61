// Benchmarks of the graphics layer: full sixel frames and cursor steps, beside the encoder they replaced.
#include <benchmark/benchmark.h>

#include "chart/chart_screen.h"
#include "chart_place.h"
#include "platform/pc/framebuffer.h"
#include "platform/pc/graphics.h"
#include "platform/terminal/framebuffer_encoder.h"
#include "sixel_encoder_before.h"

namespace {

// A picture with what a chart has: frame, texts, bands, a dense curve.
void drawChartLikePicture() {
  int driver = pc::VGA, mode = pc::VGAHI;
  pc::initGraphics(driver, mode);
  pc::setColor(15);
  pc::rectangle(0, 10, 639, 479);
  pc::setTextJustify(pc::CENTER_TEXT, pc::TOP_TEXT);
  pc::outTextXY(319, 0, "Chart of Lexington Predictions { 1994 }");
  pc::setTextStyle(pc::TRIPLEX_FONT, pc::HORIZ_DIR, 4);
  pc::outTextXY(319, 16, "Brindlemar's Fishin' Prediction");
  pc::setTextStyle(pc::DEFAULT_FONT, pc::HORIZ_DIR, 1);
  pc::setColor(14);
  pc::line(1, 79, 638, 79);
  pc::setWriteMode(pc::XOR_PUT);
  for (int x = 60; x < 300; ++x) pc::line(x, 448, x, 457);
  pc::setColor(12);
  for (int x = 200; x < 500; ++x) pc::line(x, 458, x, 467);
  // XOR serves the two bands only, and each of their columns is drawn once, so nothing cancels
  // out. The curve and the last text need plain copying again.
  pc::setWriteMode(pc::COPY_PUT);
  pc::setColor(15);
  pc::moveTo(1, 446);
  // Neighbouring columns differ by 37 modulo 300, so the curve is steep nearly everywhere: x = 8
  // gives 296 and y = 150, x = 9 gives 33 and y = 413. The remainder is at most 299, which keeps y
  // between 147 and 446.
  for (int x = 1; x < 639; ++x) pc::lineTo(x, 446 - (x * 37 % 300));
  pc::setColor(13);
  pc::outTextXY(319, 470, "Moon is 45% illuminated   \xb3   Moon is FULL and 99% illuminated");
}

// The chart of 1 January 1994 at 37 02' N, 88 03' W, as the chart screen draws it, with its
// cursor in the XOR mode of the key loop.
void drawChartPicture() {
  bench_chart::drawChart();
  pc::setWriteMode(pc::XOR_PUT);
  pc::setColor(15);
  chart::moveCursor(-270);
}

// 80 x 25 cells of 10 x 20 pixels make 800 x 500, so the 640 x 480 picture fits at its own size.
const terminal::EncoderTarget XTERM{terminal::GraphicsProtocol::Sixel, 80, 25, 10, 20};

// The picture is a template argument, so each one is registered as a benchmark of its own. Draw
// runs before the timed loop and the framebuffer then stays as it is; every iteration encodes the
// same picture.
template <void (*Draw)()>
void BM_SixelFullFrame(benchmark::State& state) {
  Draw();
  terminal::FrameEncoder encoder;
  size_t bytes = 0;
  for (auto _ : state) {
    std::string out = terminal::encodeFullFrame(encoder, pc::framebuffer(), XTERM);
    bytes = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SixelFullFrame<drawChartPicture>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SixelFullFrame<drawChartLikePicture>)->Unit(benchmark::kMillisecond);

// The older encoder needs no target because it does not scale. Its time includes copying all
// pixels into its record of what is shown, which full() does on every call.
template <void (*Draw)()>
void BM_SixelFullFrameBefore(benchmark::State& state) {
  Draw();
  sixel_before::Encoder encoder;
  size_t bytes = 0;
  for (auto _ : state) {
    std::string out = encoder.full(pc::framebuffer());
    bytes = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SixelFullFrameBefore<drawChartPicture>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SixelFullFrameBefore<drawChartLikePicture>)->Unit(benchmark::kMillisecond);

// One step of the chart's cursor (its line and clock text) and the sixel bytes it sends.
void BM_ChartCursorStep(benchmark::State& state) {
  drawChartPicture();
  terminal::FrameEncoder encoder;
  // The full frame gives the encoder the picture that later changes are measured against. It is
  // sent before the loop so that its cost stays out of the time per step.
  terminal::encodeFullFrame(encoder, pc::framebuffer(), XTERM);
  size_t bytes = 0;
  int step = 1;
  for (auto _ : state) {
    chart::moveCursor(step);
    // The steps alternate between +1 and -1, so the cursor swings between two places and cannot
    // run off the chart, however many iterations the library chooses.
    step = -step;
    std::string out = terminal::encodeChanges(encoder, pc::framebuffer(), XTERM);
    bytes = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  pc::closeGraphics();
}
BENCHMARK(BM_ChartCursorStep)->Unit(benchmark::kMicrosecond);

void BM_ChartCursorStepBefore(benchmark::State& state) {
  drawChartPicture();
  sixel_before::Encoder encoder;
  // This call fills the copy that changes() compares with. Without it the copy would be empty and
  // the comparison would read past its end.
  encoder.full(pc::framebuffer());
  size_t bytes = 0;
  int step = 1;
  for (auto _ : state) {
    chart::moveCursor(step);
    step = -step;
    // The cell size sets both how near changed columns must be to share a band and how far a band
    // is widened. A change in columns 49 and 50 is one band over cells 4 and 5, sent as 20 pixels
    // from x = 40.
    std::string out = encoder.changes(pc::framebuffer(), XTERM.cellWidthPx, XTERM.cellHeightPx);
    bytes = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  pc::closeGraphics();
}
BENCHMARK(BM_ChartCursorStepBefore)->Unit(benchmark::kMicrosecond);

// One cursor step of the chart: the XOR line moves a column and the clock box is rewritten.
template <terminal::GraphicsProtocol P>
void BM_CursorMove(benchmark::State& state) {
  drawChartLikePicture();
  const terminal::EncoderTarget target{P, 80, 25, 10, 20};
  terminal::FrameEncoder encoder;
  terminal::encodeFullFrame(encoder, pc::framebuffer(), target);
  pc::setWriteMode(pc::XOR_PUT);
  pc::setColor(15);
  int x = 300;
  // The loop begins by erasing a line, so one must already stand at x = 300. The encodeChanges
  // call after it keeps this first drawing out of the first timed step.
  pc::line(x, 446, x, 79);
  terminal::encodeChanges(encoder, pc::framebuffer(), target);
  size_t bytes = 0;
  for (auto _ : state) {
    // Drawing the same line again in XOR mode restores the pixels beneath it, the curve included.
    // It must therefore happen before x changes.
    pc::line(x, 446, x, 79);
    x = x == 300 ? 301 : 300;
    pc::line(x, 446, x, 79);
    pc::setFillStyle(pc::EMPTY_FILL, 0);
    // The box is emptied before the new time is written, or the old digits would remain under it.
    // Five characters of 8 pixels, centred on 605 by the justification left from the picture,
    // cover 585 to 624 and stay inside the box.
    pc::bar(573, 18, 637, 25);
    pc::outTextXY(605, 18, x == 300 ? "12:34" : "12:40");
    std::string out = terminal::encodeChanges(encoder, pc::framebuffer(), target);
    bytes = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_CursorMove<terminal::GraphicsProtocol::Sixel>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CursorMove<terminal::GraphicsProtocol::Kitty>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CursorMove<terminal::GraphicsProtocol::Symbols>)->Unit(benchmark::kMicrosecond);

}  // namespace
