// The terminal byte decoder: control keys, CSI and SS3 key sequences, UTF-8, SGR and X10 mouse, replies.
#include "platform/terminal/input_decoder.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "platform/pc/cp437.h"
#include "platform/pc/key_codes.h"

namespace terminal {
namespace {

constexpr uint8_t ESC = 0x1B;

// The scan codes a named key gives alone, with Shift, with Ctrl and with Alt.
struct ScanCodes {
  uint8_t plain, shift, ctrl, alt;
};

constexpr ScanCodes UP{pc::SCAN_UP, pc::SCAN_UP, pc::SCAN_CTRL_UP, pc::SCAN_ALT_UP};
constexpr ScanCodes DOWN{pc::SCAN_DOWN, pc::SCAN_DOWN, pc::SCAN_CTRL_DOWN, pc::SCAN_ALT_DOWN};
constexpr ScanCodes LEFT{pc::SCAN_LEFT, pc::SCAN_LEFT, pc::SCAN_CTRL_LEFT, pc::SCAN_ALT_LEFT};
constexpr ScanCodes RIGHT{pc::SCAN_RIGHT, pc::SCAN_RIGHT, pc::SCAN_CTRL_RIGHT, pc::SCAN_ALT_RIGHT};
constexpr ScanCodes HOME{pc::SCAN_HOME, pc::SCAN_HOME, pc::SCAN_CTRL_HOME, pc::SCAN_ALT_HOME};
constexpr ScanCodes END{pc::SCAN_END, pc::SCAN_END, pc::SCAN_CTRL_END, pc::SCAN_ALT_END};
constexpr ScanCodes PAGE_UP{pc::SCAN_PAGE_UP, pc::SCAN_PAGE_UP, pc::SCAN_CTRL_PAGE_UP,
                            pc::SCAN_ALT_PAGE_UP};
constexpr ScanCodes PAGE_DOWN{pc::SCAN_PAGE_DOWN, pc::SCAN_PAGE_DOWN, pc::SCAN_CTRL_PAGE_DOWN,
                              pc::SCAN_ALT_PAGE_DOWN};
constexpr ScanCodes INSERT{pc::SCAN_INSERT, pc::SCAN_INSERT, pc::SCAN_CTRL_INSERT,
                           pc::SCAN_ALT_INSERT};
constexpr ScanCodes DELETE{pc::SCAN_DELETE, pc::SCAN_DELETE, pc::SCAN_CTRL_DELETE,
                           pc::SCAN_ALT_DELETE};
constexpr ScanCodes BACK_TAB{pc::SCAN_SHIFT_TAB, pc::SCAN_SHIFT_TAB, pc::SCAN_CTRL_TAB,
                             pc::SCAN_ALT_TAB};
constexpr ScanCodes F11{pc::SCAN_F11, pc::SCAN_SHIFT_F11, pc::SCAN_CTRL_F11, pc::SCAN_ALT_F11};
constexpr ScanCodes F12{pc::SCAN_F12, pc::SCAN_SHIFT_F12, pc::SCAN_CTRL_F12, pc::SCAN_ALT_F12};

ScanCodes functionKey(int n) {  // F1..F10
  return {static_cast<uint8_t>(pc::SCAN_F1 + n - 1),
          static_cast<uint8_t>(pc::SCAN_SHIFT_F1 + n - 1),
          static_cast<uint8_t>(pc::SCAN_CTRL_F1 + n - 1),
          static_cast<uint8_t>(pc::SCAN_ALT_F1 + n - 1)};
}

struct Output {
  std::vector<InputEvent>& events;

