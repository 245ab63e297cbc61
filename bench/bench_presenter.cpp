// Bytes the terminal presenter writes: one changed cell, and a full 80 x 25 repaint in new colours.
#include <benchmark/benchmark.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/pc/presenter.h"
#include "platform/terminal/terminal.h"
#include "platform/pc/text_video.h"

namespace {

// A pseudo-terminal of 80 x 25 whose far side only counts the bytes that arrive.
class CountingTerminal {
 public:
  // The reader thread starts before the terminal does, because a pseudo-terminal buffers only a
  // limited amount and a writer blocks once it is full.
  CountingTerminal() {
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) std::abort();
    reader_ = std::thread([this] {
      char buffer[8192];
      while (!stop_) {
        pollfd p{master_, POLLIN, 0};
        // The wait ends after 10 ms even without data, so that the thread notices stop_ and join()
        // can return.
        if (poll(&p, 1, 10) <= 0) continue;
        ssize_t got = read(master_, buffer, sizeof buffer);
        if (got > 0) bytes_ += static_cast<uint64_t>(got);
      }
    });
    // Set before the terminal starts, so that the byte counts do not depend on the environment of
    // whoever runs the benchmark.
    setenv("TERM", "xterm-256color", 1);
    unsetenv("NO_COLOR");
    terminal::TerminalOptions options;
    options.inputFd = slave_;
    options.outputFd = slave_;
    // The far side only counts bytes, so nothing would answer a query.
    options.queryGraphics = false;
    options.handleSignals = false;
    if (!terminal::startTerminal(options)) std::abort();
  }
  ~CountingTerminal() {
    // The terminal stops while the reader still drains its output. The descriptors are closed only
    // after the join, since the thread polls master_ until then.
    terminal::stopTerminal();
    stop_ = true;
    reader_.join();
    close(master_);
    close(slave_);
  }
  // The bytes received, once the output has been quiet for a moment.
  uint64_t settledBytes() {
    // The starting value matches no real count, so at least one pause of 50 ms takes place. The
    // loop ends when two readings a pause apart agree.
    uint64_t last = ~0ull;
    while (bytes_ != last) {
      last = bytes_;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return last;
  }

 private:
  int master_ = -1;
  int slave_ = -1;
  std::atomic<uint64_t> bytes_{0};
  std::atomic<bool> stop_{false};
  std::thread reader_;
};

void fill(uint8_t (*attributeAt)(int row, int column, int scheme), int scheme) {
  uint8_t* memory = pc::textMemory();
  for (int r = 0; r < pc::TEXT_ROWS; ++r)
    for (int c = 0; c < pc::TEXT_COLUMNS; ++c) {
      // A cell is two bytes, character then attribute, and a row is 160. The text has 35
      // characters and shifts by one each row. It is the same in both schemes, so a repaint
      // changes attributes only.
      memory[r * 160 + c * 2] = static_cast<uint8_t>("Brindlemar's Fishin' Predictions \xb3\xc4"[(r + c) % 35]);
      memory[r * 160 + c * 2 + 1] = attributeAt(r, c, scheme);
    }
}

// A screen of the program's kind: a desktop, a menu bar, a framed window with a highlighted line.
uint8_t screenLayout(int row, int column, int scheme) {
  // The columns are desktop, bars, window and highlighted line. Each attribute differs between the
  // two schemes, so switching schemes changes every cell.
  static const uint8_t schemes[2][4] = {{0x17, 0x70, 0x1F, 0x4E}, {0x30, 0x07, 0x5F, 0x2E}};
  const uint8_t* a = schemes[scheme];
  if (row == 0 || row == 24) return a[1];
  if (row >= 5 && row <= 18 && column >= 20 && column <= 59) return row == 9 ? a[3] : a[2];
  return a[0];
}

// The hardest case: every cell's colours differ from its neighbour's.
uint8_t checkerboard(int row, int column, int scheme) {
  // Side by side or one above the other, two cells differ in both foreground and background, so no
  // colour carries over to the next cell.
  bool odd = ((row + column) & 1) != 0;
  return scheme == 0 ? (odd ? 0x1E : 0x4F) : (odd ? 0x2F : 0x71);
}

void BM_OneCellChange(benchmark::State& state) {
  CountingTerminal terminal;
  fill(screenLayout, 0);
  pc::currentPresenter()->present();
  // Taken after the first screen has arrived, which leaves start-up and first painting out of the
  // average.
  uint64_t before = terminal.settledBytes();
  uint8_t* cell = pc::textMemory() + 12 * 160 + 40 * 2;
  int n = 0;
  for (auto _ : state) {
    // Character and attribute both alternate, so each present() has exactly one changed cell to
    // send.
    cell[0] = (n & 1) ? 0xB3 : 'x';
    cell[1] = (n & 1) ? 0x1E : 0x4F;
    ++n;
    pc::currentPresenter()->present();
  }
  state.counters["bytes_per_change"] =
      static_cast<double>(terminal.settledBytes() - before) / static_cast<double>(n);
}
// The fixed count spares the library's trial runs, each of which would build a terminal and wait
// for it to settle.
BENCHMARK(BM_OneCellChange)->Iterations(2000);

void repaint(benchmark::State& state, uint8_t (*layout)(int, int, int)) {
  CountingTerminal terminal;
  fill(layout, 0);
  pc::currentPresenter()->present();
  uint64_t before = terminal.settledBytes();
  int n = 0;
  for (auto _ : state) {
    // n is raised first: the first pass uses scheme 1 against the scheme 0 on screen, and each
    // later pass switches again.
    fill(layout, ++n & 1);
    pc::currentPresenter()->present();
  }
  state.counters["bytes_per_repaint"] =
      static_cast<double>(terminal.settledBytes() - before) / static_cast<double>(n);
}

void BM_FullRepaintNewColours(benchmark::State& state) { repaint(state, screenLayout); }
BENCHMARK(BM_FullRepaintNewColours)->Iterations(200);

void BM_FullRepaintEveryCellDifferent(benchmark::State& state) { repaint(state, checkerboard); }
BENCHMARK(BM_FullRepaintEveryCellDifferent)->Iterations(200);

}  // namespace
