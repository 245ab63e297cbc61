// End-to-end tests of fishin-almanac --chart: the PNG equals the framebuffer of the chart shown for that day, or its picture on paper.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "chart/chart_screen.h"
#include "harness/child_process.h"
#include "harness/headless_pc.h"
#include "harness/png_image.h"
#include "harness/private_disk.h"
#include "harness/temp_dir.h"
#include "harness/tmux_session.h"
#include "places/gazetteer.h"
#include "platform/pc/framebuffer.h"
#include "platform/pc/graphics.h"
#include "print/paper_picture.h"
#include "program_screens.h"
#include "selection/selection.h"

namespace {

// Checks the chart pictures fishin-almanac writes against the chart drawn in this process.
// chartShown fills the shared selection, draws into the emulated framebuffer and returns palette
// indexes; runAlmanac or chartInto starts the program, and the tests decode its PNG and compare it
// pixel by pixel, through the screen palette or the inks of paper. The remaining tests look at
// exit status, messages and folder contents when arguments are bad or the file cannot be written.
// Place, day and zone must be the same on both sides, or the comparison means nothing.
struct Town {
  int16_t region, area, town;
};

// The framebuffer of the chart screen for the town and day, as it stands when the chart
// waits for its first key.
std::vector<uint8_t> chartShown(const Town& t, int year, int month, int day, const char* zone) {
  // The emulated machine comes first, since the adapter, the drawing and the queued key below all
  // work on it.
  harness::HeadlessPc pc(769003200, zone);
  pc::setDetectedAdapter(pc::VGA);
  selection::Selection& s = selection::current();
  s.placeName = places::townName(t.region, t.area, t.town);
  s.latitude = places::townLatitude(t.region, t.area, t.town);
  s.longitude = places::townLongitude(t.region, t.area, t.town);
  s.timeZone = places::areaTimeZone(t.region, t.area);
  s.year = year;
  // The selection counts months from 0 but days from 1: 10 September arrives as 9 and 10 and is
  // stored as 8 and 10.
  s.month = static_cast<int16_t>(month - 1);
  s.day = static_cast<int16_t>(day);
  chart::startChartGraphics();
  chart::drawChartDisplay();
  // Escape is queued before the loop starts, so the loop finds a key waiting and ends instead of
  // blocking the test.
  pc.input().key(27);
  chart::chartKeyLoop();
  // The pixels are copied out before the graphics close, so the result does not depend on what
  // closing does to the framebuffer.
  std::vector<uint8_t> pixels = pc::framebuffer().pixels;
  pc::closeGraphics();
  return pixels;
}

// Returns the exit status alone; messages are thrown away. The arguments go to the shell as they
// stand, so callers quote file names themselves.
int runAlmanac(const char* zone, const std::string& arguments) {
  int status = -1;
  harness::runCommand("env TZ=" + harness::shellQuote(zone) + " " +
                          harness::shellQuote(harness::binaryPath("fishin-almanac")) + " " +
                          arguments + " 2>/dev/null",
                      &status);
  return status;
}

// Each case draws the chart here, then has the program write it. All cases reuse one file name, so
// a later run has to replace the earlier picture; the check for status 0 comes before the file is
// read.
TEST(ChartPictureE2e, ThePictureIsTheChartShownForThatPlaceAndDay) {
  struct Case {
    Town town;
    int year, month, day;
    const char* zone;
  } cases[] = {{{0, 0, 0}, 1994, 9, 10, "EST5EDT"},
               {{3, 10, 0}, 1994, 12, 24, "EST5EDT"},
               {{8, 13, 1}, 1994, 6, 21, "CST6CDT"},
               {{3, 10, 0}, 2026, 12, 24, "EST5EDT"},
               {{8, 13, 1}, 2040, 3, 11, "CST6CDT"}};
  const harness::TempDir dir("chart_picture");
  for (const Case& c : cases) {
    const std::vector<uint8_t> shown = chartShown(c.town, c.year, c.month, c.day, c.zone);
    const std::string file = dir.file("chart.png");
    const std::string place = e2e::townPlace(c.town.region, c.town.area, c.town.town);
    ASSERT_EQ(runAlmanac(c.zone, "--chart " + harness::shellQuote(file) + " " + place + " " +
                                     std::to_string(c.month) + " " + std::to_string(c.day) +
                                     " --year " + std::to_string(c.year)),
              0)
        << place;
    // The size is asserted before the loops, which index the 640 x 480 framebuffer row by row: x
    // 5, y 2 is entry 2 * 640 + 5 = 1285. Mismatches are counted, so a bad picture gives one
    // failure and not one for each pixel.
    const harness::RgbImage image = harness::decodePng(harness::readFile(file));
    ASSERT_EQ(image.width, 640);
    ASSERT_EQ(image.height, 480);
    int differing = 0;
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x)
        differing += image.at(x, y) != pc::paletteRgb(shown[static_cast<size_t>(y) * 640 + x]);
    EXPECT_EQ(differing, 0) << place << " " << c.year << "/" << c.month << "/" << c.day;
  }
}

