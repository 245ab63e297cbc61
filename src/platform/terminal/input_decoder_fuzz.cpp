// Fuzz target: any byte stream, in chunks at any pace, through the terminal input decoder.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/terminal/input_decoder.h"

namespace {

void fail(const char* what) {
  std::fprintf(stderr, "input decoder: %s\n", what);
  std::abort();
}

void checkEvents(const std::vector<terminal::InputEvent>& events) {
  for (const terminal::InputEvent& e : events) {
    switch (e.kind) {
      case terminal::InputEvent::Kind::MouseMove:
        if (e.column < 0 || e.row < 0) fail("mouse position below 0");
        break;
      case terminal::InputEvent::Kind::MouseButton:
        if (e.button < 0 || e.button > 2) fail("mouse button outside 0..2");
        break;
      case terminal::InputEvent::Kind::Key:
        if (e.character == 0 && e.scanCode == 0) fail("extended key without a scan code");
        break;
      default:
        break;
    }
  }
}

bool sameEvents(const std::vector<terminal::InputEvent>& a,
                const std::vector<terminal::InputEvent>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const terminal::InputEvent& x = a[i];
    const terminal::InputEvent& y = b[i];
    if (x.kind != y.kind || x.character != y.character || x.scanCode != y.scanCode ||
        x.column != y.column || x.row != y.row || x.button != y.button || x.pressed != y.pressed ||
        x.sixel != y.sixel || x.ok != y.ok || x.pixels != y.pixels || x.width != y.width ||
        x.height != y.height)
      return false;
  }
  return true;
}

// Bytes that arrive without a pause long enough to settle anything decode the same whether
// they come all at once or one by one (sequences are short, so short streams say it all).
void checkSplitMakesNoDifference(const uint8_t* data, size_t size) {
  terminal::InputDecoder whole, single;
  std::vector<terminal::InputEvent> wholeEvents, singleEvents;
  terminal::decodeInput(whole, data, size, 1000, wholeEvents);
  for (size_t i = 0; i < size; ++i) terminal::decodeInput(single, data + i, 1, 1000, singleEvents);
  terminal::decodeExpired(whole, 2000, wholeEvents);
  terminal::decodeExpired(single, 2000, singleEvents);
  if (!sameEvents(wholeEvents, singleEvents)) fail("the same bytes split differently gave other events");
}

}  // namespace

// The input is a run of chunks: one control byte (the chunk's length in its low five bits,
// and in its top three whether the decoder's wait runs out before it arrives), then the
// chunk's bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  terminal::InputDecoder decoder;
  std::vector<terminal::InputEvent> events;
  int64_t now = 1000;
  size_t i = 0;
  while (i < size) {
    uint8_t control = data[i++];
    size_t length = control & 0x1F;
    if (length > size - i) length = size - i;
    int pause = control >> 5;
    if (pause >= 6) {
      now += terminal::SEQUENCE_WAIT_MS + 1;
      terminal::decodeExpired(decoder, now, events);
    } else {
      now += pause;
      int wait = terminal::decoderWaitMs(decoder, now);
      if (wait > terminal::SEQUENCE_WAIT_MS) fail("wait longer than a sequence's");
    }
    terminal::decodeInput(decoder, data + i, length, now, events);
    i += length;
    if (decoder.pending.size() > terminal::MAX_SEQUENCE_BYTES)
      fail("unfinished bytes beyond the limit");
    checkEvents(events);
    events.clear();
  }
  // Once the wait is over, nothing may be left waiting.
  now += terminal::SEQUENCE_WAIT_MS + 1;
  terminal::decodeExpired(decoder, now, events);
  checkEvents(events);
  if (!decoder.pending.empty()) fail("bytes left after the wait ran out");
  if (terminal::decoderWaitMs(decoder, now) != -1) fail("still waiting with nothing pending");

  if (size <= 64) checkSplitMakesNoDifference(data, size);
  return 0;
}
