// Tests of prints whose output stops taking bytes: a file on a filesystem that stalled ends within the stall limit.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>

#include "harness/stalled_filesystem.h"
#include "platform/pc/framebuffer.h"
#include "platform/pc/printer_port.h"
#include "print/printer_models.h"
#include "print/screen_dump.h"
#include "selection/selection.h"

namespace {

using Clock = std::chrono::steady_clock;

// The limit on a write that does not return, shortened for the test.
constexpr int STALL_LIMIT_MS = 500;

// The printer's file and the picture file alike: the print gives up on the making of the
// file, or on the write that does not return and the finish behind it, and says why.
TEST(StalledOutput, APrintFileOnAFilesystemThatStalledEndsWithinTheLimit) {
  for (const bool creating : {false, true})
    for (const char* port : {"F0101.DAT", "F0101.PNG"}) {
      SCOPED_TRACE(std::string(port) + (creating ? ", making the file stalls" : ", writing stalls"));
      harness::StalledFilesystem filesystem(creating);
      if (!filesystem.unavailable().empty()) GTEST_SKIP() << filesystem.unavailable();
      selection::current().month = 0;  // the picture is named after the chart's day, 1 January
      selection::current().day = 1;
      pc::resizeFramebuffer(640, 480);
      for (uint8_t& pixel : pc::framebuffer().pixels) pixel = 12;
      ASSERT_EQ(chdir(filesystem.path().c_str()), 0);
      pc::setPrinterWriteTimeOut(STALL_LIMIT_MS);
      print::setPrinterIndex(46);
      print::setPortName(port);
      const Clock::time_point start = Clock::now();
      print::printChartScreen();
      const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
      EXPECT_LT(took.count(), 2 * STALL_LIMIT_MS + 1000);
      EXPECT_TRUE(print::lastPrintFailed());
      ASSERT_NE(print::lastPrintMessage(), nullptr);
      EXPECT_EQ(std::string(print::lastPrintMessage()),
                std::string(port) + " not saved: " + std::strerror(ETIMEDOUT));
      ASSERT_EQ(chdir("/"), 0);
    }
}

}  // namespace
