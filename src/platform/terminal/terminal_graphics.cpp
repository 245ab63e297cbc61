// The graphics framebuffer sent to the terminal through the frame encoder: changes at once, whole frames throttled.
#include "platform/terminal/terminal_graphics.h"

#include <string>

#include "platform/pc/framebuffer.h"
#include "platform/terminal/framebuffer_encoder.h"

namespace terminal {
namespace {

struct Sending {
  FrameEncoder encoder;
  bool lastWasFull = false;
  int64_t lastSendMs = -1000000;
  size_t lastFullBytes = 0;
};

Sending sending;

EncoderTarget targetFor(const TerminalCapabilities& caps, int columns, int rows) {
  EncoderTarget target;
  target.protocol = caps.protocol;
  target.columns = columns;
  target.rows = rows;
  target.cellWidthPx = caps.cellWidthPx;
  target.cellHeightPx = caps.cellHeightPx;
  return target;
}

void send(FILE* out, const std::string& bytes) {
  if (bytes.empty()) return;
  std::fwrite(bytes.data(), 1, bytes.size(), out);
  std::fflush(out);
}

}  // namespace

void graphicsInvalidate() { invalidateEncoder(sending.encoder); }

void graphicsPresent(FILE* out, const TerminalCapabilities& caps, int columns, int rows, int64_t nowMs) {
  const EncoderTarget target = targetFor(caps, columns, rows);
  const bool full = !sending.encoder.valid || sending.encoder.target != target;
  // After a whole frame the next send waits for the interval, so that drawing in many
  // small steps does not flood the terminal; a picture at rest gets its changes at once.
  if (sending.lastWasFull && nowMs - sending.lastSendMs < GRAPHICS_FRAME_INTERVAL_MS) return;
  std::string bytes = full ? encodeFullFrame(sending.encoder, pc::framebuffer(), target)
                           : encodeChanges(sending.encoder, pc::framebuffer(), target);
  if (bytes.empty()) return;
  // A change that the encoder sent as (nearly) the whole picture counts as a full frame.
  bool wasFull = full || (sending.lastFullBytes > 0 && bytes.size() * 2 > sending.lastFullBytes);
  if (full) sending.lastFullBytes = bytes.size();
  sending.lastWasFull = wasFull;
  sending.lastSendMs = nowMs;
  send(out, bytes);
}

void graphicsLeave(FILE* out, const TerminalCapabilities& caps) {
  send(out, encodeRemoval(targetFor(caps, 80, 25)));
  invalidateEncoder(sending.encoder);
  sending.lastWasFull = false;
}

bool graphicsPixelAt(double column, double row, int& x, int& y) {
  return pixelUnder(sending.encoder, column, row, x, y);
}

bool graphicsSizeToShowWhole(const TerminalCapabilities& caps, int columns, int rows, int& wantColumns,
                             int& wantRows) {
  const pc::Framebuffer& fb = pc::framebuffer();
  return sizeToShowWhole(targetFor(caps, columns, rows), fb.width, fb.height, wantColumns, wantRows);
}

const char* graphicsRestoreBytes(const TerminalCapabilities& caps) {
  static std::string bytes;
  bytes = encodeRemoval(targetFor(caps, 80, 25));
  return bytes.c_str();
}

}  // namespace terminal
