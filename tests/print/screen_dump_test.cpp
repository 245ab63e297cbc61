// Tests of the chart print: the bytes of several printer layouts decoded back and compared with the screen.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "platform/pc/framebuffer.h"
#include "platform/pc/printer_port.h"
#include "print/dump_geometry.h"
#include "print/printer_definitions.h"
#include "print/printer_models.h"
#include "print/screen_dump.h"
#include "printer_stream_decoders.h"

namespace {

using decoders::Bytes;
using Bitmap = std::vector<std::vector<uint8_t>>;

// Prints a known screen through the real print path, decodes the bytes and compares them with a
// separately computed page. Each fixture test works in its own temporary directory, because a port
// name that is no device becomes a file name there, which printTo reads back. The framebuffer,
// printer index, port name and device paths are process-wide: fill the screen before printing and
// before building a PageReference, which reads the framebuffer's size and pixels. The DumpGeometry
// tests at the end check the underlying arithmetic without printing.
class ScreenDumpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/screen_dump_XXXXXX";
    // mkdtemp writes the final name into pattern, which is why that is a writable array.
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    ASSERT_EQ(chdir(dir_.c_str()), 0);
  }
  void TearDown() override {
    std::error_code ignored;
    // The error_code overload reports a failed removal without throwing out of the teardown.
    std::filesystem::remove_all(dir_, ignored);
  }
  std::string dir_;
};

// A screen of scattered pixels in paper colours (0, 1, 7) and dot colours (8, 10 .. 15),
// so that a dot mapped from the wrong pixel shows.
void fillScreen(int width, int height) {
  pc::resizeFramebuffer(width, height);
  // Six of the 14 entries are below 8 and eight are 8 or more, so paper and dots are both
  // frequent.
  static const uint8_t colours[] = {0, 0, 0, 0, 7, 1, 10, 11, 12, 13, 14, 15, 8, 10};
  uint32_t seed = 12345;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // The fixed seed gives the same screen on each run. Unsigned arithmetic wraps harmlessly,
      // and the upper bits are used because the low bits of such a generator repeat quickly.
      seed = seed * 1103515245u + 12345u;
      pc::framebuffer().at(x, y) = colours[(seed >> 16) % sizeof colours];
    }
}

