// Turns the bytes a terminal sends into BIOS keys, mouse reports, break requests and query replies.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace terminal {

struct InputEvent {
  enum class Kind : uint8_t {
    Key,               // character, scanCode (character 0: an extended key)
    MouseMove,         // column, row: the pointer's cell, 0-based; its pixel with pixels set
    MouseButton,       // button (0 left, 1 right, 2 middle), pressed
    Break,             // Ctrl-C or Ctrl-Break
    DeviceAttributes,  // the reply to ESC [ c; sixel when a 4 is among the attributes
    KittyGraphics,     // a reply of the kitty graphics protocol; ok when it said OK
    TextAreaPixels,    // the reply to ESC [ 14 t: width, height in pixels
    SixelAreaPixels,   // a reply to ESC [ ? 2 ; 1 ; 0 S or ESC [ ? 2 ; 4 ; 0 S: width, height
    CellPixels,        // the reply to ESC [ 16 t: width, height in pixels
    PixelMouseMode,    // the reply to ESC [ ? 1016 $ p: ok when the terminal knows the mode
  };
  Kind kind = Kind::Key;
  uint8_t character = 0;
  uint8_t scanCode = 0;
  int column = 0;
  int row = 0;
  int button = 0;
  bool pressed = false;
  bool sixel = false;
  bool ok = false;
  bool pixels = false;
  int width = 0;
  int height = 0;
};

// How long an unfinished sequence waits for its next byte before it is taken as typed:
// a lone ESC is the Escape key after a short wait; a longer prefix gets more time.
constexpr int LONE_ESCAPE_WAIT_MS = 25;
constexpr int SEQUENCE_WAIT_MS = 150;
// Longest sequence or reply kept; anything longer is dropped.
constexpr size_t MAX_SEQUENCE_BYTES = 4096;

struct InputDecoder {
  std::string pending;        // bytes of a sequence not yet complete
  int64_t lastByteMs = 0;     // when the last byte arrived
  int x10Button = -1;         // the button last pressed in the old mouse encoding
  bool pixelMouse = false;    // SGR mouse reports give pixels (mode 1016 is on)
};

// Decodes the bytes that arrived at nowMs; complete events are appended to out.
void decodeInput(InputDecoder& decoder, const uint8_t* bytes, size_t size, int64_t nowMs,
                 std::vector<InputEvent>& out);
// Settles an unfinished sequence whose wait is over (a lone ESC becomes Escape).
void decodeExpired(InputDecoder& decoder, int64_t nowMs, std::vector<InputEvent>& out);
// Milliseconds until the unfinished sequence's wait is over: -1 when nothing waits.
int decoderWaitMs(const InputDecoder& decoder, int64_t nowMs);

}  // namespace terminal
