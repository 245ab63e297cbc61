// Tests of the chart picture: the PNG file of the day, and the job through a real private CUPS server.
#include "print/picture_print.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "harness/cups_server.h"
#include "harness/png_image.h"
#include "harness/scoped_variable.h"
#include "harness/temp_dir.h"
#include "platform/pc/framebuffer.h"
#include "print/paper_picture.h"
#include "print/port_names.h"
#include "print/printer_models.h"
#include "print/screen_dump.h"
#include "selection/selection.h"

namespace {

using harness::ScopedVariable;

// Every colour scattered over the screen, so that a pixel taken from the wrong place or
// in the wrong colour shows.
void fillScreen() {
  pc::resizeFramebuffer(640, 480);
  uint32_t seed = 2024;
  for (uint8_t& pixel : pc::framebuffer().pixels) {
    seed = seed * 1103515245u + 12345u;
    pixel = static_cast<uint8_t>((seed >> 16) % 16);
  }
}

void expectPictureOfTheScreen(const std::string& png) {
  const harness::RgbImage image = harness::decodePng(png);
  ASSERT_EQ(image.width, 2560);
  ASSERT_EQ(image.height, 1920);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      ASSERT_EQ(image.at(x, y), print::PAPER_INKS[pc::framebuffer().at(x / 4, y / 4)]) << x << "," << y;
}

class PicturePrint : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(dir_.path().empty());
    ASSERT_EQ(chdir(dir_.path().c_str()), 0);
    fillScreen();
  }
  // Prints with port "CUPS" and gives the message the chart would show (empty: none).
  static std::string printThroughCups() {
    print::setPortName(print::CUPS_PORT_NAME);
    print::printChartScreen("Chart of Absher Predictions (1994)");
    const char* message = print::lastPrintMessage();
    return message ? message : "";
  }
  harness::TempDir dir_{"picture_print"};
  // Only the destination the test sets up counts, not one in the user's lpoptions.
  ScopedVariable home_{"HOME", dir_.path().c_str()};
};

TEST_F(PicturePrint, TheDayFileHoldsTheScreenAtFourTimesOnPaper) {
  selection::current().month = 11;  // the chart's day, which names the file
  selection::current().day = 24;
  print::setPortName("F1224.PNG");
  print::printChartScreen();
  EXPECT_FALSE(print::lastPrintFailed());
  EXPECT_EQ(print::lastPrintMessage(), nullptr);
  const std::string png = harness::readFile("F1224.PNG");
  EXPECT_EQ(png, print::chartPicturePng());
  expectPictureOfTheScreen(png);
  EXPECT_EQ(harness::directoryEntries("."), std::vector<std::string>{"F1224.PNG"});
}

TEST_F(PicturePrint, WithoutACupsServerNoPrinterIsSetUpAndNothingWaits) {
  const ScopedVariable server("CUPS_SERVER", dir_.file("no-server.sock").c_str());
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(printThroughCups(), "No printer is set up for CUPS.");
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  EXPECT_TRUE(print::lastPrintFailed());
}

TEST_F(PicturePrint, TheJobReachesTheServersDefaultDestinationAndRefusalsAreShown) {
  harness::CupsServer server;
  if (!harness::CupsServer::missingPrerequisite().empty())
    GTEST_SKIP() << harness::CupsServer::missingPrerequisite();
  ASSERT_TRUE(server.ready()) << server.unavailable();
  const ScopedVariable socket("CUPS_SERVER", server.socket().c_str());

  EXPECT_EQ(printThroughCups(), "");
  EXPECT_FALSE(print::lastPrintFailed());
  const std::string job = server.waitForJob(1);
  EXPECT_EQ(job, print::chartPicturePng());
  expectPictureOfTheScreen(job);
  // The job's title is kept with its attributes in the spool.
  EXPECT_NE(
      harness::readFile(server.spool() + "/c00001").find("Chart of Absher Predictions (1994)"),
      std::string::npos);

  // A queue that takes no jobs: CUPS's reason is what the chart shows.
  ASSERT_EQ(server.run("cupsreject cap"), 0);
  EXPECT_EQ(printThroughCups(), "Destination \"cap\" is not accepting jobs.");
  EXPECT_TRUE(print::lastPrintFailed());

  // A server without a destination.
  ASSERT_EQ(server.run("lpadmin -x cap"), 0);
  EXPECT_EQ(printThroughCups(), "No printer is set up for CUPS.");
}

}  // namespace