// No --year is passed here, yet the picture must match the chart of 1994, so this also holds the
// program to that default year.
TEST(ChartPictureE2e, WithPaperThePictureIsTheChartShownInTheInksOfPaper) {
  const Town town{3, 10, 0};
  const std::vector<uint8_t> shown = chartShown(town, 1994, 7, 12, "EST5EDT");
  const harness::TempDir dir("chart_paper");
  const std::string file = dir.file("paper.png");
  ASSERT_EQ(runAlmanac("EST5EDT", "--chart " + harness::shellQuote(file) + " --paper " +
                                      e2e::townPlace(town.region, town.area, town.town) + " 7 12"),
            0);
  const harness::RgbImage image = harness::decodePng(harness::readFile(file));
  ASSERT_EQ(image.width, 640 * print::PICTURE_SCALE);
  ASSERT_EQ(image.height, 480 * print::PICTURE_SCALE);
  // A framebuffer pixel becomes a 4 x 4 block on paper, and integer division leads back to it:
  // picture pixel x 9, y 6 belongs to column 2, row 1, entry 642.
  int differing = 0;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      differing += image.at(x, y) != print::PAPER_INKS[shown[static_cast<size_t>(y / 4) * 640 + x / 4]];
  EXPECT_EQ(differing, 0);
}

// Status 2 stands for arguments refused: too few of them, 31 September, 29 February in a year that
// is no leap year, the year 2100. Status 1 stands for good arguments whose file cannot be created,
// with and without --paper.
TEST(ChartPictureE2e, BadArgumentsAndAnUnwritableFileFail) {
  EXPECT_EQ(runAlmanac("EST5EDT", "--chart 3710 8516 6 9 10"), 2);
  EXPECT_EQ(runAlmanac("EST5EDT", "--chart x.png 3710 8516 6 9 31"), 2);
  EXPECT_EQ(runAlmanac("EST5EDT", "--chart x.png 3710 8516 6 2 29 --year 2027"), 2);
  EXPECT_EQ(runAlmanac("EST5EDT", "--chart x.png 3710 8516 6 9 10 --year 2100"), 2);
  EXPECT_EQ(runAlmanac("EST5EDT", "--chart /nonexistent-dir/x.png 3710 8516 6 9 10"), 1);
  EXPECT_EQ(runAlmanac("EST5EDT", "--chart /nonexistent-dir/x.png --paper 3710 8516 6 9 10"), 1);
}

// Runs fishin-almanac --chart into file (at most 10 seconds); what it said on standard
// error, after its exit status.
std::string chartInto(const std::string& file) {
  int status = -1;
  // The order of the redirections matters: standard error is first joined to the captured output,
  // and only then is standard output dropped. A run that hangs is ended by timeout with status
  // 124, which cannot match the "1 " the tests expect.
  const std::string said = harness::runCommand(
      "timeout 10 env TZ=EST5EDT " + harness::shellQuote(harness::binaryPath("fishin-almanac")) +
          " --chart " + harness::shellQuote(file) + " 3710 8516 6 9 10 2>&1 >/dev/null",
      &status);
  return std::to_string(status) + " " + said;
}

// What stands at the picture's name and is not a plain file of the user's own is left as it
// is and named in the refusal: another user's link in a shared folder is not followed (as
// root it would have replaced a root-only file), and a FIFO does not hold the program.
TEST(ChartPictureE2e, ALinkOrAFifoAtTheNameIsRefusedWithTheReason) {
  const harness::TempDir dir("chart_picture_refused");
  const std::string secret = dir.file("secret");
  harness::writeFile(secret, "root only");
  ASSERT_EQ(chmod(secret.c_str(), 0600), 0);
  const std::string link = dir.file("chart.png");
  ASSERT_EQ(symlink(secret.c_str(), link.c_str()), 0);
  // Only root may give a file away, so the foreign owner is set up only then. lchown changes the
  // link itself and leaves its target alone.
  if (geteuid() == 0) {
    ASSERT_EQ(lchown(link.c_str(), harness::OTHER_USER, harness::OTHER_GROUP), 0);
  }
  EXPECT_EQ(chartInto(link), "1 fishin-almanac: " + link + " is a link to another file; not written\n");
  EXPECT_EQ(harness::readFile(secret), "root only");

  const std::string fifo = dir.file("fifo.png");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0666), 0);
  EXPECT_EQ(chartInto(fifo), "1 fishin-almanac: " + fifo + " is not a regular file; not written\n");
  // The exact listing also shows that a refused run leaves no extra file behind.
  EXPECT_EQ(harness::directoryEntries(dir.path()), (std::vector<std::string>{"chart.png", "fifo.png", "secret"}));
}

// A full disk keeps the earlier picture whole, and says so.
TEST(ChartPictureE2e, AFullDiskKeepsTheEarlierPicture) {
  // The earlier picture is written before the filler takes the remaining space. The outcome leaves
  // the function as 0 or 1, with the program's words on standard error to explain a 1.
  const int result = harness::onPrivateDisk(64, 64, [] {
    harness::writeFile("chart.png", "the earlier picture");
    harness::fillDisk("filler");
    const std::string said = chartInto("chart.png");
    if (said == "1 fishin-almanac: Disk full: chart.png not saved\n" &&
        harness::readFile("chart.png") == "the earlier picture" &&
        harness::directoryEntries(".") == std::vector<std::string>{"chart.png", "filler"})
      return 0;
    std::fprintf(stderr, "said: %s", said.c_str());
    return 1;
  });
  // This value means the function had no disk to run on, so it is sorted out before the result is
  // compared with 0.
  if (result == harness::NO_PRIVATE_DISK) GTEST_SKIP() << "no file system of our own can be mounted here";
  EXPECT_EQ(result, 0);
}

}  // namespace
