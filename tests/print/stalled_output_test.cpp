// Tests of prints whose output stops taking bytes: a file on a filesystem that stalled ends within the stall limit.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "harness/stalled_filesystem.h"
#include "platform/pc/framebuffer.h"
#include "platform/pc/printer_port.h"
#include "print/printer_models.h"
#include "print/screen_dump.h"

namespace {

using Clock = std::chrono::steady_clock;

// The limit on a write that does not return, shortened for the test.
constexpr int STALL_LIMIT_MS = 500;

// The printer's file and the picture file alike: the print gives up on the write that does
// not return, and on the close behind it, and says it failed.
TEST(StalledOutput, APrintFileOnAFilesystemThatStalledEndsWithinTheLimit) {
  for (const char* port : {"F0101.DAT", "F0101.PNG"}) {
    SCOPED_TRACE(port);
    harness::StalledFilesystem filesystem;
    if (!filesystem.unavailable().empty()) GTEST_SKIP() << filesystem.unavailable();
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
    ASSERT_EQ(chdir("/"), 0);
  }
}

}  // namespace
