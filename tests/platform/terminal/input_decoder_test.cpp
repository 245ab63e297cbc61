// Tests of the terminal byte decoder: keys as BIOS codes, mouse reports, breaks, replies, timing.
#include "platform/terminal/input_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using terminal::InputEvent;
using Kind = terminal::InputEvent::Kind;

// Feeds the bytes in one read at time 1000, then lets every wait run out.
std::vector<InputEvent> decodeAll(const std::string& bytes) {
  // A fresh decoder for each call keeps unfinished bytes and the mouse mode of one case out of the
  // next.
  terminal::InputDecoder decoder;
  std::vector<InputEvent> out;
  // The clock is an argument, so timing is simulated and no test has to sleep.
  terminal::decodeInput(decoder, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), 1000,
                        out);
  // Input that could still grow is settled only here: a lone "\x1b" becomes key 27 and "\x1bO"
  // becomes Alt+O (0,24), though both also begin longer sequences. After this call nothing may
  // stay pending.
  terminal::decodeExpired(decoder, 1000 + terminal::SEQUENCE_WAIT_MS, out);
  EXPECT_TRUE(decoder.pending.empty());
  return out;
}

// The keys among the events as "c" (plain) or "0,s" (extended), space separated.
std::string keysOf(const std::vector<InputEvent>& events) {
  std::string text;
  for (const InputEvent& e : events) {
    // The separator depends on the text so far and each event adds a non-empty token, so an empty
    // result means that no event came out at all.
    if (!text.empty()) text += ' ';
    // A non-zero character is printed without its scan code, so the tables check scan codes only
    // for extended keys, whose character is 0.
    if (e.kind == Kind::Key)
      text += e.character ? std::to_string(e.character) : "0," + std::to_string(e.scanCode);
    else if (e.kind == Kind::Break)
      text += "break";
    else if (e.kind == Kind::MouseMove)
      text += "move(" + std::to_string(e.column) + "," + std::to_string(e.row) + ")";
    else if (e.kind == Kind::MouseButton)
      text += std::string(e.pressed ? "press" : "release") + std::to_string(e.button);
    else
      text += "other";
  }
  return text;
}

// The bytes end at the first NUL, so a case cannot contain a zero byte. The expected text is in
// the format of keysOf, which also covers mouse events.
struct KeyCase {
  const char* bytes;
  const char* keys;
};

