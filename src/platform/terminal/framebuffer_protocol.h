// What each graphics protocol of the framebuffer encoder provides (sixel, kitty, symbols), and the helpers they share.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/terminal/framebuffer_encoder.h"

namespace terminal::encoder_detail {

// A rectangle of framebuffer pixels, corners inclusive.
struct PixelRect {
  int x0, y0, x1, y1;
};

// One way of showing the framebuffer on a terminal. The encoder keeps what the terminal
// shows and when to send a whole frame; a protocol says where the picture goes and writes
// its bytes. A new protocol is a class of its own file, registered in frameProtocol().
class FrameProtocol {
 public:
  virtual ~FrameProtocol() = default;

  // Where a picture of width x height pixels goes on the target.
  virtual EncoderPlacement placement(const EncoderTarget& target, int width, int height) const = 0;

  // Bytes that show the whole framebuffer at the encoder's placement on its target.
  virtual std::string frame(FrameEncoder& encoder, const pc::Framebuffer& fb) const = 0;

  // Bytes that bring the terminal from the encoder's `shown` pixels to the framebuffer, which
  // then become the shown ones where they changed; nothing when a whole frame is the better
  // way. marked: only the pixels the framebuffer marks as written can differ.
  virtual std::optional<std::string> changes(FrameEncoder& encoder, const pc::Framebuffer& fb,
                                             bool marked) const = 0;

  // Bytes that take the picture off the terminal; "" where the text screen's repaint (a
  // full clear) does it.
  virtual std::string removal() const { return {}; }

  // Where the terminal position (column, row), in cells with their fractions, lies on the
  // picture: 0 at its left or top edge, 1 at the other.
  virtual void pictureFraction(const FrameEncoder& encoder, double column, double row, double& across,
                               double& down) const;
};

// The protocol that shows pictures on terminals that speak it: the one registration.
const FrameProtocol& frameProtocol(GraphicsProtocol protocol);

const FrameProtocol& sixelProtocol();
const FrameProtocol& kittyProtocol();
const FrameProtocol& symbolsProtocol();

// The largest cell area of the picture's shape on the target (columns x rows cells), where a
// cell's width over its height is taken from the target or, unknown, as 1:2.
void pictureCellArea(const EncoderTarget& target, int width, int height, int& columns, int& rows);

// The changed parts of the framebuffer as column bands: columns with a change that lie
// closer than gap to each other form one band, spanning the rows of their changes. With
// marked, only the pixels the framebuffer marks as written are compared; with inkBefore,
// a change of the texts' ink counts too.
std::vector<PixelRect> changedBands(const std::vector<uint8_t>& before, const pc::Framebuffer& fb,
                                    int gap, bool marked, const std::vector<uint8_t>* inkBefore = nullptr);

// Rectangles that cover so much of the picture that a whole frame is the better way.
bool coversMuch(const std::vector<PixelRect>& rects, const pc::Framebuffer& fb);

// The encoder's copy of the shown pixels follows the framebuffer inside the rectangles.
void rememberRects(FrameEncoder& encoder, const pc::Framebuffer& fb, const std::vector<PixelRect>& rects);

// Changes sent as bands (see changedBands) written by writeBands; nothing when they cover so
// much of the picture that a whole frame is the better way.
template <typename WriteBands>
std::optional<std::string> bandChanges(FrameEncoder& encoder, const pc::Framebuffer& fb, bool marked, int gap,
                                       WriteBands writeBands) {
  const std::vector<PixelRect> bands = changedBands(encoder.shown, fb, gap, marked);
  if (coversMuch(bands, fb)) return std::nullopt;
  std::string out;
  if (!bands.empty()) out = writeBands(bands);
  rememberRects(encoder, fb, bands);
  return out;
}

// Moves the cursor to the cell (row, column), 0-based.
std::string cursorTo(int row, int column);

std::string base64(const std::string& bytes);

}  // namespace terminal::encoder_detail
