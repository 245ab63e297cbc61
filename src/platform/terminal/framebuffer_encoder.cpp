// The framebuffer encoder: placement, change tracking and the choice between a full frame and bands.
#include "platform/terminal/framebuffer_encoder.h"

#include <algorithm>

#include "platform/terminal/framebuffer_encoder_parts.h"

namespace terminal {

using encoder_detail::PixelRect;

namespace {

// Rectangles covering more than this share of the picture go as one full frame.
constexpr double FULL_FRAME_SHARE = 0.4;

void remember(FrameEncoder& e, const pc::Framebuffer& fb, const EncoderTarget& target) {
  e.valid = true;
  e.target = target;
  e.width = fb.width;
  e.height = fb.height;
  e.shown = fb.pixels;
}

// From here on the framebuffer's change marks are this encoder's.
void takeChanges(FrameEncoder& e, pc::Framebuffer& fb) {
  fb.takeChanges();
  e.takes = fb.takes;
}

// The copy follows the framebuffer inside the bands, where all its changes lie.
void rememberBands(FrameEncoder& e, const pc::Framebuffer& fb, const std::vector<PixelRect>& bands) {
  for (const PixelRect& b : bands)
    for (int y = b.y0; y <= b.y1; ++y) {
      const size_t at = static_cast<size_t>(y) * fb.width + b.x0;
      std::copy_n(fb.pixels.begin() + static_cast<long>(at), b.x1 - b.x0 + 1,
                  e.shown.begin() + static_cast<long>(at));
    }
}

}  // namespace

EncoderPlacement placementFor(const EncoderTarget& t, int width, int height) {
  EncoderPlacement p;
  const int cols = std::max(1, t.columns), rows = std::max(1, t.rows);
  const bool cellKnown = t.cellWidthPx > 0 && t.cellHeightPx > 0;
  // Width over height of a cell; terminals without an answer are taken as 1:2.
  const double cellAspect = cellKnown ? static_cast<double>(t.cellWidthPx) / t.cellHeightPx : 0.5;
  switch (t.protocol) {
    case GraphicsProtocol::Sixel: {
      p.pixelWidth = width;
      p.pixelHeight = height;
      if (cellKnown) {
        // The last row stays free: a picture reaching it would scroll the screen.
        double scale = std::min({1.0, static_cast<double>(cols * t.cellWidthPx) / width,
                                 static_cast<double>((rows > 1 ? rows - 1 : 1) * t.cellHeightPx) / height});
        p.pixelWidth = std::max(1, static_cast<int>(width * scale));
        p.pixelHeight = std::max(1, static_cast<int>(height * scale));
        p.imageColumns = (p.pixelWidth + t.cellWidthPx - 1) / t.cellWidthPx;
        p.imageRows = (p.pixelHeight + t.cellHeightPx - 1) / t.cellHeightPx;
        p.column = std::max(0, (cols - p.imageColumns) / 2);
        p.row = std::max(0, ((rows > 1 ? rows - 1 : 1) - p.imageRows) / 2);
      }
      break;
    }
    case GraphicsProtocol::Kitty:
    case GraphicsProtocol::Symbols: {
      // The largest cell area of the picture's shape.
      int c = std::min(cols, static_cast<int>(rows * static_cast<double>(width) / height / cellAspect));
      int r = std::min(rows, static_cast<int>(c * cellAspect * height / width + 0.5));
      p.imageColumns = std::max(1, c);
      p.imageRows = std::max(1, r);
      if (t.protocol == GraphicsProtocol::Kitty) {
        p.pixelWidth = width;
        p.pixelHeight = height;
        p.column = (cols - p.imageColumns) / 2;
        p.row = (rows - p.imageRows) / 2;
      } else {
        p.pixelWidth = 2 * p.imageColumns;
        p.pixelHeight = 2 * p.imageRows;
        // Centred; where the free columns are too few for a text panel on each side, the
        // picture goes to the left and one panel takes them all.
        const int free = cols - p.imageColumns;
        p.column = free >= 2 * encoder_detail::PANEL_MIN_WIDTH ||
                           free <= encoder_detail::PANEL_MIN_WIDTH
                       ? free / 2
                       : 0;
        p.row = (rows - p.imageRows) / 2;
      }
      break;
    }
  }
  return p;
}

std::string encodeFullFrame(FrameEncoder& e, pc::Framebuffer& fb, const EncoderTarget& target) {
  e.placement = placementFor(target, fb.width, fb.height);
  std::string out;
  switch (target.protocol) {
    case GraphicsProtocol::Sixel:
      out = encoder_detail::sixelFrame(fb, target, e.placement);
      break;
    case GraphicsProtocol::Kitty:
      out = encoder_detail::kittyFrame(fb, e.placement);
      break;
    case GraphicsProtocol::Symbols:
      out = encoder_detail::symbolFrame(e, fb, target);
      break;
  }
  remember(e, fb, target);
  takeChanges(e, fb);
  e.bytesSent += out.size();
  return out;
}

std::string encodeChanges(FrameEncoder& e, pc::Framebuffer& fb, const EncoderTarget& target) {
  if (!e.valid || e.target != target || e.width != fb.width || e.height != fb.height ||
      e.shown.size() != fb.pixels.size())
    return encodeFullFrame(e, fb, target);
  // The change marks tell where to look, unless another reader took them meanwhile.
  const bool marked = !fb.allChanged && fb.takes == e.takes;
  if (marked && fb.changedRight < 0) return "";
  std::string out;
  if (target.protocol == GraphicsProtocol::Symbols) {
    // Only the marked rows and columns can differ, in their pixels or in their texts' ink.
    PixelRect area{0, 0, fb.width - 1, fb.height - 1};
    if (marked) {
      area.x0 = fb.changedLeft;
      area.x1 = fb.changedRight;
      area.y0 = fb.height;
      area.y1 = -1;
      for (int x = fb.changedLeft; x <= fb.changedRight; ++x) {
        area.y0 = std::min(area.y0, static_cast<int>(fb.changedTop[x]));
        area.y1 = std::max(area.y1, static_cast<int>(fb.changedBottom[x]));
      }
    }
    out = encoder_detail::symbolChanges(e, fb, area);
    rememberBands(e, fb, {area});
  } else {
    if (target.protocol == GraphicsProtocol::Sixel && e.placement.imageColumns == 0)
      return encodeFullFrame(e, fb, target);  // cells of unknown size: no way to place a band
    // Bands closer than a cell (in framebuffer pixels) would share cells: one band then.
    int gap = 8;
    if (target.protocol == GraphicsProtocol::Sixel)
      gap = std::max(1, target.cellWidthPx * fb.width / std::max(1, e.placement.pixelWidth));
    std::vector<PixelRect> bands = encoder_detail::changedBands(e.shown, fb, gap, marked);
    double area = 0;
    for (const PixelRect& b : bands) area += static_cast<double>(b.x1 - b.x0 + 1) * (b.y1 - b.y0 + 1);
    if (area > FULL_FRAME_SHARE * fb.width * fb.height) return encodeFullFrame(e, fb, target);
    if (!bands.empty())
      out = target.protocol == GraphicsProtocol::Sixel ? encoder_detail::sixelBands(fb, target, e.placement, bands)
                                                       : encoder_detail::kittyBands(fb, bands);
    rememberBands(e, fb, bands);
  }
  takeChanges(e, fb);
  e.bytesSent += out.size();
  return out;
}

void invalidateEncoder(FrameEncoder& e) {
  e.valid = false;
  e.cells.clear();
}

std::string encodeRemoval(const EncoderTarget& target) {
  return target.protocol == GraphicsProtocol::Kitty ? encoder_detail::kittyRemoval() : std::string();
}

namespace encoder_detail {

std::vector<PixelRect> changedBands(const std::vector<uint8_t>& before, const pc::Framebuffer& fb,
                                    int gap, bool marked) {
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
      if (before[at] != fb.pixels[at]) {
        if (top < 0) top = y;
        bottom = y;
      }
    }
    if (top < 0) continue;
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
    uint32_t v = static_cast<uint8_t>(bytes[i]) << 16 | static_cast<uint8_t>(bytes[i + 1]) << 8 |
                 static_cast<uint8_t>(bytes[i + 2]);
    out += digits[v >> 18];
    out += digits[(v >> 12) & 63];
    out += digits[(v >> 6) & 63];
    out += digits[v & 63];
  }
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