TEST(InputDecoder, KeysBecomeBiosCodes) {
  // Some literals are split, as in "\x1b" "e", because a hex escape swallows every hex digit after
  // it. Non-ASCII input arrives as UTF-8 and leaves as a code page 437 byte: e2 94 82 is U+2502,
  // which is 179 there. An unfinished "\x1b[" falls back to its two bytes as keys, 27 91, while a
  // cut-off UTF-8 character yields nothing. A control byte inside a sequence drops the sequence
  // but is still delivered, hence the lone 1 in the last case.
  const KeyCase cases[] = {
      {"\r", "13"},            {"\x1b", "27"},         {"\x7f", "8"},
      {"\b", "8"},             {"\t", "9"},            {"a", "97"},
      {"Z", "90"},             {"\x1b[A", "0,72"},     {"\x1bOA", "0,72"},
      {"\x1b[B", "0,80"},      {"\x1bOB", "0,80"},     {"\x1b[D", "0,75"},
      {"\x1b[C", "0,77"},      {"\x1b[1~", "0,71"},    {"\x1b[H", "0,71"},
      {"\x1bOH", "0,71"},      {"\x1b[7~", "0,71"},    {"\x1b[4~", "0,79"},
      {"\x1b[F", "0,79"},      {"\x1bOF", "0,79"},     {"\x1b[8~", "0,79"},
      {"\x1b[5~", "0,73"},     {"\x1b[6~", "0,81"},    {"\x1b[2~", "0,82"},
      {"\x1b[3~", "0,83"},     {"\x1b[1;5D", "0,115"}, {"\x1b[1;5C", "0,116"},
      {"\x1bO5D", "0,115"},    {"\x1b[1;2A", "0,72"},  {"\x1b[Z", "0,15"},
      {"\x1bOP", "0,59"},      {"\x1bOQ", "0,60"},     {"\x1bOR", "0,61"},
      {"\x1bOS", "0,62"},      {"\x1b[11~", "0,59"},   {"\x1b[[A", "0,59"},
      {"\x1b[15~", "0,63"},    {"\x1b[17~", "0,64"},   {"\x1b[18~", "0,65"},
      {"\x1b[19~", "0,66"},    {"\x1b[20~", "0,67"},   {"\x1b[21~", "0,68"},
      {"\x1b[23~", "0,133"},   {"\x1b[24~", "0,134"},  {"\x1b[1;2P", "0,84"},
      {"\x1b[15;5~", "0,98"},  {"\x1b[1;5H", "0,119"}, {"\x1b[1;3A", "0,152"},
      {"\x1bq", "0,16"},       {"\x1b" "e", "0,18"},      {"\x1b" "d", "0,32"},
      {"\x1bh", "0,35"},       {"\x1bx", "0,45"},      {"\x1b" "b", "0,48"},
      {"\x1bn", "0,49"},       {"\x1bm", "0,50"},      {"\x1bX", "0,45"},
      {"\x1b" "a", "0,30"},    {"\x1bz", "0,44"},      {"\x1bp", "0,25"},
      {"\x1bP", "0,25"},       {"\x1bO", "0,24"},      {"\x1b" "1", "0,120"},
      {"\x1b" "0", "0,129"},   {"\x03", "break"},      {"\x1bOM", "13"},
      {"\x1bOq", "49"},        {"\x1bOk", "43"},       {"\xc3\xa9", "130"},
      {"\xe2\x94\x82", "179"}, {"\x1b\x1b", "27 27"},  {"\x1b[", "27 91"},
      {"\x1b[A\x1b[B", "0,72 0,80"},                   {"\x1b\r", "27 13"},
      {"\x1bOd", "0,115"},     {"\x1bOc", "0,116"},    {"\x1bOa", "0,141"},  // rxvt
      {"\x1bOb", "0,145"},     {"\x1b[a", "0,72"},     {"\x1b[d", "0,75"},
      {"\x1b[5^", "0,132"},    {"\x1b[3^", "0,147"},   {"\x1b[6$", "0,81"},
      {"\x1b[7^", "0,119"},    {"\x1b[2@", "0,146"},   {"\x1b[5$a", "0,73 97"},
      {"\x1b[I", ""},          {"\x1b[?1;2c", "other"},
      {"\xff", ""},            {"\xe2\x94", ""},       {"\x1b[1;2;\x01", "1"},
  };
  // The message skips the first byte, mostly an escape that the terminal showing the failure would
  // otherwise act on.
  for (const KeyCase& c : cases) EXPECT_EQ(keysOf(decodeAll(c.bytes)), c.keys) << "bytes: " << c.bytes + 1;
}

TEST(InputDecoder, EveryAltLetterGivesItsScanCode) {
  // Listed from a to z, but the values follow key positions on the keyboard: q, w and e are 16, 17
  // and 18, while a is 30.
  const std::string expected =
      "30 48 46 32 18 33 34 35 23 36 37 38 50 49 24 25 16 19 31 20 22 47 17 45 21 44";
  std::string got;
  for (char letter = 'a'; letter <= 'z'; ++letter) {
    std::vector<InputEvent> events = decodeAll(std::string("\x1b") + letter);
    // An escape and a letter taken as two separate keys would give two events. The assertion also
    // guards the indexing below.
    ASSERT_EQ(events.size(), 1u) << letter;
    EXPECT_EQ(events[0].character, 0);
    if (!got.empty()) got += ' ';
    got += std::to_string(events[0].scanCode);
  }
  EXPECT_EQ(got, expected);
}

TEST(InputDecoder, SgrAndOldMouseReports) {
  // Reports count cells from 1 and events from 0, so 10;5 becomes (9,4), and the move comes before
  // its button event. Report buttons 1 and 2 swap: 2 becomes button 1 and 1 becomes button 2. The
  // old form adds 32 to each value: in "\x1b[M #%" the space is button 0, '#' is 35 or column 3,
  // and '%' is 37 or row 5, giving (2,4). There a button value of 3 means release without naming
  // the button, yet release0 is expected after press0.
  const KeyCase cases[] = {
      {"\x1b[<0;10;5M", "move(9,4) press0"},
      {"\x1b[<0;10;5m", "move(9,4) release0"},
      {"\x1b[<2;1;1m", "move(0,0) release1"},
      {"\x1b[<1;3;3M", "move(2,2) press2"},
      {"\x1b[<35;80;25M", "move(79,24)"},   // motion, no button
      {"\x1b[<32;7;8M", "move(6,7)"},       // drag
      {"\x1b[<64;7;8M", ""},                // wheel
      {"\x1b[M #%", "move(2,4) press0"},
      {"\x1b[M #%\x1b[M##%", "move(2,4) press0 move(2,4) release0"},
      {"\x1b[MC!!", "move(0,0)"},           // old-style motion
  };
  for (const KeyCase& c : cases) EXPECT_EQ(keysOf(decodeAll(c.bytes)), c.keys) << c.bytes + 1;
}

