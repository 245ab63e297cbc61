// Shows the symbol encoding in a real terminal (tmux) and reads back what it shows, glyphs and colours.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "harness/temp_dir.h"
#include "platform/pc/framebuffer.h"
#include "platform/pc/graphics.h"
#include "platform/terminal/framebuffer_encoder.h"

namespace {

std::string run(const std::string& command) {
  std::string out;
  FILE* p = popen(command.c_str(), "r");
  if (!p) return out;
  std::array<char, 4096> buf;
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
  pclose(p);
  return out;
}

struct Cell {
  std::string glyph;
  int fg = 39, bg = 49;
};

// The pane's cells from capture-pane -e: UTF-8 glyphs with the SGR colours in force.
std::vector<std::vector<Cell>> parseCapture(const std::string& text) {
  std::vector<std::vector<Cell>> rows(1);
  int fg = 39, bg = 49;
  for (size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '\n') {
      rows.emplace_back();
      ++i;
    } else if (c == 0x1b && i + 1 < text.size() && text[i + 1] == '[') {
      size_t end = text.find('m', i);
      std::string params = text.substr(i + 2, end - i - 2);
      size_t at = 0;
      while (at <= params.size()) {
        size_t semi = params.find(';', at);
        if (semi == std::string::npos) semi = params.size();
        int v = semi > at ? std::stoi(params.substr(at, semi - at)) : 0;
        if (v == 0) fg = 39, bg = 49;
        if ((v >= 30 && v <= 39) || (v >= 90 && v <= 97)) fg = v;
        if ((v >= 40 && v <= 49) || (v >= 100 && v <= 107)) bg = v;
        at = semi + 1;
      }
      i = end + 1;
    } else {
      size_t len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
      rows.back().push_back({text.substr(i, len), fg, bg});
      i += len;
    }
  }
  return rows;
}

TEST(SymbolEncoderInTmux, ThePaneShowsTheQuartersInTheirColours) {
  if (run("command -v tmux").empty()) GTEST_SKIP() << "tmux is not installed";
  int driver = pc::VGA, mode = pc::VGAHI;
  pc::initGraphics(driver, mode);
  pc::setFillStyle(pc::SOLID_FILL, 4);
  pc::bar(0, 0, 319, 479);
  pc::setColor(14);
  pc::line(320, 240, 639, 240);
  pc::setColor(11);
  pc::line(600, 0, 600, 479);
  const terminal::EncoderTarget tmux{terminal::GraphicsProtocol::Symbols, 80, 25, 0, 0};
  terminal::FrameEncoder encoder;
  const std::string bytes = terminal::encodeFullFrame(encoder, pc::framebuffer(), tmux);

  const harness::TempDir dir("encoder_tmux");
  const std::string file = dir.file("symbols.out");
  std::ofstream(file, std::ios::binary) << bytes;
  const std::string socket = "fishin-encoder-" + std::to_string(getpid());
  const std::string tmuxCmd = "tmux -L " + socket + " -f /dev/null ";
  run(tmuxCmd + "new-session -d -s t -x 80 -y 25 \"sh -c 'cat " + file + "; sleep 30'\" 2>&1");
  std::vector<std::vector<Cell>> rows;
  for (int tries = 0; tries < 50; ++tries) {
    usleep(100000);
    rows = parseCapture(run(tmuxCmd + "capture-pane -t t -p -e -N 2>/dev/null"));
    if (rows.size() >= 25 && rows[24].size() >= 66) break;
  }
  run(tmuxCmd + "kill-server 2>/dev/null");
  ASSERT_GE(rows.size(), 25u);
  ASSERT_GE(rows[12].size(), 66u);
  // The red half: blanks on red (ANSI 41).
  EXPECT_EQ(rows[3][5].glyph, " ");
  EXPECT_EQ(rows[3][5].bg, 41);
  // The yellow line in the lower quarter of cell row 12 (bright yellow 93 on black).
  EXPECT_EQ(rows[12][40].glyph, "\xe2\x96\x84");
  EXPECT_EQ(rows[12][40].fg, 93);
  EXPECT_EQ(rows[12][40].bg, 40);
  // The light cyan column at x = 600 (bright cyan 96): the right half of its cell.
  const int col = 600 * 66 / 640;
  EXPECT_EQ(rows[5][col].glyph, "\xe2\x96\x90");
  EXPECT_EQ(rows[5][col].fg, 96);
}

}  // namespace