  void key(uint8_t character, uint8_t scan = 0) {
    events.push_back({.kind = InputEvent::Kind::Key, .character = character, .scanCode = scan});
  }
  void extended(uint8_t scan) { key(0, scan); }
  // xterm's modifier parameter: 1 + Shift 1 + Alt 2 + Ctrl 4 + Meta 8.
  void named(const ScanCodes& codes, int modifier) {
    int bits = modifier > 1 ? modifier - 1 : 0;
    if (bits & 4)
      extended(codes.ctrl);
    else if (bits & (2 | 8))
      extended(codes.alt);
    else if (bits & 1)
      extended(codes.shift);
    else
      extended(codes.plain);
  }
  void simple(InputEvent::Kind kind) { events.push_back({.kind = kind}); }
  void mouseMove(int column, int row, bool pixels = false) {
    events.push_back({.kind = InputEvent::Kind::MouseMove, .column = column, .row = row, .pixels = pixels});
  }
  void mouseButton(int button, bool pressed) {
    events.push_back({.kind = InputEvent::Kind::MouseButton, .button = button, .pressed = pressed});
  }
  void size(InputEvent::Kind kind, int width, int height) {
    events.push_back({.kind = kind, .width = width, .height = height});
  }
};

// A plain byte from the keyboard.
void controlOrPlain(Output& out, uint8_t b) {
  if (b == 0x03)
    out.simple(InputEvent::Kind::Break);
  else if (b == 0x7F)
    out.key(pc::KEY_BACKSPACE);
  else if (b == 0x00)
    out.extended(pc::SCAN_CTRL_AT);
  else
    out.key(b);
}

// The old mouse encoding's button numbers (0 left, 1 middle, 2 right) as the driver's.
int driverButton(int terminalButton) {
  static const int map[3] = {0, 2, 1};
  return map[terminalButton & 3];
}

struct Csi {
  char marker = 0;  // '<', '=', '>' or '?' before the parameters, or 0
  int params[16] = {};
  int count = 0;    // parameters given
  char final = 0;
  int param(int i, int fallback) const { return i < count && params[i] != 0 ? params[i] : fallback; }
};

// Reads a CSI body from s[start]. Returns the bytes used (the final included), 0 when
// incomplete, or -k when the sequence is malformed after k bytes (they are dropped).
long parseCsiBody(std::string_view s, size_t start, Csi& csi) {
  size_t i = start;
  if (i < s.size() && s[i] >= 0x3C && s[i] <= 0x3F) csi.marker = s[i++];
  bool inNumber = false;
  for (; i < s.size(); ++i) {
    uint8_t c = static_cast<uint8_t>(s[i]);
    if (c >= '0' && c <= '9') {
      if (!inNumber) {
        if (csi.count < 16) csi.params[csi.count] = 0;
        ++csi.count;
        inNumber = true;
      }
      int slot = csi.count - 1;
      if (slot < 16) csi.params[slot] = std::min(csi.params[slot] * 10 + (c - '0'), 1000000);
    } else if (c == ';' || c == ':') {
      if (!inNumber) ++csi.count;  // an empty parameter
      inNumber = false;
    } else if (c == '$' && csi.marker == 0 && inNumber) {
      // rxvt ends a shifted editing key with '$' (ESC [ 5 $), where others put an
      // intermediate byte.
      csi.final = '$';
      csi.count = std::min(csi.count, 16);
      return static_cast<long>(i + 1);
    } else if (c >= 0x20 && c <= 0x2F) {
      // intermediate bytes: none of the sequences we know uses them
    } else if (c >= 0x40 && c <= 0x7E) {
      csi.final = static_cast<char>(c);
      csi.count = std::min(csi.count, 16);
      return static_cast<long>(i + 1);
    } else {
      return -static_cast<long>(i);
    }
  }
  return 0;
}

// The keys whose CSI and SS3 sequences end in the same letter: the arrows, Home, End, F1-F4.
std::optional<ScanCodes> cursorOrFunctionKey(char final) {
  switch (final) {
    case 'A': return UP;
    case 'B': return DOWN;
    case 'C': return RIGHT;
    case 'D': return LEFT;
    case 'H': return HOME;
    case 'F': return END;
    case 'P': case 'Q': case 'R': case 'S': return functionKey(final - 'P' + 1);
    default: return std::nullopt;
  }
}

// rxvt's arrows with a modifier in the final's case: ESC [ a .. d with Shift, ESC O a .. d with Ctrl.
std::optional<ScanCodes> rxvtArrow(char final) {
  switch (final) {
    case 'a': return UP;
    case 'b': return DOWN;
    case 'c': return RIGHT;
    case 'd': return LEFT;
    default: return std::nullopt;
  }
}

void csiKey(Output& out, const Csi& csi) {
  int modifier = csi.param(1, 1);
  if (std::optional<ScanCodes> codes = cursorOrFunctionKey(csi.final)) return out.named(*codes, modifier);
  if (std::optional<ScanCodes> codes = rxvtArrow(csi.final)) return out.named(*codes, 2);
  switch (csi.final) {
    // rxvt: the editing keys end in '$' with Shift, '^' with Ctrl and '@' with both.
    case '$': modifier = 2; break;
    case '^': modifier = 5; break;
    case '@': modifier = 6; break;
    case 'Z': out.named(BACK_TAB, modifier); return;
    case '~': break;
    default: return;  // focus reports and the like
  }
  const int number = csi.param(0, 0);
  if (number >= 11 && number <= 15) return out.named(functionKey(number - 10), modifier);
  if (number >= 17 && number <= 21) return out.named(functionKey(number - 11), modifier);
  switch (number) {
    case 1: case 7: out.named(HOME, modifier); return;
    case 2: out.named(INSERT, modifier); return;
    case 3: out.named(DELETE, modifier); return;
    case 4: case 8: out.named(END, modifier); return;
    case 5: out.named(PAGE_UP, modifier); return;
    case 6: out.named(PAGE_DOWN, modifier); return;
    case 23: out.named(F11, modifier); return;
    case 24: out.named(F12, modifier); return;
    default: return;
  }
}

void csiSequence(const InputDecoder& decoder, Output& out, const Csi& csi) {
  if (csi.marker == '<') {
    // SGR mouse: button code; column; row (or x; y in pixels), pressed 'M' or released 'm'.
    if ((csi.final != 'M' && csi.final != 'm') || csi.count < 3) return;
    int code = csi.params[0];
    if (code & 64) return;  // the wheel
    out.mouseMove(std::max(csi.params[1], 1) - 1, std::max(csi.params[2], 1) - 1, decoder.pixelMouse);
    if (code & 32) return;  // motion, with or without a button held
    if ((code & 3) == 3) return;
    out.mouseButton(driverButton(code), csi.final == 'M');
    return;
  }
  if (csi.marker == '?') {
    if (csi.final == 'c') {
      // The first number is the terminal's class; the attributes follow it.
      bool sixel = false;
      for (int i = 1; i < csi.count; ++i)
        if (csi.params[i] == 4) sixel = true;
      out.events.push_back({.kind = InputEvent::Kind::DeviceAttributes, .sixel = sixel});
    }
    // XTSMGRAPHICS' reply for the sixel area (xterm's text area): 2; status 0; width; height.
    if (csi.final == 'S' && csi.count >= 4 && csi.params[0] == 2 && csi.params[1] == 0)
      out.size(InputEvent::Kind::SixelAreaPixels, csi.params[2], csi.params[3]);
    // DECRQM's reply for the pixel mouse mode: 0 not known, 1-4 known (set, reset, ...).
    if (csi.final == 'y' && csi.count >= 2 && csi.params[0] == 1016)
      out.events.push_back({.kind = InputEvent::Kind::PixelMouseMode, .ok = csi.params[1] >= 1 && csi.params[1] <= 4});
    return;
  }
  if (csi.marker != 0) return;
  if (csi.final == 't' && csi.count >= 3) {
    if (csi.params[0] == 4) out.size(InputEvent::Kind::TextAreaPixels, csi.params[2], csi.params[1]);
    if (csi.params[0] == 6) out.size(InputEvent::Kind::CellPixels, csi.params[2], csi.params[1]);
    return;
  }
  csiKey(out, csi);
}

// SS3 finals: the cursor keys, F1-F4 and the keypad in application mode.
bool ss3Key(Output& out, char final, int modifier) {
  if (std::optional<ScanCodes> codes = cursorOrFunctionKey(final)) {
    out.named(*codes, modifier);
    return true;
  }
  if (std::optional<ScanCodes> codes = rxvtArrow(final)) {
    out.named(*codes, 5);
    return true;
  }
  if (final == 'M') {
    out.key(pc::KEY_ENTER);
    return true;
  }
  if (final == 'X') {
    out.key('=');
    return true;
  }
  if (final >= 'j' && final <= 'y') {
    // * + , - . / 0 .. 9
    static const char keypad[] = "*+,-./0123456789";
    out.key(static_cast<uint8_t>(keypad[final - 'j']));
    return true;
  }
  return false;
}

// Bytes of a UTF-8 sequence from its lead byte, 0 when it cannot lead one.
int utf8Length(uint8_t lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// Each decoder below reads one item from the start of s and returns the bytes it used,
// or 0 when the item is incomplete and more bytes may finish it. With settle set nothing
// is incomplete: what is there is taken as typed.

// A sequence that is not finished yet: wait for more, or, settling, the Escape key alone.
size_t unfinishedEscape(bool settle, Output& out) {
  if (!settle) return 0;
  out.key(pc::KEY_ESCAPE);
  return 1;
}

// A UTF-8 character, typed as its code page 437 byte (dropped when it has none).
size_t decodeUtf8(std::string_view s, bool settle, Output& out) {
  const uint8_t b = static_cast<uint8_t>(s[0]);
  int length = utf8Length(b);
  if (length == 0) return 1;  // not UTF-8: dropped
  if (s.size() < static_cast<size_t>(length)) {
    for (size_t i = 1; i < s.size(); ++i)
      if ((static_cast<uint8_t>(s[i]) & 0xC0) != 0x80) return 1;
    return settle ? 1 : 0;
  }
  char32_t c = b & (0xFF >> (length + 1));
  for (int i = 1; i < length; ++i) {
    uint8_t cont = static_cast<uint8_t>(s[i]);
    if ((cont & 0xC0) != 0x80) return 1;
    c = (c << 6) | (cont & 0x3F);
  }
  int byte = pc::unicodeToCp437(c);
  if (byte > 0) out.key(static_cast<uint8_t>(byte));
  return static_cast<size_t>(length);
}

// The old mouse encoding: ESC [ M, then button, column and row, each plus 32.
size_t decodeX10Mouse(InputDecoder& decoder, std::string_view s, bool settle, Output& out) {
  if (s.size() < 6) {
    if (settle) return 3;  // dropped
    return 0;
  }
  int code = static_cast<uint8_t>(s[3]) - 32;
  int column = static_cast<uint8_t>(s[4]) - 33;
  int row = static_cast<uint8_t>(s[5]) - 33;
  if (code >= 0 && !(code & 64) && column >= 0 && row >= 0) {
    out.mouseMove(column, row);
    if (!(code & 32)) {
      if ((code & 3) == 3) {
        if (decoder.x10Button >= 0) out.mouseButton(decoder.x10Button, false);
        decoder.x10Button = -1;
      } else {
        decoder.x10Button = driverButton(code);
        out.mouseButton(decoder.x10Button, true);
      }
    }
  }
  return 6;
}

// The Linux console's F1-F5: ESC [ [ A .. E.
size_t decodeConsoleFunctionKey(std::string_view s, bool settle, Output& out) {
  if (s.size() == 3) return unfinishedEscape(settle, out);
  char f = s[3];
  if (f >= 'A' && f <= 'E') out.named(functionKey(f - 'A' + 1), 1);
  return 4;
}

// ESC [ and what follows: a mouse report in either encoding, a key, or a reply.
size_t decodeCsi(InputDecoder& decoder, std::string_view s, bool settle, Output& out) {
  if (s.size() >= 3 && s[2] == 'M') return decodeX10Mouse(decoder, s, settle, out);
  if (s.size() >= 3 && s[2] == '[') return decodeConsoleFunctionKey(s, settle, out);
  Csi csi;
  long used = parseCsiBody(s, 2, csi);
  if (used > 0) {
    csiSequence(decoder, out, csi);
    return static_cast<size_t>(used);
  }
  if (used < 0) return static_cast<size_t>(-used);  // malformed: its bytes are dropped
  if (s.size() > 64) return s.size();               // runaway: dropped
  return unfinishedEscape(settle, out);
}

// SS3 (ESC O), possibly with a modifier before the final (ESC O 5 D).
size_t decodeSs3(std::string_view s, bool settle, Output& out) {
  const size_t n = s.size();
  size_t i = 2;
  int modifier = 0;
  while (i < n && i < 8 && ((s[i] >= '0' && s[i] <= '9') || s[i] == ';')) {
    if (s[i] == ';')
      modifier = 0;
    else
      modifier = modifier * 10 + (s[i] - '0');
    ++i;
  }
  if (i < n) {
    if (ss3Key(out, s[i], modifier)) return i + 1;
    if (i == 2) {
      // ESC O and something no terminal sends after SS3: Alt-O, then that byte.
      out.extended(pc::SCAN_ALT_LETTER['o' - 'a']);
      return 2;
    }
    return i + 1;  // unknown: dropped
  }
  if (!settle) return 0;
  if (n == 2) {
    out.extended(pc::SCAN_ALT_LETTER['o' - 'a']);
    return 2;
  }
  return unfinishedEscape(settle, out);
}

// An application program command (ESC _): the kitty graphics protocol replies with these.
size_t decodeApplicationCommand(std::string_view s, bool settle, Output& out) {
  const size_t n = s.size();
  for (size_t i = 2; i < n; ++i) {
    bool bell = s[i] == 0x07;
    bool st = s[i] == static_cast<char>(ESC) && i + 1 < n && s[i + 1] == '\\';
    if (s[i] == static_cast<char>(ESC) && i + 1 == n && !settle) return 0;
    if (bell || st || s[i] == static_cast<char>(ESC)) {
      std::string_view body = s.substr(2, i - 2);
      if (!body.empty() && body[0] == 'G') {
        size_t semicolon = body.find(';');
        bool ok = semicolon != std::string_view::npos && body.substr(semicolon + 1, 2) == "OK";
        out.events.push_back({.kind = InputEvent::Kind::KittyGraphics, .ok = ok});
      }
      return st ? i + 2 : i + 1;
    }
  }
  if (n >= MAX_SEQUENCE_BYTES) return n;
  return unfinishedEscape(settle, out);
}

// ESC and a letter or digit: that key with Alt; ESC and any other byte: the Escape key,
// then that byte on its own.
size_t decodeAltKey(uint8_t c, Output& out) {
  if (c >= 'a' && c <= 'z') {
    out.extended(pc::SCAN_ALT_LETTER[c - 'a']);
    return 2;
  }
  if (c >= 'A' && c <= 'Z') {
    out.extended(pc::SCAN_ALT_LETTER[c - 'A']);
    return 2;
  }
  if (c >= '1' && c <= '9') {
    out.extended(static_cast<uint8_t>(pc::SCAN_ALT_1 + (c - '1')));
    return 2;
  }
  if (c == '0') {
    out.extended(pc::SCAN_ALT_0);
    return 2;
  }
  out.key(pc::KEY_ESCAPE);
  return 1;
}

// ESC and what follows it.
size_t decodeEscape(InputDecoder& decoder, std::string_view s, bool settle, Output& out) {
  if (s.size() == 1) return unfinishedEscape(settle, out);
  switch (static_cast<uint8_t>(s[1])) {
    case '[':
      return decodeCsi(decoder, s, settle, out);
    case 'O':
      return decodeSs3(s, settle, out);
    case '_':
      return decodeApplicationCommand(s, settle, out);
    case ESC:
      out.key(pc::KEY_ESCAPE);
      return 1;
    default:
      return decodeAltKey(static_cast<uint8_t>(s[1]), out);
  }
}

// One item from the start of s, by its first byte.
size_t decodeOne(InputDecoder& decoder, std::string_view s, bool settle, Output& out) {
  const uint8_t b = static_cast<uint8_t>(s[0]);
  if (b >= 0x80) return decodeUtf8(s, settle, out);
  if (b == ESC) return decodeEscape(decoder, s, settle, out);
  controlOrPlain(out, b);
  return 1;
}

void run(InputDecoder& decoder, bool settle, std::vector<InputEvent>& events) {
  Output out{events};
  size_t start = 0;
  std::string& s = decoder.pending;
  while (start < s.size()) {
    size_t used = decodeOne(decoder, std::string_view(s).substr(start), settle, out);
    if (used == 0) break;
    start += used;
  }
  s.erase(0, start);
}

}  // namespace

void decodeInput(InputDecoder& decoder, const uint8_t* bytes, size_t size, int64_t nowMs,
                 std::vector<InputEvent>& out) {
  if (size == 0) return;
  decoder.pending.append(reinterpret_cast<const char*>(bytes), size);
  decoder.lastByteMs = nowMs;
  run(decoder, false, out);
}

void decodeExpired(InputDecoder& decoder, int64_t nowMs, std::vector<InputEvent>& out) {
  if (decoder.pending.empty() || decoderWaitMs(decoder, nowMs) > 0) return;
  run(decoder, true, out);
}

int decoderWaitMs(const InputDecoder& decoder, int64_t nowMs) {
  if (decoder.pending.empty()) return -1;
  int wait = decoder.pending.size() == 1 ? LONE_ESCAPE_WAIT_MS : SEQUENCE_WAIT_MS;
  int64_t left = decoder.lastByteMs + wait - nowMs;
  return left > 0 ? static_cast<int>(std::min<int64_t>(left, wait)) : 0;
}

}  // namespace terminal
