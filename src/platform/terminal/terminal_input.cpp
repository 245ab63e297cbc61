// Reading the terminal's bytes through the decoder into the keyboard queue, the mouse driver and breaks.
#include "platform/terminal/terminal_input.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <vector>

#include "platform/pc/clock.h"
#include "platform/pc/keyboard.h"
#include "platform/pc/mouse_driver.h"
#include "platform/terminal/signals.h"
#include "platform/terminal/terminal_graphics.h"
#include "platform/pc/termination.h"
#include "platform/pc/text_video.h"

namespace terminal {
namespace {

struct Input {
  int fd = -1;
  bool closed = false;
  InputDecoder decoder;
  TerminalCapabilities caps;
};

Input input;

// The pointer where the terminal puts it: pixel-exact where it reports pixels, else at the
// centre of its cell.
void feedPointer(const InputEvent& e) {
  double column = e.column + 0.5, row = e.row + 0.5;
  if (e.pixels && input.caps.cellWidthPx > 0 && input.caps.cellHeightPx > 0) {
    column = (e.column + 0.5) / input.caps.cellWidthPx;
    row = (e.row + 0.5) / input.caps.cellHeightPx;
  }
  int x = 0, y = 0;
  pointerUnits(column, row, x, y);
  pc::mouseFeedPosition(x, y);
}

void deliver(const std::vector<InputEvent>& events) {
  for (const InputEvent& e : events) {
    bool ignored = false;
    if (noteCapabilityReply(input.caps, e, ignored)) continue;  // a late reply
    switch (e.kind) {
      case InputEvent::Kind::Key:
        pc::pushKey(e.character, e.scanCode);
        break;
      case InputEvent::Kind::Break:
        pc::requestBreak();
        break;
      case InputEvent::Kind::MouseMove:
        feedPointer(e);
        break;
      case InputEvent::Kind::MouseButton:
        pc::mouseFeedButton(e.button, e.pressed);
        break;
      default: break;
    }
  }
}

// Reads what the terminal sent within waitMs (-1: as long as it takes). Returns false
// when nothing came; the input closing counts as a termination request.
bool readInput(int waitMs, std::vector<InputEvent>& events) {
  pollfd fds[2];
  int count = 0;
  if (!input.closed) fds[count++] = {input.fd, POLLIN, 0};
  if (signalWakeFd() >= 0) fds[count++] = {signalWakeFd(), POLLIN, 0};
  if (count == 0) {
    if (waitMs > 0) usleep(static_cast<useconds_t>(waitMs) * 1000);
    return false;
  }
  int ready = poll(fds, static_cast<nfds_t>(count), waitMs);
  if (ready <= 0) return false;
  bool woke = false;
  for (int i = 0; i < count; ++i) {
    if (!fds[i].revents) continue;
    if (fds[i].fd == signalWakeFd()) {
      drainSignalWake();
      woke = true;
      continue;
    }
    uint8_t buffer[4096];
    ssize_t got = read(fds[i].fd, buffer, sizeof buffer);
    if (got > 0) {
      decodeInput(input.decoder, buffer, static_cast<size_t>(got), pc::monotonicMs(), events);
    } else if (got == 0 || (errno != EINTR && errno != EAGAIN)) {
      input.closed = true;  // the terminal went away
      pc::requestTermination();
      woke = true;
    }
  }
  return woke || !events.empty();
}

}  // namespace

void openTerminalInput(int fd) { input = Input{fd, false, InputDecoder{}, TerminalCapabilities{}}; }

const TerminalCapabilities& terminalInputCapabilities() { return input.caps; }

// Sends the capability queries and reads the replies until DA1 or the time budget ends;
// keys typed meanwhile are kept.
void detectTerminalGraphics(FILE* out, bool query, int columns, int rows) {
  EnvironmentVerdict verdict = graphicsFromEnvironment(
      std::getenv("TERM"), std::getenv("TERM_PROGRAM"), std::getenv("KITTY_WINDOW_ID"), std::getenv("TMUX"));
  input.caps.kitty = verdict.protocol == GraphicsProtocol::Kitty;
  input.caps.sixel = verdict.protocol == GraphicsProtocol::Sixel;
  // A terminal known for the kitty protocol is still asked its sizes and the pixel mouse.
  if ((verdict.decided && !input.caps.kitty) || !query) {
    input.caps.protocol = verdict.protocol;
    return;
  }
  std::fputs(capabilityQuery(verdict.multiplexer, verdict.decided).c_str(), out);
  std::fflush(out);
  int64_t deadline = pc::monotonicMs() + CAPABILITY_QUERY_BUDGET_MS;
  bool done = false;
  while (!done) {
    int64_t left = deadline - pc::monotonicMs();
    if (left <= 0) break;
    std::vector<InputEvent> events;
    readInput(static_cast<int>(left), events);
    std::vector<InputEvent> typed;
    for (const InputEvent& e : events)
      if (!noteCapabilityReply(input.caps, e, done)) typed.push_back(e);
    deliver(typed);
  }
  settleProtocol(input.caps);
  settleCellSize(input.caps, columns, rows);
}

void setPixelMouseReports(bool pixels) { input.decoder.pixelMouse = pixels; }

void pointerUnits(double column, double row, int& x, int& y) {
  if (graphicsPixelAt(column, row, x, y)) return;
  x = std::clamp(static_cast<int>(column * 8), 0, pc::TEXT_COLUMNS * 8 - 1);
  y = std::clamp(static_cast<int>(row * 8), 0, pc::TEXT_ROWS * 8 - 1);
}

void pollTerminalInput(int timeoutMs) {
  int64_t deadline = pc::monotonicMs() + std::max(timeoutMs, 0);
  for (;;) {
    int64_t now = pc::monotonicMs();
    int wait = static_cast<int>(std::max<int64_t>(deadline - now, 0));
    int decoderWait = decoderWaitMs(input.decoder, now);
    if (decoderWait >= 0) wait = std::min(wait, decoderWait);
    std::vector<InputEvent> events;
    bool got = readInput(wait, events);
    decodeExpired(input.decoder, pc::monotonicMs(), events);
    deliver(events);
    if (got || !events.empty() || pc::monotonicMs() >= deadline) return;
  }
}

}  // namespace terminal