TEST(InputDecoder, RepliesToTheCapabilityQueries) {
  // Sixel support is the 4 among the attributes after the first parameter.
  std::vector<InputEvent> vt340 = decodeAll("\x1b[?63;1;2;4;6;9;15;16;22;28c");
  ASSERT_EQ(vt340.size(), 1u);
  EXPECT_EQ(vt340[0].kind, Kind::DeviceAttributes);
  EXPECT_TRUE(vt340[0].sixel);

  std::vector<InputEvent> tmux = decodeAll("\x1b[?1;2c");
  ASSERT_EQ(tmux.size(), 1u);
  EXPECT_FALSE(tmux[0].sixel);
  EXPECT_FALSE(decodeAll("\x1b[?4c")[0].sixel);  // 4 as the class is no attribute

  // Two replies in one read must stay separate and in order, although the first ends with its own
  // escape sequence, ESC and a backslash.
  std::vector<InputEvent> kitty = decodeAll("\x1b_Gi=31;OK\x1b\\\x1b[?62;c");
  ASSERT_EQ(kitty.size(), 2u);
  EXPECT_EQ(kitty[0].kind, Kind::KittyGraphics);
  EXPECT_TRUE(kitty[0].ok);
  EXPECT_EQ(kitty[1].kind, Kind::DeviceAttributes);
  // A refusal still produces an event, with ok false, so it can be told apart from no answer.
  std::vector<InputEvent> refused = decodeAll("\x1b_Gi=31;EINVAL:bad\x1b\\");
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_FALSE(refused[0].ok);

  // These replies give the height before the width: 4;500;800 is 800 wide and 500 high.
  std::vector<InputEvent> pixels = decodeAll("\x1b[4;500;800t\x1b[6;20;10t");
  ASSERT_EQ(pixels.size(), 2u);
  EXPECT_EQ(pixels[0].kind, Kind::TextAreaPixels);
  EXPECT_EQ(pixels[0].width, 800);
  EXPECT_EQ(pixels[0].height, 500);
  EXPECT_EQ(pixels[1].kind, Kind::CellPixels);
  EXPECT_EQ(pixels[1].width, 10);

  // xterm's sixel area, and whether the pixel mouse mode is known (0: not, 1-4: known).
  std::vector<InputEvent> more = decodeAll("\x1b[?2;0;800;500S\x1b[?1016;2$y\x1b[?1016;0$y");
  // Unlike the text area reply, the sixel area reply puts the width first, after a status of 0.
  ASSERT_EQ(more.size(), 3u);
  EXPECT_EQ(more[0].kind, Kind::SixelAreaPixels);
  EXPECT_EQ(more[0].width, 800);
  EXPECT_EQ(more[0].height, 500);
  EXPECT_EQ(more[1].kind, Kind::PixelMouseMode);
  EXPECT_TRUE(more[1].ok);
  EXPECT_FALSE(more[2].ok);
}

TEST(InputDecoder, SgrMouseReportsInPixelsOnceTheModeIsOn) {
  terminal::InputDecoder decoder;
  // Pixel reports have the same syntax as cell reports, so the decoder cannot recognise them from
  // the bytes and must be told by this flag.
  decoder.pixelMouse = true;
  std::vector<InputEvent> out;
  const std::string bytes = "\x1b[<35;381;90M";
  terminal::decodeInput(decoder, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), 0, out);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].kind, Kind::MouseMove);
  EXPECT_TRUE(out[0].pixels);
  // Pixels are also counted from 1 in the report: 381;90 becomes (380,89).
  EXPECT_EQ(out[0].column, 380);
  EXPECT_EQ(out[0].row, 89);
}

