// The framebuffer encoder: what the terminal shows, whole frames or changes, through the protocol of the target.
#include "platform/terminal/framebuffer_encoder.h"

#include <algorithm>

#include "platform/terminal/framebuffer_protocol.h"

namespace terminal {

using encoder_detail::frameProtocol;
using encoder_detail::PixelRect;

namespace {

// Keeps a full copy of the pixels, with the size they were drawn at, as the base later comparisons
// run against. encodeChanges trusts this copy only while valid is set and the sizes still agree.
void remember(FrameEncoder& e, const pc::Framebuffer& fb) {
  e.valid = true;
  e.width = fb.width;
  e.height = fb.height;
  e.shown = fb.pixels;
}

// Whether the placement shows the picture smaller than its pixels, or not in pixels at all:
// sixel gone over to symbols, kitty scaled under its texts as characters.
bool shownSmaller(const EncoderTarget& t, const EncoderPlacement& p) {
  return p.shownAs != t.protocol || p.textsAsCharacters;
}

// From here on the framebuffer's change marks are this encoder's.
void takeChanges(FrameEncoder& e, pc::Framebuffer& fb) {
  // The count is copied after the marks are taken, so a later encodeChanges that finds both counts
  // equal may rely on the marks.
  fb.takeChanges();
  e.takes = fb.takes;
}

}  // namespace

EncoderPlacement placementFor(const EncoderTarget& t, int width, int height) {
  return frameProtocol(t.protocol).placement(t, width, height);
}

// The placement is settled first because it picks the protocol that draws: shownAs can differ from
// the target's own protocol. The pixels are remembered and the marks taken together, so both start
// from the same picture.
std::string encodeFullFrame(FrameEncoder& e, pc::Framebuffer& fb, const EncoderTarget& target) {
  e.placement = placementFor(target, fb.width, fb.height);
  e.target = target;
  std::string out = frameProtocol(e.placement.shownAs).frame(e, fb);
  remember(e, fb);
  takeChanges(e, fb);
  e.bytesSent += out.size();
  return out;
}

std::string encodeChanges(FrameEncoder& e, pc::Framebuffer& fb, const EncoderTarget& target) {
  // Anything that makes the remembered picture incomparable leads to a full frame. The size test
  // also keeps changedBands from indexing past the end of the remembered pixels.
  if (!e.valid || e.target != target || e.width != fb.width || e.height != fb.height ||
      e.shown.size() != fb.pixels.size())
    return encodeFullFrame(e, fb, target);
  // The change marks tell where to look, unless another reader took them meanwhile.
  const bool marked = !fb.allChanged && fb.takes == e.takes;
  // A negative right edge means no column is marked, so there is nothing to compare or send.
  if (marked && fb.changedRight < 0) return "";
  std::optional<std::string> out = frameProtocol(e.placement.shownAs).changes(e, fb, marked);
  // Without a value the protocol has declined to send changes, and the whole picture goes instead;
  // an empty string would still count as an answer.
  if (!out) return encodeFullFrame(e, fb, target);
  takeChanges(e, fb);
  e.bytesSent += out->size();
  return std::move(*out);
}

// Looks for the smallest row count, from the present one up, at which the picture is no longer
// shown smaller. False means either that it already shows whole or that no size tried was enough;
// columns and rows are then left untouched.
bool sizeToShowWhole(const EncoderTarget& t, int width, int height, int& columns, int& rows) {
  if (t.cellWidthPx <= 0 || t.cellHeightPx <= 0 || !shownSmaller(t, placementFor(t, width, height))) return false;
  EncoderTarget grown = t;
  // Rounds up, so a partly filled last cell counts: 640 pixels in cells 9 wide need 72 columns.
  grown.columns = std::max(t.columns, (width + t.cellWidthPx - 1) / t.cellWidthPx);
  // Rows enough for the height, and a few more for a protocol that keeps some free.
  for (grown.rows = t.rows; grown.rows <= t.rows + height / t.cellHeightPx + 2; ++grown.rows)
    if (!shownSmaller(grown, placementFor(grown, width, height))) {
      columns = grown.columns;
      rows = grown.rows;
      return true;
    }
  return false;
}

// Clearing valid makes the next encodeChanges send a full frame, whatever the change marks say.
void invalidateEncoder(FrameEncoder& e) {
  e.valid = false;
  e.cells.clear();
}

std::string encodeRemoval(const EncoderTarget& target) { return frameProtocol(target.protocol).removal(); }

// Positions outside the picture land on its nearest edge pixel. With a width of 640, a fraction of
// 0.5 gives x 320, while 1.0 gives 640 and is clamped to 639.
bool pixelUnder(const FrameEncoder& e, double column, double row, int& x, int& y) {
  if (!e.valid || e.width <= 0 || e.height <= 0) return false;
  double across = 0, down = 0;
  frameProtocol(e.placement.shownAs).pictureFraction(e, column, row, across, down);
  x = std::clamp(static_cast<int>(across * e.width), 0, e.width - 1);
  y = std::clamp(static_cast<int>(down * e.height), 0, e.height - 1);
  return true;
}

namespace encoder_detail {

const FrameProtocol& frameProtocol(GraphicsProtocol protocol) {
  switch (protocol) {
    case GraphicsProtocol::Sixel:
      return sixelProtocol();
    case GraphicsProtocol::Kitty:
      return kittyProtocol();
    case GraphicsProtocol::Symbols:
      break;
  }
  return symbolsProtocol();
}

// The result is not clamped: left of or above the picture it is negative, past the far edge above
// 1. Column 20 in a picture starting at column 10 and 40 columns wide gives 0.25.
void FrameProtocol::pictureFraction(const FrameEncoder& e, double column, double row, double& across,
                                    double& down) const {
  const EncoderPlacement& p = e.placement;
  across = (column - p.column) / p.imageColumns;
  down = (row - p.row) / p.imageRows;
}

// Fits the picture into the terminal with its proportions kept. For 640 x 350 pixels in 80 x 25
// cells of aspect 0.5, the height would allow 91 columns, so the width limits it to 80, and 80 *
// 0.5 * 350 / 640 = 21.9 rounds to 22 rows.
void pictureCellArea(const EncoderTarget& t, int width, int height, int& columns, int& rows) {
  const int cols = std::max(1, t.columns), maxRows = std::max(1, t.rows);
  const bool cellKnown = t.cellWidthPx > 0 && t.cellHeightPx > 0;
  // Width over height of a cell; terminals without an answer are taken as 1:2.
  const double cellAspect = cellKnown ? static_cast<double>(t.cellWidthPx) / t.cellHeightPx : 0.5;
  const int c = std::min(cols, static_cast<int>(maxRows * static_cast<double>(width) / height / cellAspect));
  const int r = std::min(maxRows, static_cast<int>(c * cellAspect * height / width + 0.5));
  columns = std::max(1, c);
  rows = std::max(1, r);
}

// Finds the changed span of each column from its topmost to its lowest differing pixel, then joins
// nearby columns into one rectangle. Bands come out left to right and never share a column; all
// their edges are inclusive.
std::vector<PixelRect> changedBands(const std::vector<uint8_t>& before, const pc::Framebuffer& fb,
                                    int gap, bool marked, const std::vector<uint8_t>* inkBefore) {
  // Ink is compared only when both ink buffers match the pixels in size, since one index serves
  // them all.
  const bool ink = inkBefore && inkBefore->size() == fb.textInk.size() && fb.textInk.size() == fb.pixels.size();
  // With marks only the pixels written since they were taken are compared.
  const int left = marked ? fb.changedLeft : 0;
  const int right = marked ? fb.changedRight : fb.width - 1;
  std::vector<PixelRect> bands;
  for (int x = left; x <= right; ++x) {
    const int from = marked ? fb.changedTop[x] : 0;
    const int to = marked ? fb.changedBottom[x] : fb.height - 1;
    int top = -1, bottom = -1;
    for (int y = from; y <= to; ++y) {
      const size_t at = static_cast<size_t>(y) * fb.width + x;
      if (before[at] != fb.pixels[at] || (ink && (*inkBefore)[at] != fb.textInk[at])) {
        if (top < 0) top = y;
        bottom = y;
      }
    }
    if (top < 0) continue;
    // With a gap of 4, changed columns 10 and 14 share a band, but 10 and 15 do not. The joined
    // band is the bounding box of both, so it may take in unchanged pixels.
    if (!bands.empty() && x - bands.back().x1 <= gap) {
      PixelRect& b = bands.back();
      b.x1 = x;
      b.y0 = std::min(b.y0, top);
      b.y1 = std::max(b.y1, bottom);
    } else {
      bands.push_back({x, top, x, bottom});
    }
  }
  return bands;
}

// The edges are inclusive, hence the + 1. For 640 x 350 pixels the limit is 89600; an area of
// exactly that still goes as rectangles.
bool coversMuch(const std::vector<PixelRect>& rects, const pc::Framebuffer& fb) {
  // Rectangles covering more than this share of the picture go as one full frame.
  constexpr double FULL_FRAME_SHARE = 0.4;
  double area = 0;
  for (const PixelRect& r : rects) area += static_cast<double>(r.x1 - r.x0 + 1) * (r.y1 - r.y0 + 1);
  return area > FULL_FRAME_SHARE * fb.width * fb.height;
}

// Brings the remembered picture up to date for the given rectangles alone. encodeChanges does not
// refresh it after a partial update, and a rectangle left out would be found changed again. The
// remembered pixels must already have the framebuffer's size.
void rememberRects(FrameEncoder& e, const pc::Framebuffer& fb, const std::vector<PixelRect>& rects) {
  for (const PixelRect& b : rects)
    for (int y = b.y0; y <= b.y1; ++y) {
      const size_t at = static_cast<size_t>(y) * fb.width + b.x0;
      std::copy_n(fb.pixels.begin() + static_cast<long>(at), b.x1 - b.x0 + 1,
                  e.shown.begin() + static_cast<long>(at));
    }
}

// Takes positions counted from 0, while the terminal counts from 1: row 4, column 9 becomes 5;10.
std::string cursorTo(int row, int column) {
  if (row == 0 && column == 0) return "\x1b[H";
  return "\x1b[" + std::to_string(row + 1) + ";" + std::to_string(column + 1) + "H";
}

std::string base64(const std::string& bytes) {
  static const char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    // The casts to uint8_t keep bytes of 0x80 and above from being sign-extended over their
    // neighbours' bits.
    uint32_t v = static_cast<uint8_t>(bytes[i]) << 16 | static_cast<uint8_t>(bytes[i + 1]) << 8 |
                 static_cast<uint8_t>(bytes[i + 2]);
    out += digits[v >> 18];
    out += digits[(v >> 12) & 63];
    out += digits[(v >> 6) & 63];
    out += digits[v & 63];
  }
  // One or two bytes are left over: "M" becomes "TQ==" and "Ma" becomes "TWE=". The missing bytes
  // count as zero bits.
  if (i < bytes.size()) {
    uint32_t v = static_cast<uint8_t>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) v |= static_cast<uint8_t>(bytes[i + 1]) << 8;
    out += digits[v >> 18];
    out += digits[(v >> 12) & 63];
    out += i + 1 < bytes.size() ? digits[(v >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

}  // namespace encoder_detail
}  // namespace terminal