Bytes printTo(int model, const char* port) {
  print::setPrinterIndex(model);
  print::setPortName(port);
  print::printChartScreen();
  // A file that was not created reads as an empty vector, so the caller's size checks fail rather
  // than this function.
  std::ifstream in(port, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

// May share its name with namespace print: the lookup of a name before :: ignores functions.
Bytes print(int model) { return printTo(model, "F0704.DAT"); }

long nearest(double v) { return std::lround(v); }

// The screen as the page should show it: 8 inches down the paper from the screen's right
// edge to its left, 6 inches across from its top to its bottom; which colour index a
// printer dot stands for.
struct PageReference {
  int rows, columns;
  // Thousandths of a printer dot per screen pixel, down and across the paper. At 100 dpi and 640 x
  // 480: 800 * 1000 / 640 = 1250 and 600 * 1000 / 480 = 1250.
  long fDown, fAcross;
  PageReference(int model) {
    const print::DefinitionBlock& b = print::definitionForModel(model)->block;
    const pc::Framebuffer& fb = pc::framebuffer();
    rows = static_cast<int>(nearest(8.0 * b.verticalDpi));
    columns = static_cast<int>(nearest(6.0 * b.horizontalDpi));
    fDown = nearest(rows * 1000.0 / fb.width);
    fAcross = nearest(columns * 1000.0 / fb.height);
  }
  uint8_t colourAt(int row, int column) const {
    const pc::Framebuffer& fb = pc::framebuffer();
    // Row 0 is the screen's right edge, hence rows - 1 - row. The limit is needed: at 180 dpi and
    // width 640, row 0 gives 1439 * 1000 / 2250 = 639.6, which rounds to 640, one past the last
    // pixel.
    int x = std::min<int>(static_cast<int>(nearest((rows - 1 - row) * 1000.0 / fDown)), fb.width - 1);
    int y = std::min<int>(static_cast<int>(nearest(column * 1000.0 / fAcross)), fb.height - 1);
    return fb.at(x, y);
  }
  // The colour index of every dot, mapped once.
  Bitmap colours() const {
    Bitmap b(rows, std::vector<uint8_t>(columns));
    for (int r = 0; r < rows; ++r)
      for (int v = 0; v < columns; ++v) b[r][v] = colourAt(r, v);
    return b;
  }
  // The one-colour view: indices 8 and up print, 0 to 7 stay paper.
  Bitmap dots() const {
    Bitmap b = colours();
    for (std::vector<uint8_t>& row : b)
      for (uint8_t& dot : row) dot = dot >= 8;
    return b;
  }
};

// First differing dot, for a readable failure.
std::string firstDifference(const Bitmap& got, const Bitmap& want) {
  // Only the number of rows is compared; a row of got must be at least as wide as its row in want,
  // or the loop reads past it. An empty result means equal.
  if (got.size() != want.size()) return "rows " + std::to_string(got.size());
  for (size_t r = 0; r < want.size(); ++r)
    for (size_t v = 0; v < want[r].size(); ++v)
      if (got[r][v] != want[r][v]) return "row " + std::to_string(r) + " column " + std::to_string(v);
  return "";
}

Bitmap rasterBitmap(const decoders::PclStream& s, int columns) {
  Bitmap b;
  for (const std::vector<Bytes>& row : s.rows) {
    std::vector<uint8_t> dots(columns);
    // Takes the last plane, which is the whole picture on a one-colour printer. The row must hold
    // at least columns / 8 bytes, rounded up.
    for (int v = 0; v < columns; ++v) dots[v] = static_cast<uint8_t>(decoders::rasterDot(row.back(), v));
    b.push_back(dots);
  }
  return b;
}

TEST_F(ScreenDumpTest, RasterPrinterAt100DpiSends800LinesOf75Bytes) {
  fillScreen(640, 480);
  decoders::PclStream s = decoders::decodePcl(print(11));  // Brother HL-8, 100 dpi
  EXPECT_FALSE(print::lastPrintFailed());
  EXPECT_EQ(s.unknownBytes, 0);
  // 8 inches at 100 dpi are 800 lines, and 6 inches are 600 dots or 75 bytes.
  ASSERT_EQ(s.rows.size(), 800u);
  for (const std::vector<Bytes>& row : s.rows) {
    ASSERT_EQ(row.size(), 1u);
    ASSERT_EQ(row[0].size(), 75u);
  }
  // The full list also shows that this printer gets no positioning command.
  EXPECT_EQ(s.commands, (std::vector<std::string>{"*t100R", "*r1A", "*rB", "FF", "E"}));
  PageReference page(11);
  EXPECT_EQ(firstDifference(rasterBitmap(s, 600), page.dots()), "");
}

TEST_F(ScreenDumpTest, LaserJetPositionsAndPrintsTheTurnedScreen) {
  fillScreen(640, 350);
  decoders::PclStream s = decoders::decodePcl(print(56));  // HP LaserJet, 150 dpi
  EXPECT_EQ(s.unknownBytes, 0);
  // The lower-case x does not end its command; decodePcl ends it at the escape that follows, so
  // both positions appear as separate entries.
  EXPECT_EQ(s.commands, (std::vector<std::string>{"*t150R", "*p300x", "*p300Y", "*r1A", "*rB",
                                                  "FF", "E"}));
  ASSERT_EQ(s.rows.size(), 1200u);
  // 900 dots need 112.5 bytes, so the last byte is half used.
  EXPECT_EQ(s.rows[0][0].size(), 113u);  // (899 + 8) / 8
  EXPECT_EQ(firstDifference(rasterBitmap(s, 900), PageReference(56).dots()), "");
}

TEST_F(ScreenDumpTest, ColourPlanesCarryTheColourIndex) {
  fillScreen(640, 480);
  decoders::PclStream s = decoders::decodePcl(print(57));  // HP PaintJet
  EXPECT_EQ(s.unknownBytes, 0);
  ASSERT_GE(s.commands.size(), 3u);
  EXPECT_EQ(s.commands[0], "*t180R");
  EXPECT_EQ(s.commands[1], "*r4U");
  EXPECT_EQ(s.commands[2], "*v90A");
  PageReference page(57);
  ASSERT_EQ(static_cast<int>(s.rows.size()), page.rows);
  // Every seventh row is enough to catch a wrong mapping and keeps the dot-by-dot loop short.
  for (int r = 0; r < page.rows; r += 7) {
    ASSERT_EQ(s.rows[r].size(), 4u);
    for (int v = 0; v < page.columns; ++v) {
      int colour = 0;
      // Plane p carries bit p of the index: colour 10, binary 1010, has dots in planes 1 and 3.
      for (int p = 0; p < 4; ++p) colour |= decoders::rasterDot(s.rows[r][p], v) << p;
      ASSERT_EQ(colour, page.colourAt(r, v)) << "row " << r << " column " << v;
    }
  }
}

TEST_F(ScreenDumpTest, PaintJetXlSendsThePlanesItsConfigurationDeclares) {
  fillScreen(640, 480);
  Bytes out = print(58);
  // The command announces 18 data bytes, of which the first six are compared; the third, 4, is the
  // plane count that the rows must match.
  const uint8_t configuration[] = {0x1B, '*', 'v', '1', '8', 'W', 0, 0, 4, 8, 8, 8};
  // Seven bytes go out before the configuration; this check keeps the comparison inside the
  // stream.
  ASSERT_GT(out.size(), sizeof configuration + 7);
  EXPECT_TRUE(std::equal(configuration, configuration + sizeof configuration, out.begin() + 7));
  // decodePcl takes data only after *b, so the configuration's bytes are counted as unknown, and
  // unknownBytes is not tested here.
  decoders::PclStream s = decoders::decodePcl(out);
  ASSERT_FALSE(s.rows.empty());
  EXPECT_EQ(s.rows[0].size(), 4u);
}

TEST_F(ScreenDumpTest, EpsonMx80Sends72BandsOf360Columns) {
  fillScreen(640, 480);
  Bytes out = print(46);
  decoders::EscpStream s = decoders::decodeEscp(out);
  EXPECT_EQ(s.unknownBytes, 0);
  // 8 inches at 72 dpi are 576 rows, or 72 bands of 8 pins; 6 inches at 60 dpi are 360 columns.
  ASSERT_EQ(s.lines.size(), 72u);
  for (const decoders::GraphicsLine& line : s.lines) EXPECT_EQ(line.columns, 360);
  // Each band's header is ESC K with 360 as a little-endian number.
  const uint8_t header[] = {0x1B, 'K', 0x68, 0x01};
  EXPECT_NE(std::search(out.begin(), out.end(), header, header + 4), out.end());
  EXPECT_EQ(s.commands.front(), "ESC A 8");
  // Compares just the end of the job, after the band commands.
  EXPECT_EQ(std::vector<std::string>(s.commands.end() - 3, s.commands.end()),
            (std::vector<std::string>{"ESC 2", "FF", "ESC @"}));
  PageReference page(46);
  EXPECT_EQ(page.rows, 576);
  EXPECT_EQ(firstDifference(decoders::escpBitmap(s, 576, 360), page.dots()), "");
}

TEST_F(ScreenDumpTest, TwentyFourPinPrinterOnA200LineScreen) {
  fillScreen(640, 200);
  decoders::EscpStream s = decoders::decodeEscp(print(45));  // Epson LQ 24-pin, 180 dpi
  EXPECT_EQ(s.unknownBytes, 0);
  ASSERT_EQ(s.lines.size(), 60u);  // 1440 rows in bands of 24
  EXPECT_EQ(s.lines[0].pins, 24);
  // 6 inches at 180 dpi. Each of the 200 screen lines covers 1080 / 200 = 5.4 columns, so the runs
  // differ in length and rounding errors would show.
  EXPECT_EQ(s.lines[0].columns, 1080);
  EXPECT_EQ(firstDifference(decoders::escpBitmap(s, 1440, 1080), PageReference(45).dots()), "");
}

TEST_F(ScreenDumpTest, SixBitTwentyFourPinDefinitionSendsFourBytesPerColumn) {
  fillScreen(640, 480);
  // decodeEscp does not know this command, so the test unpacks the bands itself.
  Bytes out = print(119);  // Toshiba 1351 24-pin mode: ESC ; and four digits, 6 dots a byte
  PageReference page(119);
  Bitmap dots(page.rows, std::vector<uint8_t>(page.columns));
  const std::string header = "\x1b;1080";
  const std::string text(out.begin(), out.end());
  size_t at = 0;
  int bands = 0;
  while ((at = text.find(header, at)) != std::string::npos) {
    // The search goes on behind the data, because 6-bit data could itself contain the bytes of the
    // header.
    at += header.size();
    // 1080 columns of 4 bytes are 4320, plus the CR and LF checked below.
    ASSERT_LE(at + 4320 + 2, out.size());
    for (int v = 0; v < 1080; ++v)
      for (int pin = 0; pin < 24; ++pin) {
        uint8_t byte = out[at + v * 4 + pin / 6];
        ASSERT_LT(byte, 64);
        // The top pin of a byte is bit 5: pin 8 is in byte 1 of its column under mask 0x20 >> 2 =
        // 0x08.
        if (byte & (0x20 >> (pin % 6))) dots[bands * 24 + pin][v] = 1;
      }
    at += 4320;
    EXPECT_EQ(out[at], 0x0D);
    EXPECT_EQ(out[at + 1], 0x0A);
    ++bands;
  }
  EXPECT_EQ(bands, 60);
  EXPECT_EQ(firstDifference(dots, page.dots()), "");
}

TEST_F(ScreenDumpTest, ColourRibbonSendsSevenPassesPerBand) {
  fillScreen(640, 480);
  decoders::EscpStream s = decoders::decodeEscp(print(44));  // Epson LQ colour
  EXPECT_EQ(s.unknownBytes, 0);
  ASSERT_EQ(s.lines.size(), 60u * 7u);
  for (size_t i = 0; i < s.lines.size(); ++i) {
    EXPECT_EQ(s.lines[i].colour, static_cast<int>(i % 7));
    EXPECT_EQ(s.lines[i].band, static_cast<int>(i / 7));
  }
  // Each pass is closed by a carriage return: 7 per band, plus the band's own CR LF.
  int carriageReturns = 0;
  for (const std::string& c : s.commands) carriageReturns += c == "CR";
  EXPECT_EQ(carriageReturns, 60 * 8 + 2);  // the job start and end send one each
  // The ribbon colour of each screen colour; 7 (paper, white, grey) has no pass.
  const int ribbon[16] = {7, 3, 6, 2, 5, 1, 4, 7, 0, 3, 6, 2, 5, 1, 4, 7};
  PageReference page(44);
  // Uses the colour indices, not dots(): colour 1 counts as paper there but prints with ribbon 3
  // here, while 15 counts as a dot and has no pass.
  const Bitmap colours = page.colours();
  for (int c = 0; c < 7; ++c) {
    Bitmap got = decoders::escpBitmap(s, page.rows, page.columns, c);
    Bitmap want(page.rows, std::vector<uint8_t>(page.columns));
    for (int r = 0; r < page.rows; ++r)
      for (int v = 0; v < page.columns; ++v) want[r][v] = ribbon[colours[r][v]] == c;
    // Each pass is compared on its own, so a dot printed with the wrong ribbon fails even though
    // the combined picture would match.
    EXPECT_EQ(firstDifference(got, want), "") << "ribbon colour " << c;
  }
}

TEST_F(ScreenDumpTest, ColourTenPrintsColourSevenDoesNot) {
  for (uint8_t colour : {7, 10}) {
    pc::resizeFramebuffer(640, 480);
    // One colour over the whole screen; the 600 dots fill 75 bytes exactly, so no spare bits
    // disturb the 0xFF comparison.
    for (uint8_t& p : pc::framebuffer().pixels) p = colour;
    decoders::PclStream s = decoders::decodePcl(print(11));
    ASSERT_EQ(s.rows.size(), 800u);
    for (const std::vector<Bytes>& row : s.rows)
      for (uint8_t b : row[0]) ASSERT_EQ(b, colour == 10 ? 0xFF : 0x00) << int(colour);
  }
}

TEST_F(ScreenDumpTest, RasterHeaderCarriesTheLinesColumnCount) {
  fillScreen(640, 480);
  std::string out;
  for (int model : {99, 100}) {
    Bytes bytes = print(model);
    out.assign(bytes.begin(), bytes.end());
    // The second number is the column count: 600 for one model and 6 * 300 = 1800 for the other.
    const char* header = model == 99 ? "\x1b\x12G3,600,1,3,1,,@" : "\x1b\x12G3,1800,1,1,1,,@";
    size_t first = out.find(header);
    ASSERT_NE(first, std::string::npos) << model;
    // 2400 lines of 225 bytes at 300 dpi, each with its header.
    if (model == 100) {
      size_t count = 0;
      for (size_t at = first; at != std::string::npos; at = out.find(header, at + 1)) ++count;
      EXPECT_EQ(count, 2400u);
    }
  }
}

TEST_F(ScreenDumpTest, DataBytesAreTransformedInTheStream) {
  pc::resizeFramebuffer(640, 480);
  // Any index from 8 up would do: the screen must be solid so that each full band sends the same
  // byte.
  for (uint8_t& p : pc::framebuffer().pixels) p = 12;
  Bytes out = print(114);  // Tandy DMP 130: 7 pins, every byte reversed, shifted and ORed 0x80
  // A full column of 7 dots, 0x7F, is sent as 0xFE | 0x80 after the shift: 0xFC | 0x80.
  std::string text(out.begin(), out.end());
  size_t header = text.find('\x12');
  ASSERT_NE(header, std::string::npos);
  // The data starts right after the one-byte header. First and last of the 360 columns are
  // checked, then the command behind them, which would be displaced by a wrong length.
  EXPECT_EQ(static_cast<uint8_t>(out[header + 1]), 0xFC);
  EXPECT_EQ(static_cast<uint8_t>(out[header + 360]), 0xFC);
  EXPECT_EQ(out[header + 361], 0x1E);
}

TEST_F(ScreenDumpTest, PrintingTheSameFileTwiceKeepsTheSecondPrint) {
  fillScreen(640, 480);
  // A reference copy under another name. The third print must equal it, which fails if output is
  // appended to the earlier file or leaves some of it behind.
  Bytes laser = printTo(56, "F0101.DAT");
  Bytes first = print(46);
  Bytes second = print(56);
  EXPECT_NE(first, second);
  EXPECT_EQ(second, laser);
}

TEST_F(ScreenDumpTest, SerialPortReceivesTheBytesUnchanged) {
  fillScreen(640, 480);
  Bytes expected = print(46);
  // A pseudo-terminal plays the serial line: the print opens the other end as COM2 while the test
  // reads here. O_NOCTTY keeps it from becoming the process's controlling terminal.
  int master = posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(master, 0);
  ASSERT_EQ(grantpt(master), 0);
  ASSERT_EQ(unlockpt(master), 0);
  pc::setPrinterDevicePath("COM2", ptsname(master));
  Bytes received;
  // Must run during the print, since a terminal buffers little and a writer without a reader would
  // block.
  std::thread reader([&] {
    uint8_t chunk[4096];
    pollfd p{master, POLLIN, 0};
    // Ends after a second without data; a read that returns nothing or fails ends it too.
    while (poll(&p, 1, 1000) > 0) {
      ssize_t n = read(master, chunk, sizeof chunk);
      if (n <= 0) break;
      received.insert(received.end(), chunk, chunk + n);
    }
  });
  print::setPortName("COM2");
  print::printChartScreen();
  // received belongs to the reader until this join.
  reader.join();
  close(master);
  // Clears the path so that later tests do not inherit this closed terminal.
  pc::setPrinterDevicePath("COM2", nullptr);
  EXPECT_FALSE(print::lastPrintFailed());
  // Switched to raw mode: line feeds, 0x1A and every other byte pass as they are.
  EXPECT_EQ(received.size(), expected.size());
  // A plain comparison, so that a failure does not print both long streams.
  EXPECT_TRUE(received == expected);
}

TEST_F(ScreenDumpTest, FailuresAreRecordedNotShown) {
  fillScreen(640, 480);
  std::string missing = dir_ + "/lp0";
  pc::setPrinterDevicePath("LPT1", missing.c_str());
  print::setPrinterIndex(46);
  print::setPortName("LPT1");
  print::printChartScreen();
  EXPECT_TRUE(print::lastPrintFailed());
  // Unlike F0704.DAT, a device name must not turn into a file in the working directory, nor may
  // the missing device path be created.
  EXPECT_FALSE(std::filesystem::exists("LPT1"));
  EXPECT_FALSE(std::filesystem::exists(missing));
  pc::setPrinterDevicePath("LPT1", nullptr);

  // Okidata ML192: "<WB>" has no format, yet the rest of the print goes out.
  Bytes okidata = print(85);
  EXPECT_TRUE(print::lastPrintFailed());
  EXPECT_GT(okidata.size(), 1000u);
  // The flag describes the latest print: a good one clears it.
  print(46);
  EXPECT_FALSE(print::lastPrintFailed());
}

TEST(DumpGeometry, EveryDefinitionFitsTheColumnTable) {
  // Definition ids start at 1, so the count itself is the last valid id.
  for (int id = 1; id <= print::DEFINITION_COUNT; ++id) {
    const print::DefinitionBlock& b = print::definitionById(id)->block;
    for (int height : {480, 350, 200}) {
      print::DumpGeometry g;
      ASSERT_TRUE(print::computeDumpGeometry(640, height, 0, 0, 639, height - 1, 800, 0,
                                             b.horizontalDpi, b.verticalDpi, g));
      EXPECT_EQ(g.height, 600);
      std::vector<uint8_t> table;
      ASSERT_TRUE(print::buildColumnTable(g, table)) << id << " " << height;
      int y = 0;
      int v = 0;
      for (uint8_t entry : table) {
        // The high half of an entry is the step to the next screen line, the low half the number
        // of printer columns showing it: 0x13 means one line on, three columns. The step comes
        // before the run.
        y += entry >> 4;
        for (int n = entry & 15; n > 0; --n, ++v) ASSERT_EQ(print::screenRowOfColumn(g, v), y);
      }
      // dotsAcross is the last column's index, so the runs must add up to one more.
      EXPECT_EQ(v, g.dotsAcross + 1);
    }
  }
}

TEST(DumpGeometry, CornersAreOrderedAndLimited) {
  print::DumpGeometry g;
  // The corners arrive reversed and off the screen: 700 is limited to 639 and -5 to 0, then each
  // pair is put in order.
  ASSERT_TRUE(print::computeDumpGeometry(640, 480, 700, 479, -5, 0, 800, 0, 100, 100, g));
  EXPECT_EQ(g.x1, 0);
  EXPECT_EQ(g.x2, 639);
  EXPECT_EQ(g.y1, 0);
  EXPECT_EQ(g.y2, 479);
  EXPECT_EQ(g.dotsDown, 799);
  EXPECT_EQ(g.dotsAcross, 599);
  EXPECT_EQ(g.fDown, 1250);
  EXPECT_EQ(print::screenColumnOfRow(g, 0), 639);
  EXPECT_EQ(print::screenColumnOfRow(g, 799), 0);
  // The first row past the page yields a negative column, not a valid pixel.
  EXPECT_LT(print::screenColumnOfRow(g, 800), 0);
}

}  // namespace