TEST(InputDecoder, ALoneEscapeWaitsOnlyBriefly) {
  terminal::InputDecoder decoder;
  std::vector<InputEvent> out;
  const uint8_t esc = 0x1b;
  terminal::decodeInput(decoder, &esc, 1, 1000, out);
  EXPECT_TRUE(out.empty());
  // With no time passed since the escape arrived, the whole wait remains.
  EXPECT_EQ(terminal::decoderWaitMs(decoder, 1000), terminal::LONE_ESCAPE_WAIT_MS);
  // The limit is inclusive: one millisecond earlier the escape is still held, and exactly at the
  // limit it becomes key 27.
  terminal::decodeExpired(decoder, 1000 + terminal::LONE_ESCAPE_WAIT_MS - 1, out);
  EXPECT_TRUE(out.empty());
  terminal::decodeExpired(decoder, 1000 + terminal::LONE_ESCAPE_WAIT_MS, out);
  EXPECT_EQ(keysOf(out), "27");
  // With nothing pending there is no deadline, which is reported as -1.
  EXPECT_EQ(terminal::decoderWaitMs(decoder, 2000), -1);
}

TEST(InputDecoder, SequencesSplitAcrossReadsStillDecode) {
  // Every split point of a few sequences, the second half arriving before any wait ends.
  const KeyCase cases[] = {
      {"\x1b[1;5D", "0,115"},
      {"\x1b[<0;10;5M", "move(9,4) press0"},
      {"\x1b_Gi=31;OK\x1b\\", "other"},
      {"\xe2\x94\x82", "179"},
      {"\x1bOP", "0,59"},
  };
  for (const KeyCase& c : cases) {
    std::string bytes = c.bytes;
    // Starting at 1 and stopping before the size keeps both halves non-empty; the six bytes of
    // "\x1b[1;5D" give five splits.
    for (size_t split = 1; split < bytes.size(); ++split) {
      terminal::InputDecoder decoder;
      std::vector<InputEvent> out;
      const uint8_t* data = reinterpret_cast<const uint8_t*>(bytes.data());
      terminal::decodeInput(decoder, data, split, 1000, out);
      // Expiry after 10 ms must release nothing, even when the first half is a lone escape, so the
      // lone escape wait has to be longer than that.
      terminal::decodeExpired(decoder, 1010, out);
      terminal::decodeInput(decoder, data + split, bytes.size() - split, 1020, out);
      // No expiry follows the second half, so the last byte alone must complete the sequence.
      EXPECT_EQ(keysOf(out), c.keys) << c.bytes + 1 << " split at " << split;
      EXPECT_TRUE(decoder.pending.empty());
    }
  }
}

TEST(InputDecoder, RunawayInputIsBoundedAndDropped) {
  terminal::InputDecoder decoder;
  std::vector<InputEvent> out;
  // The string is never terminated and exceeds the limit, so the decoder cannot simply keep
  // collecting until the end arrives.
  std::string runaway = "\x1b_G" + std::string(terminal::MAX_SEQUENCE_BYTES + 10, 'x');
  terminal::decodeInput(decoder, reinterpret_cast<const uint8_t*>(runaway.data()), runaway.size(),
                        0, out);
  EXPECT_LE(decoder.pending.size(), terminal::MAX_SEQUENCE_BYTES);
  // The same decoder goes on, so this second runaway meets whatever state the first one left. Its
  // single parameter of 200 digits fits no built-in integer type.
  std::string parameters = "\x1b[" + std::string(200, '1');
  terminal::decodeInput(decoder, reinterpret_cast<const uint8_t*>(parameters.data()),
                        parameters.size(), 0, out);
  EXPECT_LE(decoder.pending.size(), terminal::MAX_SEQUENCE_BYTES);
  // "\x1b[a" is a complete sequence (0,72), so this letter comes out as a plain key only if the
  // decoder has already given up on the parameters before it.
  const std::string after = "a";
  terminal::decodeInput(decoder, reinterpret_cast<const uint8_t*>(after.data()), 1, 0, out);
  terminal::decodeExpired(decoder, 1000, out);
  ASSERT_FALSE(out.empty());
  // Only the last event is checked, which leaves open whether the runaway bytes produce events of
  // their own.
  EXPECT_EQ(out.back().character, 'a');
}

}  // namespace
