// The bytes every printer model sends for a screen, held against the digests recorded in printer_streams.txt.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "harness/temp_dir.h"
#include "platform/pc/framebuffer.h"
#include "print/printer_models.h"
#include "print/screen_dump.h"

namespace {

const std::string RECORD = std::string(FISHIN_SOURCE_DIR) + "/tests/print/printer_streams.txt";

// A screen of scattered pixels of every colour, the same at every run.
void fillScreen(int width, int height) {
  pc::resizeFramebuffer(width, height);
  uint32_t seed = 20111204;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      seed = seed * 1103515245u + 12345u;
      pc::framebuffer().at(x, y) = static_cast<uint8_t>((seed >> 16) % 16);
    }
}

// 64-bit FNV-1a.
uint64_t digest(const std::string& bytes) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
  return h;
}

std::string line(int model, int height, size_t size, uint64_t hash) {
  char text[96];
  std::snprintf(text, sizeof text, "%3d %3d %9zu %016llx", model, height, size,
                static_cast<unsigned long long>(hash));
  return text;
}

// The ".DAT" print of every model, on a 640 x 480 and a 640 x 200 screen, byte for byte as
// recorded: a change to any printer's stream shows here, named by its model. After a
// change meant to alter the streams, FISHIN_UPDATE_PRINT_STREAMS=1 writes the record anew.
TEST(PrinterStreams, EveryModelSendsTheBytesRecordedForIt) {
  const harness::TempDir dir("printer_streams");
  const std::filesystem::path here = std::filesystem::current_path();
  ASSERT_EQ(chdir(dir.path().c_str()), 0);
  std::ostringstream made;
  for (int height : {480, 200}) {
    fillScreen(640, height);
    for (int model = 0; model < print::PRINTER_MODEL_COUNT; ++model) {
      print::setPrinterIndex(model);
      print::setPortName("F0704.DAT");
      print::printChartScreen();
      std::ifstream in("F0704.DAT", std::ios::binary);
      const std::string bytes((std::istreambuf_iterator<char>(in)), {});
      ASSERT_FALSE(bytes.empty()) << print::printerModelName(model);
      std::string name = print::printerModelName(model);
      name.erase(name.find_last_not_of(' ') + 1);
      made << line(model, height, bytes.size(), digest(bytes)) << "  " << name << "\n";
    }
  }
  std::filesystem::current_path(here);

  if (std::getenv("FISHIN_UPDATE_PRINT_STREAMS")) {
    std::ofstream(RECORD) << made.str();
    return;
  }
  std::ifstream record(RECORD);
  ASSERT_TRUE(record) << RECORD;
  std::istringstream got(made.str());
  std::string want, have;
  int lines = 0;
  while (std::getline(got, have)) {
    ASSERT_TRUE(std::getline(record, want)) << "the record ends before " << have;
    EXPECT_EQ(have, want);
    ++lines;
  }
  EXPECT_FALSE(std::getline(record, want)) << "the record holds more: " << want;
  EXPECT_EQ(lines, 2 * print::PRINTER_MODEL_COUNT);
}

}  // namespace
